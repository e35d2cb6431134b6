#pragma once
#include "Engine/Core/Component.h"
#include "Sciens/AI/AIClosed.h"
#include "Sciens/AI/TranslateAIFrame.h"

namespace Engine {
class GameObject;
}

// The AI lab's place in the science lab: the locked frame with its price and progress, or the
// open lab once it was bought for knowledge or quants.
class AIFrame : public Engine::Component {
 public:
  // The AI lab is open (saved).
  static inline bool openStatus_AI = false;
  static constexpr int open_costKnow = 10000000;
  static constexpr int open_costQuant = 500;

  Engine::GameObject* openGO = nullptr;
  Engine::GameObject* closedGO = nullptr;
  AIClosed aiClosed;
  TranslateAIFrame translate;

  // New game: the lab locked again.
  void RestartGame();
  // The buy-for-knowledge button: nothing unless the knowledge reaches the price.
  void ByAccess_ToAI_Know();
  // The buy-for-quants button: the shop opens when the quants fall short.
  void ByAccess_ToAI_Quants();
  // The locked frame exactly while locked, the open lab exactly while open.
  void OpenClose();
  // Redraws the locked frame while the lab is locked.
  void AppointClosedDatas();

  static void ResetStatics() { openStatus_AI = false; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unlocked();
  void AppointTranslate() { translate.Appoint_Translate(); }
};
