/*
 * Shows the running online bonuses in rows fed from the static state of BonusForOnlinePoints.
 * OnEnable copies levels, timers and factors, opens the rows of running lines and joins the
 * one-second tick. From then on TimingCalc refreshes only the timers; levels and factors stay as
 * copied until the next enable.
 */
#include "OnlineControl/BonusForOnlinePoints/OnlineBonusListPanel.h"

#include "Main_Singlton/EventMaster.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/BonusForOnlinePoints/LineOfBonusLists.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"

using Self = OnlineBonusListPanel;
using B = BonusForOnlinePoints;

// Rows, copied arrays and shop lines share one index, so the two counts must agree.
static_assert(Self::lineCount == B::allBonusQua);

void Self::Start() {
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &Self::Appoint_Translate);
}

void Self::Appoint_Translate() { trTexts.Appoint_Translate(); }

void Self::OnEnable() {
  BaseDataAppoint();
  CloseOpenAllBlock();
  TimingCalc();
  // Keeps a repeated enable from adding the tick handler twice.
  if (subscribed_) return;
  EventMaster::timerMain_Event.Add(this, &Self::TimingCalc);
  subscribed_ = true;
}

void Self::OnDisable() {
  if (!subscribed_) return;
  EventMaster::timerMain_Event.Remove(this, &Self::TimingCalc);
  subscribed_ = false;
}

void Self::BaseDataAppoint() {
  for (int i = 0; i < lineCount; ++i) {
    const auto r = static_cast<size_t>(i);
    workNum[r] = B::LineWorkNum(i);
    timerVal[r] = B::LineTimer(i);
    bonusVal[r] = B::LineMultip(i);
  }
}

void Self::CloseOpenAllBlock() {
  for (size_t r = 0; r < static_cast<size_t>(lineCount); ++r) {
    LineOfBonusLists* row = Row(r);
    if (!row) continue;
    // Must come first, since a hidden row ignores the writes below; a timer at 0 then closes it
    // again.
    row->OpenCloseObject(workNum[r] >= 0);
    row->AppontData(static_cast<int>(r), bonusVal[r]);
    row->AppointText_Timer(timerVal[r]);
    row->FillingImg(timerVal[r], DataBaseGetPrizeOnline::timeWork_OnlineBonus, workNum[r]);
  }
}

void Self::TimingCalc() {
  for (int i = 0; i < lineCount; ++i) timerVal[static_cast<size_t>(i)] = B::LineTimer(i);
  for (size_t r = 0; r < static_cast<size_t>(lineCount); ++r) {
    LineOfBonusLists* row = Row(r);
    if (!row) continue;
    row->AppointText_Timer(timerVal[r]);
    row->FillingImg(timerVal[r], DataBaseGetPrizeOnline::timeWork_OnlineBonus, workNum[r]);
  }
}
