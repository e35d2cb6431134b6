#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}
class OnlineUpgradeSystemPanel;

// The online bonus shop: nine timed lines bought with online points. Each line publishes a factor
// that the gameplay formulas read; idle multipliers are 1 and are applied only when at least 1,
// the additive manual-chance share is 0 when idle.
class BonusForOnlinePoints : public Engine::Component {
 public:
  static constexpr int allBonusQua = 9;

  static constexpr int antimater_LineNym = 0;
  static constexpr int antimater_for_merge_LineNym = 1;
  static constexpr int neitrino_LineNym = 2;
  static constexpr int energy_LineNym = 3;
  static constexpr int modulesSpeed_LineNym = 4;
  static constexpr int knowledge_LineNym = 5;
  static constexpr int fcoins_LineNym = 6;
  static constexpr int transistor_LineNym = 7;
  static constexpr int handleChance_LineNym = 8;

  static inline float antimater_inc_Multip = 1;
  static inline float antimater_for_merge_Multip = 1;
  static inline float neitrino_Multip = 1;
  static inline float energy_Multip = 1;
  static inline float modulesSpeed_Multip = 1;
  static inline float knowledge_Multip = 1;
  static inline float fcoins_Multip = 1;
  static inline float transistor_Multip = 1;
  static inline float handleChance_Multip = 0;

  static inline int32_t antimater_inc_Timer = 0;
  static inline int32_t antimater_for_merge_Timer = 0;
  static inline int32_t neitrino_Timer = 0;
  static inline int32_t energy_Timer = 0;
  static inline int32_t modulesSpeed_Timer = 0;
  static inline int32_t knowledge_Timer = 0;
  static inline int32_t fcoins_Timer = 0;
  static inline int32_t transistor_Timer = 0;
  static inline int32_t handleChance_Timer = 0;

  static inline int32_t antimater_WorkNum = -1;
  static inline int32_t antimater_for_merge_WorkNum = -1;
  static inline int32_t neitrino_WorkNum = -1;
  static inline int32_t energy_WorkNum = -1;
  static inline int32_t modulesSpeed_WorkNum = -1;
  static inline int32_t knowledge_WorkNum = -1;
  static inline int32_t fcoins_WorkNum = -1;
  static inline int32_t transistor_WorkNum = -1;
  static inline int32_t handleChance_WorkNum = -1;

  // The knowledge factor already folded into every scientist's stored profit.
  static inline float knowledge_MultAfter = 1;
  static inline int currentLine = 0;
  static inline int currentBlockNum = 0;

  OnlineUpgradeSystemPanel* panel = nullptr;
  // Shown while any bonus line runs.
  Engine::GameObject* medalOnline = nullptr;

  // Purchases add their duration to what is left; a timer stays below this (34 years), so the
  // countdown always fits the int.
  static constexpr int32_t longestTimer = 1 << 30;

  // Restores the lines from the saved text (every line idle when it is empty or unreadable),
  // derives the factors, refreshes the shop screen and follows the one-second tick.
  void StartBlock(const std::string& onlineBonuses = {});
  // Every factor from the running levels and timers.
  void CalcBonus();
  // The shop screen after loading: buy buttons, running-timer blocks, marker.
  void LoadDataStart();
  // Opens the running-timer block of each running line's level in its row.
  void OpenCloseTimer();
  // Shows the marker while any line has time left.
  void OpenCloseMedal();

  // Buys level currentBlockNum of line currentLine.
  void UpAll();
  // One purchase of a line; the second form runs univAp before speedAction.
  void UpBonus(int32_t& workNum, int32_t& timer, float& multip, const std::function<void()>& speedAction,
               int bonusLine);
  void UpBonus(int32_t& workNum, int32_t& timer, float& multip, const std::function<void()>& speedAction,
               const std::function<void()>& univAp, int bonusLine);

  // Tick handler: each running line counts down a second; an expired one goes idle and its
  // owner recomputes.
  void TimingBonus();
  // One second of one line; the second form runs baseUniv before speedAction.
  void ProcessBonus(int32_t& timer, int32_t& workNum, float& multip, int baseValue, int numLine,
                    const std::function<void()>& speedAction);
  void ProcessBonus(int32_t& timer, int32_t& workNum, float& multip, int baseValue, int numLine,
                    const std::function<void()>& speedAction, const std::function<void()>& baseUniv);

  // The JSON of a SaveBonusOnlineValue of the current state.
  static std::string SaveDataToJson();
  // Applies a text written by SaveDataToJson; false (every line idle) when it cannot be read.
  static bool LoadDataToJson(const std::string& json);

  // A line's fields by its index 0..8 (anything else is line 8).
  static int32_t& LineTimer(int line);
  static int32_t& LineWorkNum(int line);
  static float& LineMultip(int line);
  // 1 for the multipliers, 0 for the additive manual chance.
  static float IdleValue(int line) { return line == handleChance_LineNym ? 0.0f : 1.0f; }
  // The owner's recalculation of a line's boosted value (for line 5 the second of the two).
  static void Recalculate(int line);

  // Every line idle, as before the shop has run.
  static void ResetStatics();

 protected:
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};
