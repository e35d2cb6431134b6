#pragma once
#include "Engine/Core/Component.h"

// The event scientist's hire and upgrade panel.
class OnlineLegendary_Panel : public Engine::Component {
 public:
  // The panel's quant buttons are locked.
  static inline bool lockQuantBttn = true;

  static void ResetStatics() { lockQuantBttn = true; }
};
