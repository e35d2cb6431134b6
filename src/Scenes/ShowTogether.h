#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// Shows and hides other scene objects together with its own object: a location drawn by more
// than one canvas (the main field and its HUD) is switched through one of them.
class ShowTogether : public Engine::Component {
 public:
  std::vector<Engine::GameObject*> targets;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
