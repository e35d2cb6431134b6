#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine
class AtomCreater;

// The mini game's tap indicator on the main field: fills with the creation button's taps and
// lights its play button once they reach the price.
class IndicatorMiniGame : public Engine::Component {
 public:
  AtomCreater* atomCreater = nullptr;
  // The play button.
  Engine::Button* button = nullptr;
  // Shown while a game can be started.
  Engine::GameObject* go = nullptr;
  Engine::Image* image = nullptr;

  // The state of the saved taps at start (called by AtomCreater::StartBlock).
  void StartBlock();
  // The play button lights when scoreNow reaches the price.
  void CheckBttn(int scoreNow);
  // Fill valueNow / max (full when the taps reach the price).
  void FillingImage(int valueNow, int max);
};
