#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

// The event's auto contracts: auto-fire and auto-collect.
class OnlineOne_RwrdBonus : public Engine::Component {
 public:
  static inline bool infinityBonusTime = false;
  static inline bool autoFire = false;
  static inline int32_t timerAutoFire = 0;
  static inline bool autoGet = false;
  static inline int32_t timerAutoGet = 0;
  static inline Engine::Event<> autoFireEvent;
  static inline Engine::Event<> autoGetEvent;

  // The event starts: a contract runs while it has time left or runs until the event ends.
  void StartBlock();

  static void ResetStatics();
};
