#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}
class SlotForEnzicklopedia;

// The element encyclopedia: the 118 elements with how far the current run has come, what earlier
// runs reached and which element the creator makes now. Redrawn each time it is shown.
class EnzicklopediaSlots : public Engine::Component {
 public:
  std::vector<SlotForEnzicklopedia*> slots;
  // The creation level whose marker is shown.
  int miningLvlNow = 0;
  Engine::Text* infoAboutAllpenAtoms_Txt = nullptr;

  // maxLvlNow: the run's highest level; maxLvlAll: the highest level ever.
  void AppointSlotsData(int maxLvlNow, int maxLvlAll);
  // Shows the picture of slot maxLvlNow.
  void ChangeOneAtom(int maxLvlNow);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void MarkCreationLevel();
};
