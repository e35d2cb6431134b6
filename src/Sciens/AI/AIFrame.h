#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The unlock frame in front of the AI lab.
class AIFrame : public Engine::Component {
 public:
  // The AI lab is open (saved).
  static inline bool openStatus_AI = false;
  Engine::GameObject* frame = nullptr;

  // New game: the lab closed again.
  void RestartGame() {
    openStatus_AI = false;
    SetFrameShown(false);
  }

  static void ResetStatics() { openStatus_AI = false; }

 private:
  void SetFrameShown(bool shown);
};
