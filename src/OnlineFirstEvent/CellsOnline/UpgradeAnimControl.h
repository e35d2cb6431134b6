#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

// Opens and closes the event screen's upgrade drawer and its close button.
class UpgradeAnimControl : public Engine::Component {
 public:
  Engine::Animator* onlineUpgradesAnim = nullptr;
  bool keepAnimatorControllerStateOnDisable = true;
  bool isAnimOpen = false;
  Engine::GameObject* closeButton = nullptr;

  void OpenUpgrade();
  void CloseUpgrade();

 protected:
  void OnEnable() override;
};
