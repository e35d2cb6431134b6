#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
class InfoPanelAtoms;

// One element of the encyclopedia: its picture, the blurred cover of an element reached only in
// an earlier run, and the marker of the element the creator makes now. A tap opens its card.
class SlotForEnzicklopedia : public Engine::Component {
 public:
  // Element index 0 .. 117.
  int slotNum = 0;
  Engine::GameObject* atom = nullptr;
  Engine::GameObject* blureGo = nullptr;
  Engine::Image* atomImage = nullptr;
  Engine::GameObject* atomMiningNow = nullptr;
  Engine::Text* numberTxt = nullptr;
  Engine::Text* mainTxt = nullptr;
  // The cycle whose card the tap opens.
  int coef = 0;

  // The atom info panel, taken from the hub by the first slot that finds it.
  static inline InfoPanelAtoms* infoPanelAtoms = nullptr;

  // The slot's button: opens the element in the colour the encyclopedia shows for it; nothing
  // for an element beyond the run's highest.
  void OpenInfoPanel();
  // The level a tap opens with the run's highest level maxLvlNow; -1 when none.
  int LevelToOpen(int maxLvlNow) const;

  static void ResetStatics();

 protected:
  void Awake() override;

 private:
  static void TakePanelFromHub();
};
