#pragma once
#include "Engine/Core/Component.h"

// The gun's upgrade panel.
class UpgradeGunPanel : public Engine::Component {
 public:
  // The panel's quant buttons are locked.
  static inline bool lockQuantBttn = true;

  static void ResetStatics() { lockQuantBttn = true; }
};
