#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// One of the collider's 16 traps: open or not, its volume level and the profit it has caught.
class Trap : public Engine::Component {
 public:
  static inline Trap* trap_Choose = nullptr;

  bool workedTrap = false;
  Engine::GameObject* workedTrapImg = nullptr;
  bool filledVolume = false;
  int levelVolume = 0;
  double profit = 0;
  Engine::Image* trapBar = nullptr;
  Engine::Image* trapMainImg = nullptr;
  Engine::Color standartClr{1, 1, 1, 1};
  Engine::Color maxLvlClr{1, 1, 1, 1};
  double volumeTrap = 0;
  double oneAtomIncreaseIfFilling = 0;
  Engine::Component* bxColl = nullptr;
  Engine::Text* profitTxt = nullptr;
  Engine::GameObject* splash = nullptr;
  Engine::GameObject* trapIsFull = nullptr;

  static void ResetStatics() { trap_Choose = nullptr; }
};
