#pragma once
#include <cstdint>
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

  // Restores the lines from the saved text (every line idle when it is empty), derives the
  // factors and follows the one-second tick.
  void StartBlock(const std::string& onlineBonuses = {});
  // Every factor from the running levels and timers.
  void CalcBonus();
  // Tick handler: each running line counts down a second; an expired one goes idle and its
  // owner recomputes.
  void TimingBonus();
  // Shows the marker while any line has time left.
  void OpenCloseMedal();
  // The JSON of the lines' timers and running levels (record SaveBonusOnlineValue).
  static std::string SaveDataToJson();
  // Applies a text written by SaveDataToJson; false (nothing changed) when it cannot be read.
  static bool LoadDataToJson(const std::string& json);

  // Every line idle, as before the shop has run.
  static void ResetStatics();

 protected:
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};
