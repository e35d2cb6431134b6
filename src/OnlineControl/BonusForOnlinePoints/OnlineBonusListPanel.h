#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "OnlineControl/BonusForOnlinePoints/OnlineBonusListPanel_Translate.h"

class LineOfBonusLists;

// The list of the online bonuses running now: one row per running line, taken when shown, whose
// times and bars follow the one-second tick.
class OnlineBonusListPanel : public Engine::Component {
 public:
  static constexpr int lineCount = 9;

  std::vector<LineOfBonusLists*> allLine;
  std::array<int32_t, lineCount> workNum{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<int32_t, lineCount> timerVal{};
  std::array<float, lineCount> bonusVal{};
  OnlineBonusListPanel_Translate trTexts;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Appoint_Translate();
  // The running levels, timers and factors of the nine lines, afresh.
  void BaseDataAppoint();
  // Shows the rows of the running lines with their factor, time and bar; hides the others.
  void CloseOpenAllBlock();
  // The timers afresh, and the shown rows' times and bars.
  void TimingCalc();

 private:
  LineOfBonusLists* Row(size_t r) const { return r < allLine.size() ? allLine[r] : nullptr; }
  bool subscribed_ = false;
};
