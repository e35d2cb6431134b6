#pragma once
#include "Engine/Core/Component.h"

// The gold-transistor panel of the data centre's prestige.
class GoldTranzistorPanel : public Engine::Component {
 public:
  // What one gold roll adds to a boost; worked out each time the panel is shown.
  static inline double goldTransistorQua = 0;
  // Gold tickets (saved).
  static inline int goldBilet = 0;

  static void ResetStatics() {
    goldTransistorQua = 0;
    goldBilet = 0;
  }
};
