#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The settings screen's number-format option: scientific (1) or letters (2).
class NumberFormat : public Engine::Component {
 public:
  Engine::GameObject* fake1 = nullptr;  // shown while the scientific style is chosen
  Engine::GameObject* fake2 = nullptr;  // shown while the letter style is chosen

  // The two option buttons pass 1 and 2.
  void ChangeFormat(int num);

 protected:
  void Start() override;

 private:
  void ShowMarkers();
};
