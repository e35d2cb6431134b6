#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

// Drives the screen's card swap animation: three triggers of its animator and two scanner
// effects; the animation's own events call back into it.
class ModuleChangeAnimStart : public Engine::Component {
 public:
  Engine::Animator* animStart = nullptr;
  // The last trigger was "Stop".
  bool isAnimOver = false;
  Engine::GameObject* scannerEff_L = nullptr;
  Engine::GameObject* scannerEff_R = nullptr;

  // A swap of two cards, or only one card moving when the pending card is empty.
  void StartAnim();
  void AnimOneCard();
  void StopAnim();
  void ScannerEff();
  void ScannerEff_L();

 protected:
  void OnEnable() override;
};
