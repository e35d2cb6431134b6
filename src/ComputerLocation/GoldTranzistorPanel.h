#pragma once
#include "Engine/Core/Component.h"

// The gold-transistor panel of the data centre's prestige.
class GoldTranzistorPanel : public Engine::Component {
 public:
  // Gold tickets (saved).
  static inline int goldBilet = 0;

  static void ResetStatics() { goldBilet = 0; }
};
