#pragma once
#include "Engine/Core/Component.h"

// The online event's panel switchboard.
class OpenClose_OnlineFirst_Panel : public Engine::Component {
 public:
  static inline OpenClose_OnlineFirst_Panel* instance = nullptr;

  void StartBlock() {
    if (!instance) instance = this;
  }

  static void ResetStatics() { instance = nullptr; }

 protected:
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
