#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
class AtomCreater;
class BonusBlockMiniGame;
class IndicatorMiniGame;

// The mini game of the main field: a 20 s round of catching particles bought with taps of the
// creation button, and its antimatter result.
class MiniGameManager : public Engine::Component {
 public:
  static inline MiniGameManager* sin = nullptr;
  // Antimatter won in the current round.
  static inline float bonusForGame = 0;

  Engine::GameObject* minigameCanvas = nullptr;
  Engine::GameObject* panel = nullptr;
  AtomCreater* atomCreater = nullptr;
  BonusBlockMiniGame* bonusBlockMiniGame = nullptr;
  int timer = 20;
  Engine::Text* scoreTxt = nullptr;
  Engine::Text* timerTxt = nullptr;
  IndicatorMiniGame* idicatorMiniGame = nullptr;
  // A round is running.
  bool playOn = false;
  Engine::GameObject* medal = nullptr;
  Engine::Button* medalBttn = nullptr;
  Engine::Text* quaTxt = nullptr;
  Engine::Text* antimater_ValTxt = nullptr;
  int quantCost = 2;

  static void ResetStatics() {
    sin = nullptr;
    bonusForGame = 0;
  }

 protected:
  void Awake() override {
    if (!sin) sin = this;
  }
  void OnDestroy() override {
    if (sin == this) sin = nullptr;
  }
};
