/*
 * Accrues prestige points over time and turns them into multipliers or bonus levels. The speed is
 * cached in a field: CalcPrestigeSpeed must run after a change to the atoms, block level, bonus or
 * boosts, and CalcCurrentPerstige then adds speed times elapsed time. The cash-in and upgrade
 * paths end in GetPrestig_TotalMovie, which empties the points and starts a new run. Time away is
 * handled apart, first as an offer and then as a payment.
 */
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"

#include <cmath>
#include <string>

#include "Engine/Debug.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"

namespace {
MnPr_OnlineFirst* Manager() { return LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr; }

// The event screen's switchboard; the hub's one registers itself when none has yet.
OpenClose_OnlineFirst_Panel* Switcher() {
  if (!OpenClose_OnlineFirst_Panel::instance && LnObj::sin && LnObj::sin->openCloseOnline)
    LnObj::sin->openCloseOnline->StartBlock();
  return OpenClose_OnlineFirst_Panel::instance;
}

void Warn(const std::string& message) { Engine::Debug::LogWarning("PrestigeOnlineFirst: " + message); }
}  // namespace

void PrestigeOnlineFirst::StartBlock() {
  // Records written before the multipliers existed hold 0 there; a damaged record may hold
  // worse, and a multiplier only ever grows from 1.
  if (!(mainScore_Speed > 0.0f)) {
    // Zero is the expected value of an old record and is replaced silently; a negative number or
    // NaN, which also fails the test above, is reported.
    if (mainScore_Speed != 0.0f) Warn("a gun-speed multiplier of " + std::to_string(mainScore_Speed) + " is read as 1");
    mainScore_Speed = 1.0f;
  }
  if (!(mainScore_Mev > 0.0f)) {
    if (mainScore_Mev != 0.0f) Warn("a MeV multiplier of " + std::to_string(mainScore_Mev) + " is read as 1");
    mainScore_Mev = 1.0f;
  }
  // Counts and points of a run are never negative; a damaged record would make the speed so.
  if (allFiilingCells < 0) {
    Warn(std::to_string(allFiilingCells) + " atoms filled are read as 0");
    allFiilingCells = 0;
  }
  // The negated comparison catches NaN as well as negatives, and isfinite catches infinity.
  if (!(valueForCollect >= 0.0f) || !std::isfinite(valueForCollect)) {
    Warn(std::to_string(valueForCollect) + " collected points are read as 0");
    valueForCollect = 0.0f;
  }
  if (!mainPanel && Manager()) mainPanel = Manager()->mainPanel;
  // The values are derived from the levels here, ahead of CalcPrestigeSpeed, which multiplies by
  // prestigeSpeedValue.
  offlinePrestigeValue = CheckValuePrestigeBonus(offlinePrestigBonus_Arr, offlinePrestige_LVL, offlinePrestigBonus_Base);
  prestigeSpeedValue = CheckValuePrestigeBonus(prestigeSpeedBonus_Arr, prestigeSpeed_LVL, prestigeSpeedBonus_Base);
  gunSpeedBonusValue = CheckValuePrestigeBonus(gunSpeedBonus_Arr, gunSpeedBonus_LVL, gunSpeedBonus_Base);
  CalcPrestigeSpeed();
  CheckMaxLVL();
  // StartBlock may run again on the same object; without the flag, a second subscription would
  // advance the timer twice per event.
  if (!subscribedToEvents) {
    EventMaster::timerMain_Event.Add(this, &PrestigeOnlineFirst::TimerPrestige);
    subscribedToEvents = true;
  }
}

// Gives points per second without the temporary boosts. With 1,000,000 atoms, block level 5 and no
// bonus bought, it is 1 * 1,000,000 * 1.78e-8 * 5 = 0.089. With no atoms filled it is 0.
float PrestigeOnlineFirst::CalcSpeed() const {
  return prestigeSpeedValue *
         (static_cast<float>(allFiilingCells) * oneCellSpeedBonus * static_cast<float>(BlockCells::blockLvl));
}

void PrestigeOnlineFirst::CalcPrestigeSpeed() {
  speed = CalcSpeed();
  if (MnPr_OnlineFirst* m = Manager(); m && m->rwrdx5 && m->rwrdx5->prestigeSpeed.multiplier >= 1)
    speed *= static_cast<float>(m->rwrdx5->prestigeSpeed.multiplier);
  if (MnPr_OnlineFirst* m = Manager(); m && m->offlineProgressBoost)
    speed *= m->offlineProgressBoost->CheckPrestigeBoost();
  if (mainPanel) mainPanel->AppointPrestige_Speed(speed);
}

void PrestigeOnlineFirst::CalcCurrentPerstige(float deltaTime) {
  // Points accrue with the location closed too; only the text and the event are held back.
  valueForCollect += speed * deltaTime;
  if (!DataBaseOnlineFirst::locationOpen) return;
  AppointText();
  changeValEvent.Raise();
}

void PrestigeOnlineFirst::GetPrestigeSpeed() {
  // The points are added, not multiplied: 1 with 2.5 collected becomes 3.5. This has to precede
  // GetPrestig_TotalMovie, which zeroes them.
  mainScore_Speed += valueForCollect;
  MnPr_OnlineFirst* m = Manager();
  // At a multiplier of 10 the visual-type panel is offered once; the flag lives in the event
  // record, which keeps later prestiges from toggling it again.
  if (mainScore_Speed >= 10.0f && m && !m->saveDataOnlineFirst.showVisualPanel) {
    if (OpenClose_OnlineFirst_Panel* sw = Switcher()) sw->Open_Visual_Type_Panel();
    m->saveDataOnlineFirst.showVisualPanel = true;
  }
  GetPrestig_TotalMovie();
}

void PrestigeOnlineFirst::GetPrestigeMeV() {
  mainScore_Mev += valueForCollect;
  GetPrestig_TotalMovie();
}

void PrestigeOnlineFirst::GetPrestigeNextBlock() {
  autoNextBlock = true;
  GetPrestig_TotalMovie();
}

void PrestigeOnlineFirst::UpPrestige_Bonuses() {
  switch (bonusOption) {
    case 0:
      autoNextBlock = true;
      GetPrestig_TotalMovie();
      break;
    case 1:
      // Levels start at -1 for nothing bought, so the first purchase gives level 0 and the first
      // table entry. The level must rise before the lookup that uses it.
      ++offlinePrestige_LVL;
      offlinePrestigeValue = CheckValuePrestigeBonus(offlinePrestigBonus_Arr, offlinePrestige_LVL, offlinePrestigBonus_Base);
      break;
    case 2:
      ++prestigeSpeed_LVL;
      prestigeSpeedValue = CheckValuePrestigeBonus(prestigeSpeedBonus_Arr, prestigeSpeed_LVL, prestigeSpeedBonus_Base);
      break;
    case 3:
      ++gunSpeedBonus_LVL;
      gunSpeedBonusValue = CheckValuePrestigeBonus(gunSpeedBonus_Arr, gunSpeedBonus_LVL, gunSpeedBonus_Base);
      break;
    default: break;
  }
  // Caps the level just raised and updates the flags that the panel reads for finished tracks.
  CheckMaxLVL();
  GetPrestig_TotalMovie();
  if (MnPr_OnlineFirst* m = Manager()) m->PrestigeUpgrade();
}

// Adds the table entry to the base. For gun speed, level -1 gives the base 1, level 2 gives 8 + 1
// = 9, and a level of 9 is lowered to the last index, 6, giving 32 + 1 = 33.
float PrestigeOnlineFirst::CheckValuePrestigeBonus(const std::array<float, 7>& arr, int32_t lvlNow, float baseVal) {
  if (lvlNow >= static_cast<int32_t>(arr.size())) lvlNow = static_cast<int32_t>(arr.size()) - 1;
  if (lvlNow < 0) return baseVal;
  return arr[static_cast<std::size_t>(lvlNow)] + baseVal;
}

void PrestigeOnlineFirst::CheckMaxLVL() {
  offlinePrestige_LVL_MaxLvl = offlinePrestige_LVL > 3;
  prestigeSpeed_LVL_MaxLvl = prestigeSpeed_LVL > 3;
  gunSpeedBonus_LVL_MaxLvl = gunSpeedBonus_LVL > 3;
  // Level 4, the fifth purchase, is the top: a higher level is brought back to it.
  if (offlinePrestige_LVL > 3) offlinePrestige_LVL = 4;
  if (prestigeSpeed_LVL > 3) prestigeSpeed_LVL = 4;
  if (gunSpeedBonus_LVL > 3) gunSpeedBonus_LVL = 4;
}

void PrestigeOnlineFirst::TimerPrestige() {
  ++timerPrestige;
  if (mainPanel) mainPanel->AppointPrestigeTimer(timerPrestige);
}

void PrestigeOnlineFirst::AppointText() { TXTForm::FormStrFloat6(prestigeValueForCollectTxt, valueForCollect); }

void PrestigeOnlineFirst::GetPrestig_TotalMovie() {
  valueForCollect = 0.0f;
  // Cleared before the speed is recomputed, so the new run starts at speed 0 until atoms are
  // filled and the speed is calculated again.
  allFiilingCells = 0;
  CalcPrestigeSpeed();
  ResetTimer();
  AppointText();
}

void PrestigeOnlineFirst::ResetTimer() {
  timerPrestige = 0;
  if (mainPanel) mainPanel->AppointPrestigeTimer(timerPrestige);
}

void PrestigeOnlineFirst::GetOfflinePrestigeBonus(float offlineTime) {
  ++offlineBonusCalls;
  if (offlineTime > 0.0f) offlineSecondsPaid += offlineTime;
  // A negative level means the offline bonus was never bought, so there is nothing to offer,
  // though the time has been counted above.
  if (offlinePrestige_LVL < 0) return;
  OpenClose_OnlineFirst_Panel* sw = Switcher();
  // An offer still on screen stands: going on would replace its amount, and the toggling open call
  // would close it.
  if (sw && sw->IsOfflinePrestigeShown()) return;
  timer_Offline = offlineTime;
  if (startSpeed_Offline < oneCellSpeedBonus) startSpeed_Offline = oneCellSpeedBonus;
  // At level 2 the value is 0.5, so 3600 s away at a speed of 0.089 offers 0.5 * 3600 * 0.089 =
  // 160.2 points. Totals under 0.001 do not open the panel.
  totoalPrestige_Offline = offlinePrestigeValue * offlineTime * startSpeed_Offline;
  if (totoalPrestige_Offline >= 0.001f && sw) sw->Open_Offline_Prestige_Panel();
}

void PrestigeOnlineFirst::Increase_PrestigeOffline() {
  // Pays the offer and then zeroes it, so a repeated call adds nothing. The points are credited
  // even with the location closed.
  valueForCollect += totoalPrestige_Offline;
  if (DataBaseOnlineFirst::locationOpen) {
    AppointText();
    changeValEvent.Raise();
  }
  totoalPrestige_Offline = 0.0f;
  timer_Offline = 0.0f;
  startSpeed_Offline = 0.0f;
}

void PrestigeOnlineFirst::ResetStatics() {
  changeValEvent.Clear();
  offlinePrestige_LVL_MaxLvl = false;
  prestigeSpeed_LVL_MaxLvl = false;
  gunSpeedBonus_LVL_MaxLvl = false;
  bonusOption = 0;
  totoalPrestige_Offline = 0.0f;
  timer_Offline = 0.0f;
  startSpeed_Offline = 0.0f;
}
