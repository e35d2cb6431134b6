#pragma once
#include "Engine/Core/Component.h"

// The scroll hint on the achievements list: its animation runs until the player first scrolls,
// and never again after that.
class DestroyAchiveScrollAnim : public Engine::Component {
 public:
  static constexpr const char* scrollAnimKey = "AchiveScrollAnim";

  // Removes the hint's animator for good and remembers that under "AchiveScrollAnim".
  void DestroyAnim();

 protected:
  void Start() override;
};
