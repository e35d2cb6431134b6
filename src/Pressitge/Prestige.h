#pragma once
#include <cstdint>

#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Math-Text-UI/LargeNum.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
class AtomCreateNowIMG;
class NeitrinoBttn;
class PrestigePanel;

// The prestige: turns the energy of a run into neutrinos. Every 3 s it climbs a ladder of energy
// thresholds up to the run's energy to find the neutrinos on offer; taking them resets the field,
// the run's energy and the energy shop's run upgrades. The offer can be doubled for free or
// tripled for quants once before it is taken.
class Prestige : public Engine::Component, public IGetingRewardBonus {
 public:
  static constexpr int quantCost = 4;
  // Seconds between two passes of the calculation loop.
  static constexpr float calcPeriod = 3.0f;
  // Energy price of the first step of a fresh ladder.
  static constexpr double firstStepPrice = 1e6;
  // Ladder moves in one pass. A run's energy near the end of the game needs a few thousand;
  // an absurd saved figure (an exponent near the int limit) would otherwise freeze the game, so
  // it climbs on over the following passes instead.
  static constexpr int maxClimbPerPass = 20000;

  PrestigePanel* prestigePanel = nullptr;
  NeitrinoBttn* neitrinoBttn = nullptr;
  LargeNum firstPrise{1.0f, 6};
  double coef = 1.75;
  int increaseThreshold = 10;
  float valueNow = 0;
  LargeNum sumForByPrestige{1.0f, 6};
  Engine::Button* rwrdBttn = nullptr;
  Engine::Button* quantBttn = nullptr;
  AtomCreateNowIMG* atomCreateNowIMG = nullptr;
  int timerPrestige = 0;
  int timerPrestigeAwake = 30;
  Engine::GameObject* beacon_prestige_GO = nullptr;

  // The calculation loop: the counter up to timerPrestigeAwake in steps of 3, then the ladder,
  // every 3 s of real time for as long as the object is active.
  Engine::Routine CalcPrestige();
  // Climbs the ladder while allScore reaches the next step and sets the beacon.
  void RaitingCalculate(LargeNum allScore);
  // The offer is shown and can be taken: the counter has run out and something is earned.
  bool OfferReady() const;
  // Takes the prestige (the panel's confirm button).
  void GetBonus();
  // Free doubling through the reward service, without touching the shared cool-down.
  void ShowRewardAds() override;
  void RewardBonus() override;
  // Tripling for quantCost quants; too few opens the shop and changes nothing.
  void RewardBonusQuant();
  void ClosePrestigePanel();
  // A whole-game restart: the offer is cleared and the ladder starts from its first step.
  void ResetGame();

 protected:
  void Start() override;

 private:
  // The ladder back to its first step, nothing earned.
  void RestartLadder();
  void SetBeacon(bool on);
  // Both multipliers and the close button locked, the offer scaled, the panel rewritten.
  void Multiply(float factor);

  Engine::RoutineHandle loop_;
};
