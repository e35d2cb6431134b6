#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Math-Text-UI/LargeNum.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// The offline bonus: after at least three minutes away it pays what the field, the antimatter
// production, the scientists and the data centre would have earned meanwhile (up to the cap of
// the antimatter shop's offline-time upgrade), shows it on the offline panel, lets the player
// double it once (free, or for one quant) and credits it on collecting. At start it also
// shortens the module generator's countdown by the time away.
class OfflineBonus : public Engine::Component, public IGetingRewardBonus {
 public:
  // Seconds away below which nothing is paid.
  static constexpr int minTimeToofflineBonus = 180;
  // Seconds the first bonus of a start waits, so every manager has started.
  static constexpr float startDelay = 1.0f;
  // Seconds the panel waits at most for the reward service.
  static constexpr int rewardWaitTries = 12;
  // Antimatter every bonus carries, before and after the first visit of the science lab.
  static constexpr float fixedAntimater = 25.0f;
  static constexpr float fixedAntimater_Sciens = 100.0f;
  // What a finished-in-absence generation keeps, so it ends on the next tick with its own steps.
  static constexpr int generatorRestSeconds = 2;

  // A bonus is computed and not collected yet.
  static inline bool offlineBonusON = false;
  // When the player left: the last save's time after a load, the time focus was lost after a
  // focus loss. Year 1 (the default) means no exit time is known.
  static inline Engine::DateTime dateTime_Exit{};

  // Local time of the last calculation of the time away.
  Engine::DateTime dateTimeNow{};
  // The time away, in seconds (negative when the device clock was set back meanwhile).
  double totalSecond = 0;
  Engine::GameObject* offlinePanel = nullptr;
  // The knowledge and flops rows, shown only when their amount is above 0.
  Engine::GameObject* knowBonusBlock = nullptr;
  Engine::GameObject* flopsBonusBlock = nullptr;
  Engine::Text* bonusTxt = nullptr;
  Engine::Text* antimater_bonusTxt = nullptr;
  Engine::Text* know_bonusTxt = nullptr;
  Engine::Text* flops_bonusTxt = nullptr;
  Engine::Text* timerTxt = nullptr;
  // Free doubling; doubling for one quant.
  Engine::Button* rwrdBttn = nullptr;
  Engine::Button* quantBttn = nullptr;
  LargeNum bonusNow{0.0f, 0};
  double antimater_bonusNow = 0;
  double know_bonusNow = 0;
  double flop_bonusNow = 0;
  // Data-centre restarts when the amounts were computed.
  int dataCentCircle = 0;

  // dateTimeNow := now; with a known exit time, totalSecond := now - dateTime_Exit (counted
  // from the end of the last collected bonus when that is later, so no span is paid twice).
  void CalcOfflineTime();
  // Computes the bonus and opens the panel after it, unless a bonus is pending.
  void StartBlock();
  // The four amounts from the time away and the current rates.
  void CalculateOfflineBonus();
  // Waits (at most rewardWaitTries seconds) for the reward service, then opens the panel.
  Engine::Routine TimerOfflinePanel();
  // Opens the panel with its texts when there is energy to pay.
  void OpenOfflinePanel();
  // Collects: credits the four amounts once and closes the panel.
  void GetBonus();
  // Free doubling through the reward service, without touching the shared cool-down.
  void ShowRewardAds() override;
  void RewardBonus() override;
  // Doubling for one quant; too few opens the shop and changes nothing.
  void RewardBonus_Quant();

  // The bonus has been doubled (at most once per bonus).
  bool Doubled() const { return doubled_; }
  // Seconds the amounts were computed for (the time away, capped).
  double CountedSeconds() const { return countedSeconds_; }

  static void ResetStatics() {
    offlineBonusON = false;
    dateTime_Exit = Engine::DateTime{};
  }

 protected:
  void Start() override;

 private:
  static bool HasExitTime() { return dateTime_Exit.year != 1; }
  bool PanelShown() const;
  // The flops of the counted time at the current flops speed, and their row.
  void CalcFlops();
  void AppointTexts();
  void Double();
  Engine::DateTime LocalNow() const;

  double countedSeconds_ = 0;
  // The time away the current amounts were computed for; the panel shows it.
  double awaySeconds_ = 0;
  bool doubled_ = false;
  // When the current amounts were computed, and the end of the time away already collected
  // (year 1: none yet).
  Engine::DateTime computedAt_{};
  Engine::DateTime paidUntil_{};
  Engine::RoutineHandle sequence_;
};
