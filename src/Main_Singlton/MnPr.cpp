/*
 * Keeps the player's resource state and runs the game's one-second heartbeat. StartBlock() sets
 * new-game values when there is no save, then computes what depends on shop levels; Start()
 * launches the loop that calls TickOnce(). Each tick pays income, may offer the review prompt,
 * updates the time achievement, saves when the countdown is up and finally raises timerMain_Event.
 * Most methods reach other managers through LnObj::sin without a check, so the hub must be filled
 * before they run.
 */
#include "Main_Singlton/MnPr.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "Achive/Achivement.h"
#include "Atoms/AllSlots.h"
#include "Card_Generator/CardProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"
#include "Mini_Game/MiniGameManager.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

// Indexed by rank from 0: Schoolboy (0) gives 0.02 and Rector (8) gives 1. Entries must stay in
// the order of SceinistStatus.
constexpr float kAntimatterByRank[45] = {
    0.02f, 0.05f, 0.1f, 0.15f, 0.25f, 0.35f, 0.5f, 0.75f, 1,    1.25f, 1.5f,  2,     2.5f,  3,     3.5f,
    4,     4.5f,  5,    6,     7.5f,  8,     8.5f, 9,     10,   11,    12,    13,    14,    15,    17.5f,
    20,    22.5f, 25,   27.5f, 30,    32.5f, 35,   37.5f, 40,   45,    50,    55,    60,    65,    70};

// A missing panel counts as not shown, so it does not hold back the review prompt.
bool Shown(const Engine::GameObject* panel) { return panel && panel->activeSelf(); }

// A failing listener is logged and skipped: the heartbeat must keep beating.
template <class F>
void Guarded(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("MnPr tick: ") + what + " failed: " + e.what());
  } catch (...) {
    Engine::Debug::LogError(std::string("MnPr tick: ") + what + " failed");
  }
}

}  // namespace

void MnPr::ResetStatics() {
  cyrcleNum = 0;
  timeForCircle = 0;
}

void MnPr::Start() {
  EventMaster::moneySpeed_event.Add(this, &MnPr::ChangeMoneySpeed);
  timeForCircle = 1;
  StartCoroutine(AntimaterMinimg(1));
  EventMaster::cyrcleChange_Event.Raise();
}

void MnPr::OnDestroy() { EventMaster::moneySpeed_event.Remove(this, &MnPr::ChangeMoneySpeed); }

void MnPr::ApplyNewGameValues() {
  maxAtomsLVL = 0;
  maxAtomsLVL_Now = 0;
  enegry_scoreAll = LargeNum(0.0f, 0);
  enegry_scoreNow = LargeNum(0.0f, 0);
  antimatterScore = 0;
  prestigeScore = 0;
  neitrinoBonus_Research = 0;
  atomLvlNow = 0;
  moneySpeed_SlotBonus = 0;
  antimatterSpeed_Research = 0;
  antimatterOffline = 0.15f;
  scienistStatusNow = SceinistStatus::Schoolboy;
  // The reward bonuses are factors, so their neutral value is 1. A 0 would cancel the antimatter
  // income in TickOnce() and put a zero divisor into RecalcCreationValues().
  energyProfit_rwrdBonus = 1;
  antimaterProfit_rwrdBonus = 1;
  creationTime_rwrdBonus = 1;
  tapsAll = 0;
  tapsAll_Achive = 0;
  autoMerging = 0;
  allAtomsCreated_Achive = 0;
  timeInGame_Achive = 0;
  prestigeScore_Achive = 0;
  antimatterScore_Achive = 0;
  caugthPParticlesAll = 0;
  resetGameAll = 0;
  rodsBonus = 1;
  knowledge = 0;
  knowledgeAchive = 0;
  studySpeed_Research = 0;
  knowledgeSpeed = 0;
  knowledgeOffline = 0;
  bonus_Legendary_Sciens = 100;
  bonus_Legendary_Reactor = 100;
  colliderMultiplier = 1;
  bonus_Legendary_Collider = 100;
  // quant and online_BonusPoints survive a new game.
  quantAchive = 0;
}

// Each creation upgrade level shortens the base of 8, and the reward bonus divides the rest: with
// a coefficient of 0.1, level 20 and bonus 2 the result is (8 - 2) / 2 = 3. The bonus must not be
// 0 here.
void MnPr::RecalcCreationValues() {
  const UpgradeMoney& up = *LnObj::sin->upgradeMoney;
  timeToCreate = (8.0f - up.createSpeedIncrease_coef * static_cast<float>(up.createSpeedUP_Lv)) /
                 static_cast<float>(creationTime_rwrdBonus);
  chanceTwoCreate = up.twoAtomsChanceUP_Lv * up.twoAtomsChanceIncrease_coef;
  chanceCreatLvlPlusAtom = up.atomPlusOneLvlUP_Lv * up.atomPlusOneLvlIncrease_coef;
}

void MnPr::RecalcOfflineTime() {
  const UpgForAntimater& ua = *LnObj::sin->upgForAntimater;
  offlineTime = ua.offlineUP_Lv * ua.offlineIncrease_coef + 30;
}

void MnPr::StartBlock() {
  saveTimer = savePeriod;
  antimaterProfitArray.assign(std::begin(kAntimatterByRank), std::end(kAntimatterByRank));
  // The "SVM" key marks a saved game, whose values must not be overwritten. This runs before the
  // derived values below, which read the fields it sets.
  if (!Engine::PlayerPrefs::HasKey("SVM")) ApplyNewGameValues();

  LnObj& hub = *LnObj::sin;
  hub.Antimater_Speed();
  // The field's default is 0, so a value left unset is made neutral before the division in
  // RecalcCreationValues().
  if (creationTime_rwrdBonus == 0) creationTime_rwrdBonus = 1;
  RecalcCreationValues();

  const UpgForAntimater& ua = *hub.upgForAntimater;
  RecalcOfflineTime();
  chanceMergeLvlPlus = ua.mergeAtomPlus_Increase * static_cast<float>(ua.mergeAtomPlusUPNew_Lv);
  prestigeIncrease = ua.morePreatigeUP_Lv * ua.morePreatige_Increase;
  // The added 1 makes level 0 a neutral factor; an increase of 0.5 at level 3 gives 2.5.
  bustForAntimaterUps = ua.antimeterBoost_Increase * static_cast<float>(ua.antimeterBoostUP_Lv) + 1.0f;
  bustForRewardUps = hub.upForReward->CalcBustValue();

  // Integer division: levels 0 to 117 give 0, 118 gives 1 and 250 gives 2.
  cyrcleNum = maxAtomsLVL / 118;
  // Lifts the counter to at least the quants held: after a new game with 50 surviving quants it
  // goes from 0 to 50.
  if (quantAchive < quant) quantAchive = quant;

  hub.AntimaterForMergeQua();
  hub.TotatNeitrino_MultiplierBonus();
  hub.TotatNeitrinoPower();
  hub.ReactorEczoPower();
  hub.cardProgress->DrawingBox();
}

void MnPr::ChangeMoneySpeed() {
  LnObj& hub = *LnObj::sin;
  // Summed anew from the whole field instead of adjusted by a difference, so no error builds up
  // over many merges.
  moneySpeed = Calc::MoneySpeed(hub.allSlots->atoms);
  TXTForm::FormStr(hub.infoTxt->moneySpeed, moneySpeed, "+", "/sec");
}

// Clears the run's energy and maxAtomsLVL_Now; maxAtomsLVL is not touched and carries over.
void MnPr::Restart_Prestige() {
  enegry_scoreAll = LargeNum(0.0);
  enegry_scoreNow = LargeNum(0.0);
  maxAtomsLVL_Now = 0;
  RecalcCreationValues();
  RecalcOfflineTime();
  LnObj::sin->upgradeMoney->ResetPrestige_AppointText();
}

void MnPr::TickOnce(float t) {
  LnObj& hub = *LnObj::sin;
  // The whole seconds of the tick; the counter stops at the end of the int instead of wrapping.
  const double whole = std::isfinite(t) ? std::trunc(static_cast<double>(t)) : 0.0;
  // The sum is made in double, which holds every int exactly, and clamped before the cast:
  // 2147483647 + 1 comes back as 2147483647. Casting an out-of-range double to int would be
  // undefined.
  timeInGame_Achive = static_cast<int>(std::clamp(static_cast<double>(timeInGame_Achive) + whole,
                                                  static_cast<double>(std::numeric_limits<int>::min()),
                                                  static_cast<double>(std::numeric_limits<int>::max())));
  // The knowledge rate is read before anything is paid.
  const float knowRate = knowledgeSpeed;
  // Each income has its own guard, so a failure in one does not cost the player the other. With t
  // = 1, a speed of 0.5 and a bonus of 2 the tick pays 1.
  Guarded("antimatter income",
          [&] { hub.Antimater_Inc(t * antimatterSpeed * static_cast<float>(antimaterProfit_rwrdBonus)); });
  Guarded("knowledge income", [&] { hub.Know_Inc(t * knowRate); });

  const OpenClosePanels* panels = OpenClosePanels::instance;
  // Uses >= so that the prompt is delayed, not lost: if a mini-game is running at 1800 seconds,
  // the first tick after it can still offer it. The stored key is what stops further offers.
  if (!Engine::PlayerPrefs::HasKey("gamerewiev") && timeInGame_Achive >= reviewAfterSeconds &&
      !(MiniGameManager::sin && MiniGameManager::sin->playOn) && panels && !Shown(panels->newAtomInfoPanel) &&
      !Shown(panels->offlinePanel)) {
    Guarded("review prompt", [&] { OpenClosePanels::instance->OpenGameRwvPanel(); });
  }

  Achivement& ach = *hub.achivement;
  // Timer_Lvl() must be a valid index into timerArr, as it is not checked here.
  ach.ManageAchiveBlock(ach.timeInGameBlock, timeInGame_Achive,
                        ach.timerArr[static_cast<size_t>(ach.Timer_Lvl())], 's');

  if (saveTimer <= 0) {
    // Reset before saving, so a failed save is tried again after a full period and not on every
    // tick.
    saveTimer = savePeriod;
    Guarded("local save", [&] { hub.save->SaveMn(); });
  }
  // Raised last, so listeners see this tick's income and time. Energy earned by listeners is
  // therefore not in a save made on the same tick.
  Guarded("timerMain_Event", [] { EventMaster::timerMain_Event.Raise(); });
}

// The countdown drops by t before each wait. From 30, the first tick sees 29 and the thirtieth
// sees 0 and saves. An inactive object ends the loop, and Start() is what launches it here, so the
// object should stay active during play.
Engine::Routine MnPr::AntimaterMinimg(float t) {
  if (!gameObject()->activeInHierarchy()) co_return;
  saveTimer -= t;
  co_await Engine::WaitForSecondsRealtime{t};
  for (;;) {
    TickOnce(t);
    if (!gameObject()->activeInHierarchy()) co_return;
    saveTimer -= t;
    co_await Engine::WaitForSecondsRealtime{t};
  }
}
