/*
 * Writes one level block of a bonus row from the tables of DataBaseGetPrizeOnline: factor, price,
 * duration and the state of the buy button. In most methods num is the level and the line comes as
 * an argument, but AppointText_Value_X takes them the other way round. Table indexes are checked
 * first, and a bad one leaves the text unchanged. FactorText also serves the list of running
 * bonuses, so both write a factor alike.
 */
#include "OnlineControl/BonusOnlineOneBlock.h"

#include <cstdio>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"

namespace {

using Prizes = DataBaseGetPrizeOnline;

// The Cyrillic small ha, the game's sign for "times".
constexpr const char* kTimes = "\xD1\x85";

std::string Fixed(float value, int decimals) {
  // The largest float has 39 digits before the point, so with the 0 or 1 decimals used here the
  // text fits.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
  return buf;
}

bool LevelInTable(int level) { return level >= 0 && level < Prizes::levelCount; }
bool LineInTable(int line) { return line >= 0 && line < Prizes::lineCount; }

}  // namespace

std::string BonusOnlineOneBlock::FactorText(int line, float value) {
  switch (line) {
    case BonusForOnlinePoints::energy_LineNym: return kTimes + Fixed(value, 0);
    case BonusForOnlinePoints::modulesSpeed_LineNym: return kTimes + Fixed(value, 1);
    // The chance is an added share, not a multiplier: 0.05 reads +5.0%.
    case BonusForOnlinePoints::handleChance_LineNym: return "+" + Fixed(value * 100.0f, 1) + "%";
    default:
      if (!LineInTable(line)) return {};
      // A multiplier is shown as its gain over 1: 1.5 reads +50%, and an idle 1 reads +0%.
      return "+" + Fixed(value * 100.0f - 100.0f, 0) + "%";
  }
}

void BonusOnlineOneBlock::AppointText_Value_Percent(int value) {
  if (LineInTable(value) && LevelInTable(num)) {
    const std::string text =
        FactorText(value, Prizes::bonusPower[static_cast<size_t>(num)][static_cast<size_t>(value)]);
    if (value_Text) value_Text->text = text;
    if (valueInTimerBlock_Text) valueInTimerBlock_Text->text = text;
  }
  if (LevelInTable(num))
    TXTForm::FormStr(cost_Text, static_cast<double>(Prizes::cost_OnlineBonus[static_cast<size_t>(num)]));
}

void BonusOnlineOneBlock::AppointText_Value_X(int value) {
  // Read as [level, line]; a pair outside the table writes nothing.
  if (!value_Text || !LevelInTable(value) || !LineInTable(num)) return;
  value_Text->text = "x" + Fixed(Prizes::bonusPower[static_cast<size_t>(value)][static_cast<size_t>(num)], 0);
}

void BonusOnlineOneBlock::AppointText_Timer() {
  if (!LevelInTable(num)) return;
  TXTForm::FormatToStringTime3(timer_Text, static_cast<double>(Prizes::timeWork_OnlineBonus[static_cast<size_t>(num)]));
}

int BonusOnlineOneBlock::ApointWorkBlock(int numLine) {
  if (!LineInTable(numLine)) return -1;
  return BonusForOnlinePoints::LineWorkNum(numLine);
}

void BonusOnlineOneBlock::AppointButton(int numWork) {
  if (!by_Bttn) return;
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  // Without the player's data the points count as 0, so a level with a price above 0 cannot be
  // bought.
  const int points = mn ? mn->online_BonusPoints : 0;
  const bool affordable = LevelInTable(num) && points >= Prizes::cost_OnlineBonus[static_cast<size_t>(num)];
  // A negative numWork means the line is idle and may start at this level. A running line can only
  // be extended at its own level: while level 1 runs, the buttons of levels 0 and 2 stay off.
  by_Bttn->interactable = (numWork < 0 || numWork == num) && affordable;
}

void BonusOnlineOneBlock::OpenCloseTimerBlock(bool isOpen, int /*timerValue*/) {
  if (!timerBlock_Go) return;
  if (isOpen) {
    timerBlock_Go->SetActive(true);
  } else if (timerBlock_Go->activeSelf()) {
    timerBlock_Go->SetActive(false);
  }
}

void BonusOnlineOneBlock::Appoint_Timing_BonusEnd(int timerValue) {
  TXTForm::FormatToStringTime3(timerInTimerBlock_Text, static_cast<double>(timerValue));
}
