/*
 * Shows the bonus points, the event's countdown and the bonus rows. Each enable redraws everything
 * and starts the rows; until the panel is disabled, the timerMain_Event tick refreshes points and
 * countdown from OnlineEventControler's static state. Calls for a single row go through Row, which
 * gives null for a number outside the list.
 */
#include "OnlineControl/OnlineUpgradeSystemPanel.h"

#include <cstdint>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/LineBonusOnline.h"
#include "OnlineControl/OnlineEventControler.h"

using Self = OnlineUpgradeSystemPanel;

LineBonusOnline* Self::Row(int numLine) const {
  // The sign is tested before the cast, as -1 would turn into a huge unsigned index.
  if (numLine < 0 || static_cast<size_t>(numLine) >= allLines.size()) return nullptr;
  return allLines[static_cast<size_t>(numLine)];
}

void Self::Start() {
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &Self::Appoint_Translate);
}

void Self::Appoint_Translate() { trTexts.Appoint_Translate(); }

void Self::OnEnable() {
  AppointTimer();
  AppointLines();
  // The flag pairs each Add with one Remove, so a repeated enable does not double the tick.
  if (subscribed_) return;
  EventMaster::timerMain_Event.Add(this, &Self::AppointTimer);
  subscribed_ = true;
}

void Self::OnDisable() {
  if (!subscribed_) return;
  EventMaster::timerMain_Event.Remove(this, &Self::AppointTimer);
  subscribed_ = false;
}

void Self::AppointTimer() {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  TXTForm::FormStr(totalPoints_Txt, static_cast<double>(mn ? mn->online_BonusPoints : 0));
  const std::string& status = OnlineEventControler::curentEventStatus;
  if (status == OnlineEventControler::active) {
    const int32_t left = OnlineEventControler::curentTimeToEnd < 0 ? 0 : OnlineEventControler::curentTimeToEnd;
    TXTForm::FormatToStringTime4(timer_Txt, static_cast<double>(left));
    OpenCloseTimerGO(true);
  } else if (status == OnlineEventControler::pending) {
    TXTForm::FormatToStringTime4(timer_Txt, static_cast<double>(OnlineEventControler::curentTimeToStart));
    OpenCloseTimerGO(false);
  } else if (timer_Txt) {
    // With any other status, such as the empty one before the first answer, the text is cleared
    // and both labels stay as they were.
    timer_Txt->text.clear();
  }
}

void Self::AppointLines() {
  // Numbering is a pass of its own, so every row has its number before the first StartBlock runs.
  for (size_t i = 0; i < allLines.size(); ++i) {
    if (allLines[i]) allLines[i]->numLine = static_cast<int32_t>(i);
  }
  for (LineBonusOnline* row : allLines)
    if (row) row->StartBlock();
}

void Self::OpenCloseTimerGO(bool eventWork) {
  if (beforeTxt_GO) beforeTxt_GO->SetActive(!eventWork);
  if (afterTxt_GO) afterTxt_GO->SetActive(eventWork);
}

void Self::CheckAllButton() {
  for (LineBonusOnline* row : allLines)
    if (row) row->CheckAllBttn();
}

void Self::OpenTimerBlock(bool isOpen, int timerValue) {
  if (LineBonusOnline* row = Row(BonusForOnlinePoints::currentLine))
    row->OnenCloseTimer(BonusForOnlinePoints::currentBlockNum, isOpen, timerValue);
}

void Self::Timing(int numLine, int blockNum, int timerValue) {
  // Ticks for a hidden panel are dropped; the next enable starts the rows afresh.
  if (!thisGo || !thisGo->activeInHierarchy()) return;
  if (LineBonusOnline* row = Row(numLine)) row->TimerBlock(blockNum, timerValue);
}
