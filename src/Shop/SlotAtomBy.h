#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The shop's slot showing the player's highest atom: its circle's picture and element symbol.
class SlotAtomBy : public Engine::Component {
 public:
  Engine::Image* image = nullptr;
  Engine::GameObject* fakePan = nullptr;  // covers the slot past the last level
  Engine::Text* atomTxt = nullptr;

  void CheckButtons();

 protected:
  void OnEnable() override { CheckButtons(); }
};
