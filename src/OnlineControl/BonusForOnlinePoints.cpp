/*
 * Sells timed bonuses for online points and runs them down. A line is a timer, a level and a
 * factor, all reached through one line index. StartBlock loads the saved record, derives the
 * factors from it, refreshes the panel and then joins the main timer event. UpAll buys the
 * selected level for the selected line, and TimingBonus takes one unit off every running timer per
 * event. Purchase and expiry both write the line's fields first and recalculate the affected rates
 * afterwards, because the recalculation has to see the new factor.
 */
#include "OnlineControl/BonusForOnlinePoints.h"

#include <optional>
#include <string>

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "OnlineControl/LineBonusOnline.h"
#include "OnlineControl/OnlineUpgradeSystemPanel.h"
#include "OnlineControl/SaveBonusOnlineValue.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"

namespace {

using Prizes = DataBaseGetPrizeOnline;

// The university's knowledge bonus, recomputed before the scientists when the knowledge line
// starts or ends.
void KnowUniver() {
  // Uses the lab's own instance first and the hub's pointer second; with neither, nothing is
  // recomputed.
  const LnObj* hub = LnObj::sin;
  DataBaseSciens* lab = DataBaseSciens::instanse ? DataBaseSciens::instanse : (hub ? hub->dataBaseSciens : nullptr);
  if (lab) lab->KnowUniverBonus();
}

}  // namespace

// Returns a reference, so callers change the line's own timer. The same index picks the column of
// Prizes::bonusPower, so the order here must match that table. An index outside 0 to 7 lands on
// the last line instead of failing, so range checks belong to the caller.
int32_t& BonusForOnlinePoints::LineTimer(int line) {
  switch (line) {
    case 0: return antimater_inc_Timer;
    case 1: return antimater_for_merge_Timer;
    case 2: return neitrino_Timer;
    case 3: return energy_Timer;
    case 4: return modulesSpeed_Timer;
    case 5: return knowledge_Timer;
    case 6: return fcoins_Timer;
    case 7: return transistor_Timer;
    default: return handleChance_Timer;
  }
}

// Same index order as LineTimer. -1 marks an idle line; 0 is already a real level.
int32_t& BonusForOnlinePoints::LineWorkNum(int line) {
  switch (line) {
    case 0: return antimater_WorkNum;
    case 1: return antimater_for_merge_WorkNum;
    case 2: return neitrino_WorkNum;
    case 3: return energy_WorkNum;
    case 4: return modulesSpeed_WorkNum;
    case 5: return knowledge_WorkNum;
    case 6: return fcoins_WorkNum;
    case 7: return transistor_WorkNum;
    default: return handleChance_WorkNum;
  }
}

// Same index order again. CalcBonus rebuilds this value from level and timer.
float& BonusForOnlinePoints::LineMultip(int line) {
  switch (line) {
    case 0: return antimater_inc_Multip;
    case 1: return antimater_for_merge_Multip;
    case 2: return neitrino_Multip;
    case 3: return energy_Multip;
    case 4: return modulesSpeed_Multip;
    case 5: return knowledge_Multip;
    case 6: return fcoins_Multip;
    case 7: return transistor_Multip;
    default: return handleChance_Multip;
  }
}

// Call it after the line's factor has changed. A case whose objects are not all there is skipped
// without notice, and the factor stays as written.
void BonusForOnlinePoints::Recalculate(int line) {
  LnObj* hub = LnObj::sin;
  if (!hub) return;
  ComputerLineProgress* comp = hub->computerLinePr;
  switch (line) {
    case antimater_LineNym:
      if (hub->mnPr && hub->cardBonus && hub->infoTxt) hub->Antimater_Speed();
      break;
    case antimater_for_merge_LineNym:
      if (hub->mnPr && hub->cardBonus && hub->infoTxt && comp) hub->AntimaterForMergeQua();
      break;
    case neitrino_LineNym:
      if (hub->mnPr && hub->cardBonus && comp) hub->TotatNeitrino_MultiplierBonus();
      break;
    case energy_LineNym: Calc::AppointNewProfit_Atoms(); break;
    // New generations read the factor when they start; a running one is rescaled here.
    case modulesSpeed_LineNym:
      if (hub->cardProgress && hub->cardProgress->generatorPanel)
        hub->cardProgress->generatorPanel->CheckTimerBeforeUPSpeed_OnlineBonus();
      break;
    case knowledge_LineNym:
      if (hub->allScienist) hub->allScienist->KnowSpeedOnlineBonus();
      break;
    case fcoins_LineNym:
      if (comp) comp->CalcAllBefereUpFcoinsBonus();
      break;
    case transistor_LineNym:
      if (comp) comp->CalcAllBefereUp_Transistors();
      break;
    case handleChance_LineNym:
      if (comp) comp->CalcManualChance();
      break;
    default: break;
  }
}

void BonusForOnlinePoints::ResetStatics() {
  for (int i = 0; i < allBonusQua; ++i) {
    LineTimer(i) = 0;
    LineWorkNum(i) = -1;
    LineMultip(i) = IdleValue(i);
  }
  knowledge_MultAfter = 1;
  currentLine = currentBlockNum = 0;
}

// An empty or unreadable record is replaced by the idle one. CalcBonus must follow the load, since
// it reads the loaded levels and timers, and the panel refresh comes after both.
void BonusForOnlinePoints::StartBlock(const std::string& onlineBonuses) {
  if (onlineBonuses.empty() || !LoadDataToJson(onlineBonuses)) SaveBonusOnlineValue::Idle().LoadData();
  CalcBonus();
  LoadDataStart();
  // StartBlock may run again; a second subscription would take two units per event off each timer.
  if (!subscribed_) {
    EventMaster::timerMain_Event.Add(this, &BonusForOnlinePoints::TimingBonus);
    subscribed_ = true;
  }
}

void BonusForOnlinePoints::OnDestroy() {
  if (subscribed_) EventMaster::timerMain_Event.Remove(this, &BonusForOnlinePoints::TimingBonus);
}

void BonusForOnlinePoints::CalcBonus() {
  for (int i = 0; i < allBonusQua; ++i) {
    const int32_t level = LineWorkNum(i);
    // A line needs both a level within the table and time left: level 2 with timer 0 gets the idle
    // value. The range check also keeps a bad saved level from reading past bonusPower.
    const bool running = level >= 0 && level < Prizes::levelCount && LineTimer(i) > 0;
    if (running) {
      LineMultip(i) = Prizes::bonusPower[static_cast<size_t>(level)][static_cast<size_t>(i)];
    } else {
      LineMultip(i) = IdleValue(i);
      if (i == knowledge_LineNym) knowledge_MultAfter = 1;
    }
  }
}

void BonusForOnlinePoints::LoadDataStart() {
  if (panel) panel->CheckAllButton();
  OpenCloseTimer();
  OpenCloseMedal();
}

void BonusForOnlinePoints::OpenCloseTimer() {
  if (!panel) return;
  for (int i = 0; i < allBonusQua; ++i) {
    // Idle lines have no level to show, so their rows are left as they are.
    if (LineWorkNum(i) < 0) continue;
    if (LineBonusOnline* row = panel->Row(i)) row->OnenCloseTimer(LineWorkNum(i), true, LineTimer(i));
  }
}

void BonusForOnlinePoints::OpenCloseMedal() {
  if (!medalOnline) return;
  bool any = false;
  // One running line is enough to show the medal.
  for (int i = 0; i < allBonusQua; ++i) any = any || LineTimer(i) > 0;
  medalOnline->SetActive(any);
}

void BonusForOnlinePoints::UpAll() {
  const int line = currentLine;
  if (line < 0 || line >= allBonusQua) return;
  const auto speed = [line] { Recalculate(line); };
  // The knowledge line alone brings a second step, KnowUniver, which UpBonus runs before
  // Recalculate.
  if (line == knowledge_LineNym) {
    UpBonus(LineWorkNum(line), LineTimer(line), LineMultip(line), speed, KnowUniver, line);
  } else {
    UpBonus(LineWorkNum(line), LineTimer(line), LineMultip(line), speed, line);
  }
}

void BonusForOnlinePoints::UpBonus(int32_t& workNum, int32_t& timer, float& multip,
                                   const std::function<void()>& speedAction, int bonusLine) {
  // The empty function tests false, so the full overload skips that step.
  UpBonus(workNum, timer, multip, speedAction, {}, bonusLine);
}

// Every refusal returns before the points are taken, so a failed purchase leaves points, level,
// timer and factor unchanged.
void BonusForOnlinePoints::UpBonus(int32_t& workNum, int32_t& timer, float& multip,
                                   const std::function<void()>& speedAction, const std::function<void()>& univAp,
                                   int bonusLine) {
  LnObj* hub = LnObj::sin;
  MnPr* mn = hub ? hub->mnPr : nullptr;
  const int level = currentBlockNum;
  // A level or line past the tables sells nothing, and takes nothing.
  if (!mn || level < 0 || level >= Prizes::levelCount || bonusLine < 0 || bonusLine >= Prizes::lineCount) return;
  // A running line is only extended at its own level; another level would spend its time left at
  // a factor it was not bought for.
  if (workNum >= 0 && timer > 0 && workNum != level) return;
  const int price = Prizes::cost_OnlineBonus[static_cast<size_t>(level)];
  if (mn->online_BonusPoints < price) return;
  const int duration = Prizes::timeWork_OnlineBonus[static_cast<size_t>(level)];
  // Written as a subtraction so that timer + duration is never formed beyond the limit. With a
  // limit of 1000 and a duration of 300, a timer of 700 is still extended and 701 is refused.
  if (timer > longestTimer - duration) return;

  hub->IncreaseMainOnlineScore(-price);
  workNum = level;
  // Adds instead of assigning, so time left is kept: 50 left plus a duration of 300 gives 350.
  timer += duration;
  multip = Prizes::bonusPower[static_cast<size_t>(workNum)][static_cast<size_t>(bonusLine)];
  if (univAp) univAp();
  if (speedAction) speedAction();

  if (panel) {
    panel->CheckAllButton();
    panel->OpenTimerBlock(true, timer);
  }
  OpenCloseMedal();
}

void BonusForOnlinePoints::TimingBonus() {
  for (int i = 0; i < allBonusQua; ++i) {
    // Idle lines have nothing to count down: no recalculation to prepare.
    if (LineTimer(i) <= 0) continue;
    const auto speed = [i] { Recalculate(i); };
    // The value the factor falls back to on expiry: 0 for the handleChance line, 1 for the others.
    const int baseValue = i == handleChance_LineNym ? 0 : 1;
    if (i == knowledge_LineNym) {
      ProcessBonus(LineTimer(i), LineWorkNum(i), LineMultip(i), baseValue, i, speed, KnowUniver);
    } else {
      ProcessBonus(LineTimer(i), LineWorkNum(i), LineMultip(i), baseValue, i, speed);
    }
  }
}

void BonusForOnlinePoints::ProcessBonus(int32_t& timer, int32_t& workNum, float& multip, int baseValue, int numLine,
                                        const std::function<void()>& speedAction) {
  ProcessBonus(timer, workNum, multip, baseValue, numLine, speedAction, {});
}

// Counts one line down by one. A timer of 2 becomes 1 and only the panel is updated; the next call
// reaches 0 and goes on to end the bonus.
void BonusForOnlinePoints::ProcessBonus(int32_t& timer, int32_t& workNum, float& multip, int baseValue, int numLine,
                                        const std::function<void()>& speedAction,
                                        const std::function<void()>& baseUniv) {
  if (timer <= 0) return;
  --timer;
  // Runs before the level is cleared, so the panel still gets the ending bonus's level together
  // with timer 0.
  if (panel) panel->Timing(numLine, workNum, timer);
  if (timer > 0) return;

  // The line goes idle before the callbacks run; called earlier, they would recalculate with the
  // ended factor.
  workNum = -1;
  multip = static_cast<float>(baseValue);
  timer = 0;
  if (baseUniv) baseUniv();
  if (speedAction) speedAction();
  if (baseUniv) Engine::Debug::Log("Бонус окончен, надо все откатить");

  OpenCloseMedal();
  if (panel) {
    panel->CheckAllButton();
    if (LineBonusOnline* row = panel->Row(numLine)) row->OnenCloseTimer(-1, false, 0);
  }
}

std::string BonusForOnlinePoints::SaveDataToJson() { return SaveBonusOnlineValue().ToJson(); }

// On a failed parse nothing is loaded and false is returned, which makes StartBlock fall back to
// the idle record.
bool BonusForOnlinePoints::LoadDataToJson(const std::string& json) {
  const std::optional<SaveBonusOnlineValue> record = SaveBonusOnlineValue::FromJson(json);
  if (!record) return false;
  record->LoadData();
  return true;
}
