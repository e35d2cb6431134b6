/*
 * Runs one boost through waiting, working and end, with timerToEndBonus as the single source of
 * that state. It counts elapsed seconds upward from -1, which means not started. Power and
 * duration follow the fills only while waiting, so a started boost keeps what it had. Starting,
 * ending and resetting make the boosted system recalculate and update the row and the timer badge.
 */
#include "OnlineFirstEvent/BonusForOfflineProgress/BonusValue_OfflineProgress.h"

#include <algorithm>
#include <cstdint>

#include "Main_Singlton/LnObj.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/LineFillingBonus.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/VisualTimer.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"

using Status = Enums::BonusStatus;

BonusValue_OfflineProgress::BonusValue_OfflineProgress(BoostType type, int32_t fills, float powerPerFill,
                                                       int32_t secondsPerFill, int32_t secondsRun,
                                                       LineFillingBonus* row, VisualTimer* badge)
    : boostType(type), incPower(powerPerFill), incTimer(secondsPerFill), lineVisual(row), visualTimer(badge) {
  // Must come first: the status is still waiting, so the guard lets it through, and CheckStatus
  // needs timerBonus to judge the restored seconds.
  CalcBonusValue(fills);
  timerToEndBonus = secondsRun;
  CheckStatus();
  CheckStartBonusStatus();
  if (lineVisual) lineVisual->BaseAppoints(*this);
}

// With 0.03 power and 2 s per fill, 5 fills give power 0.15 and 10 s.
void BonusValue_OfflineProgress::CalcBonusValue(int32_t fills) {
  if (statusBonus != Status::waiting) return;
  powerBonus = incPower * static_cast<float>(fills);
  // Held within an int however many fills a runaway rate paid.
  const int64_t seconds = static_cast<int64_t>(incTimer) * fills;
  timerBonus = static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
  if (lineVisual) lineVisual->CurrentDatas(*this);
}

// For a 10 s boost, -1 is waiting, 0 to 9 is working and 10 or more is end. isUsed is set before
// the panels are refreshed because the button state reads it.
void BonusValue_OfflineProgress::CheckStatus() {
  if (timerToEndBonus < 0) {
    statusBonus = Status::waiting;
  } else if (timerToEndBonus >= timerBonus) {
    statusBonus = Status::end;
    if (lineVisual) lineVisual->isUsed = true;
  } else {
    statusBonus = Status::working;
  }
  if (lineVisual) lineVisual->CheckAllPanels_Status(*this);
}

void BonusValue_OfflineProgress::CheckStartBonusStatus() {
  if (statusBonus != Status::working) return;
  OffOnPartner(false);
  if (lineVisual) lineVisual->AppointTimerWorkText(static_cast<float>(timerBonus - timerToEndBonus));
  if (visualTimer) visualTimer->StartBonus(0, static_cast<double>(1.0f + powerBonus));
}

void BonusValue_OfflineProgress::EnabledBonus() {
  // Once per event, and only a boost that has something to give.
  if (statusBonus != Status::waiting || timerBonus <= 0) return;
  // Goes from -1 to 0, which CheckStatus reads as working because timerBonus is above 0 here.
  ++timerToEndBonus;
  CheckStatus();
  StartStopBonusWork();
  OffOnPartner(false);
  if (lineVisual) lineVisual->AppointTimerWorkText(static_cast<float>(timerBonus - timerToEndBonus));
  if (visualTimer) visualTimer->StartBonus(0, static_cast<double>(IncPower()));
}

void BonusValue_OfflineProgress::BonusWork() {
  if (statusBonus != Status::working) return;
  ++timerToEndBonus;
  const int32_t left = timerBonus - timerToEndBonus;
  if (lineVisual) lineVisual->AppointTimerWorkText(static_cast<float>(left));
  if (visualTimer) visualTimer->AppointTimer(left);
  if (timerToEndBonus > timerBonus) {
    CheckStatus();
    // Follows CheckStatus so that IncPower already returns 1 when the boosted system recalculates.
    StartStopBonusWork();
    OffOnPartner(true);
    if (visualTimer) visualTimer->BonusEnd();
  }
}

void BonusValue_OfflineProgress::StartStopBonusWork() {
  MnPr_OnlineFirst* m = LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr;
  if (!m) return;
  switch (boostType) {
    case BoostType::SpeedGun:
      if (m->gun) m->gun->CalcGunSpeed();
      break;
    case BoostType::Mev:
      if (m->blockCells) m->blockCells->Up_Bullet();
      break;
    case BoostType::Prestige:
      if (m->prestige) m->prestige->CalcPrestigeSpeed();
      break;
  }
}

void BonusValue_OfflineProgress::Reset(int32_t fills) {
  // Back to -1 and waiting first, otherwise CalcBonusValue would return without applying the new
  // fills.
  timerToEndBonus = -1;
  CheckStatus();
  CalcBonusValue(fills);
  StartStopBonusWork();
  if (lineVisual) lineVisual->Reset(*this);
  if (visualTimer) visualTimer->BonusEnd();
}

void BonusValue_OfflineProgress::OffOnPartner(bool on) {
  if (lineVisual) lineVisual->Off_On_Bttn(on);
}
