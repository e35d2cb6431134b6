#pragma once
#include "Engine/Core/Component.h"

// The game-server client of the online services.
class GetPaleyerDatasInServer : public Engine::Component {
 public:
  static inline GetPaleyerDatasInServer* instance = nullptr;

  // Registers the instance.
  void StartBlock() {
    if (!instance) instance = this;
  }

  static void ResetStatics() { instance = nullptr; }

 protected:
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
