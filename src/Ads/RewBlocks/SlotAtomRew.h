#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The picture of the atom offered by the atom reward; choosing the offer when it is shown.
class SlotAtomRew : public Engine::Component {
 public:
  Engine::Image* image = nullptr;
  Engine::Text* atomTxt = nullptr;

  // Chooses the offered level from the run's highest level, stores it in
  // GetAtomReward::atomNum_Ads and shows it.
  void CheckButtons();
  // The offered level for a run's highest level: a few levels below it, never below the
  // first level of its colour cycle.
  static int OfferedLevel(int maxLvlNow);

 protected:
  void OnEnable() override;
};
