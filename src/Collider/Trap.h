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
  // The part of the last hit that still fitted when the trap became full.
  double oneAtomIncreaseIfFilling = 0;
  Engine::Component* bxColl = nullptr;
  Engine::Text* profitTxt = nullptr;
  Engine::GameObject* splash = nullptr;
  Engine::GameObject* trapIsFull = nullptr;

  double Profit() const { return profit; }
  // Below the volume the profit is taken as it is; at or above it the trap is full at its
  // volume, and once every open trap is full auto mode ends.
  void Profit(double value);

  // The volume of the current level, then the fill and the profit text.
  void CalckVolumeAndONeAtomIncrese();
  void Up_TrapVolume();
  // Full exactly when the profit has reached the volume.
  void CheckFillingImage();
  // True paints the trap in its last-level colour; false changes nothing.
  void MaxLvlColorChange(bool maxLvl);
  // The hit flash: shown now, hidden 0.1 s later.
  void SplashON();
  void SplashOFF();
  // A new game's trap: level 0 and no profit, then open with profit 1 or closed.
  void ResetGame(bool openTrap);
  // The tap: the chosen trap's volume panel when open, its open-a-trap panel when closed.
  void PressTrap();
  // Opened: profit 1 at its current volume level.
  void RestoreTrap();

  // The start step, also run for every trap after a cloud load: an open trap keeps its
  // restored profit (at least 1, never above its volume), a closed one is emptied to level 0.
  void Start() override;

  static void ResetStatics() { trap_Choose = nullptr; }

 protected:
  void OnDestroy() override {
    if (trap_Choose == this) trap_Choose = nullptr;
  }

 private:
  // Open image, collision box and profit text on or off with the trap's state.
  void ShowOpen(bool open);
};
