/*
 * Draws the energy shop's four rows and works out how many levels the energy buys in one go; it
 * spends nothing itself. While the panel is shown, a coroutine runs CheckAllButtonAfterUP, which
 * passes each row through CheckButtons, CheckMaxUpLvl and SearchMaxLvl. The count and price found
 * are left in the row's maxLvlToUp and maxLvlToUp_COST for a max purchase to use. AppointAllRows
 * separately writes effects, prices and levels, and also puts a row into its MAX state, which the
 * refresh then leaves alone.
 */
#include "Upgrade/UpManager.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"
#include "Upgrade/UpgradeBlock.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

const LargeNum kZero{0.0f, 0};

void SetText(Engine::Text* t, std::string_view s) {
  if (t) t->text = std::string(s);
}

void SetInteractable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

bool Interactable(const Engine::Button* b) { return b && b->interactable; }

// Levels come from saves and prestige arithmetic: anything outside the table is reported once
// per draw and drawn as nothing rather than read past the end.
bool LevelInTable(const std::vector<LargeNum>& table, int lvl, const char* what) {
  // The top level, size - 1, still counts as inside: its row is drawn with MAX instead of a price.
  if (!table.empty() && lvl >= 0 && lvl < static_cast<int>(table.size())) return true;
  Engine::Debug::LogError(std::string("UpManager: ") + what + " level " + std::to_string(lvl) +
                          " outside its table of " + std::to_string(table.size()));
  return false;
}

}  // namespace

// s[i] is the price of levels 0 to i together, so levels lvl to i cost s[i] - s[lvl - 1]. With
// sums 10, 30, 60, 100, level 1 and energy 45, buying up to index 2 costs 50, which is too much.
// The first mid is 2, again 50, while index 1 costs 20 and fits, so the result is 1 after one
// step.
UpManager::MaxSearch UpManager::SearchMaxLvl(const std::vector<LargeNum>& s, int lvl, LargeNum energy) {
  MaxSearch out;
  const int n = static_cast<int>(s.size());
  // At the top level, n - 1, nothing is left to sell; the result stays -1, which callers read as
  // below lvl.
  if (n < 2 || lvl < 0 || lvl > n - 2) return out;
  const LargeNum base = lvl > 0 ? s[static_cast<size_t>(lvl - 1)] : kZero;
  // The price of the levels lvl .. i; nothing for i below lvl.
  auto sumTo = [&](int i) -> LargeNum {
    // Zero here lets the search end at lvl - 1, meaning nothing bought, when even the level lvl
    // costs more than the energy.
    if (i < lvl) return kZero;
    if (i > n - 1) i = n - 1;
    return lvl > 0 ? s[static_cast<size_t>(i)] - base : s[static_cast<size_t>(i)];
  };

  // The last entry is never charged, so n - 2 is the last index that can be bought. Taking this
  // case first also means that hi below starts at an index the energy cannot reach.
  if (sumTo(n - 2) <= energy) {
    out.result = n - 2;
    out.all = true;
    return out;
  }
  int lo = lvl;
  int hi = n - 1;
  int mid = lo;
  for (int step = 0; step < maxSearchSteps; ++step) {
    ++out.steps;
    mid = lo + (hi - lo) / 2;
    const LargeNum t = sumTo(mid);
    if (energy > t) {
      if (energy < sumTo(mid + 1)) {
        out.result = mid;
        return out;
      }
      lo = mid;
    } else if (energy < t) {
      if (energy >= sumTo(mid - 1)) {
        out.result = mid - 1;
        return out;
      }
      hi = mid;
    }
    // Equal: the step passes and keeps this mid.
  }
  // An exact match ends here: neither bound moves any more, so mid stays on the sum that equals
  // the energy until the steps run out.
  out.result = mid;
  return out;
}

void UpManager::Start() { AppointAllRows(); }

void UpManager::OnEnable() {
  StartCoroutine(RefreshWhileShown());
  AppointAllRows();
}

Engine::Routine UpManager::RefreshWhileShown() {
  for (;;) {
    CheckAllButtonAfterUP();
    co_await Engine::WaitForSecondsRealtime{refreshPeriod};
    // Ends the loop at the first wake-up after the panel is hidden; OnEnable starts a new one.
    if (!gameObject()->activeInHierarchy()) co_return;
  }
}

void UpManager::CheckAllButtonAfterUP() {
  if (!LnObj::sin || !LnObj::sin->mnPr || !LnObj::sin->upgradeMoney) return;
  const MnPr& mn = *LnObj::sin->mnPr;
  const UpgradeMoney& up = *LnObj::sin->upgradeMoney;
  // The creation row takes its level from MnPr, while the other three keep theirs in UpgradeMoney.
  CheckButtons(up.thermoSintezCostArrayUP_Lv, mn.atomLvlNow, thermoSintezUpBL, up.thermoSintez_MAX_CostArrayUP_Lv);
  CheckButtons(up.createSpeedCostArrayUP_Lv, up.createSpeedUP_Lv, creaeTimeUpBL, up.createSpeed_MAX_CostArrayUP_Lv);
  CheckButtons(up.twoAtomsChanceCostArrayUP_Lv, up.twoAtomsChanceUP_Lv, twoAtomsUpBL,
               up.twoAtomsChance_MAX_CostArrayUP_Lv);
  CheckButtons(up.atomPlusOneLvlCostArrayUP_Lv, up.atomPlusOneLvlUP_Lv, plusAtomsUpBL,
               up.atomPlusOneLvl_MAX_CostArrayUP_Lv);

  if (All_up_Go) {
    // Buy-all belongs to later play: from the 51st level on.
    const bool show = mn.maxAtomsLVL > 50;
    All_up_Go->SetActive(show);
    if (show) {
      bool any = false;
      // Reads the button states that the four CheckButtons calls above have just set, so it must
      // stay after them. A missing row counts as off.
      for (const UpgradeBlock* row : {thermoSintezUpBL, creaeTimeUpBL, twoAtomsUpBL, plusAtomsUpBL})
        any = any || (row && Interactable(row->upgradeBttn));
      SetInteractable(upAll_Bttn, any);
    }
  }
  TXTForm::FormStr(scoreTXT, mn.enegry_scoreNow, 1e9);
}

void UpManager::CheckButtons(const std::vector<LargeNum>& costArray, int lvlNow, UpgradeBlock* row,
                             const std::vector<LargeNum>& maxCostArray) {
  const int n = static_cast<int>(costArray.size());
  // A row at the top is left untouched, otherwise this refresh would overwrite the MAX text and
  // the disabled buttons set by AppointPriceAndLevel.
  if (!row || lvlNow >= n - 1) return;
  if (lvlNow < 0) {
    Engine::Debug::LogError("UpManager: negative level " + std::to_string(lvlNow));
    return;
  }
  // LnObj::sin and mnPr are not tested here or in CheckMaxUpLvl; a direct caller must make sure of
  // both, as CheckAllButtonAfterUP does.
  const LargeNum energy = LnObj::sin->mnPr->enegry_scoreNow;
  if (energy >= costArray[static_cast<size_t>(lvlNow)]) {
    SetInteractable(row->upgradeBttn, true);
    CheckMaxUpLvl(maxCostArray, lvlNow, row);
  } else {
    SetInteractable(row->upgradeBttn, false);
    SetInteractable(row->maxUpgradeBttn, false);
    SetText(row->maxUpLvlTxt, "0");
    row->maxLvlToUp = 0;
    // No levels, no price: a max purchase made before the next refresh must spend nothing.
    row->maxLvlToUp_COST = kZero;
  }
}

void UpManager::CheckMaxUpLvl(const std::vector<LargeNum>& maxCostArray, int lvlnow, UpgradeBlock* row) {
  if (!row) return;
  const int n = static_cast<int>(maxCostArray.size());
  if (lvlnow < 0 || lvlnow > n - 2) return;
  const LargeNum energy = LnObj::sin->mnPr->enegry_scoreNow;
  const MaxSearch found = SearchMaxLvl(maxCostArray, lvlnow, energy);
  const LargeNum base = lvlnow > 0 ? maxCostArray[static_cast<size_t>(lvlnow - 1)] : kZero;
  if (found.result < lvlnow) {
    // The next price fits but the sums round just above it: nothing to buy in one go.
    row->maxLvlToUp = 0;
    row->maxLvlToUp_COST = kZero;
  } else {
    // Both ends are included: at level 1 a result of 2 means levels 1 and 2, so the count is 2.
    row->maxLvlToUp = found.result - lvlnow + 1;
    const LargeNum sum = maxCostArray[static_cast<size_t>(found.result)];
    // The same subtraction as in the search, so the price stored is the one that was compared with
    // the energy.
    row->maxLvlToUp_COST = lvlnow > 0 ? sum - base : sum;
  }
  SetInteractable(row->maxUpgradeBttn, row->maxLvlToUp > 0);
  SetText(row->maxUpLvlTxt, std::to_string(row->maxLvlToUp) + " UP");
}

// The price of the next level (or "MAX" with both buttons off at the top) and the level text.
void UpManager::AppointPriceAndLevel(const std::vector<LargeNum>& CostArray, int lvlUpNow, UpgradeBlock* row) {
  // Callers have already checked the level with LevelInTable, so a negative index cannot get here.
  const int top = static_cast<int>(CostArray.size()) - 1;
  if (lvlUpNow < top) {
    TXTForm::FormStr(row->costNowTxt, CostArray[static_cast<size_t>(lvlUpNow)]);
  } else {
    SetText(row->costNowTxt, "MAX");
    SetText(row->maxUpLvlTxt, "MAX");
    SetInteractable(row->upgradeBttn, false);
    SetInteractable(row->maxUpgradeBttn, false);
  }
  TXTForm::FormStringTwoValue(row->lvlNowTxt, top, lvlUpNow);
}

// The type of valueNow alone chooses between this overload and the next, and with it the number
// format. A level outside the table leaves the row's old texts standing.
void UpManager::AppointText(double valueNow, const std::vector<LargeNum>& CostArray, int lvlUpNow, UpgradeBlock* row,
                            std::string_view str) {
  if (!row || !LevelInTable(CostArray, lvlUpNow, "row")) return;
  TXTForm::FormStrFloat(row->valueTxt, valueNow, str);
  AppointPriceAndLevel(CostArray, lvlUpNow, row);
}

void UpManager::AppointText(int valueNow, const std::vector<LargeNum>& CostArray, int lvlUpNow, UpgradeBlock* row,
                            std::string_view str) {
  if (!row || !LevelInTable(CostArray, lvlUpNow, "row")) return;
  TXTForm::FormStr(row->valueTxt, valueNow, str);
  AppointPriceAndLevel(CostArray, lvlUpNow, row);
}

void UpManager::AppointText_AtomLvl(double valueNow, const std::vector<LargeNum>& CostArray, int lvlUpNow,
                                    UpgradeBlock* row) {
  if (!row || !LevelInTable(CostArray, lvlUpNow, "creation")) return;
  const int top = static_cast<int>(CostArray.size()) - 1;
  if (lvlUpNow < top) {
    TXTForm::FormStr(row->costNowTxt, CostArray[static_cast<size_t>(lvlUpNow)]);
  } else {
    SetText(row->costNowTxt, "MAX");
    SetText(row->maxUpLvlTxt, "MAX");
    SetInteractable(row->upgradeBttn, false);
    SetInteractable(row->maxUpgradeBttn, false);
  }
  TXTForm::FormStringTwoValue(row->valueTxt, 118.0, valueNow);
  if (mainAtomImg) {
    const DataBase* db = DataBase::instanse ? DataBase::instanse : (LnObj::sin ? LnObj::sin->dataBase : nullptr);
    // Integer division keeps one picture for each run of cyrcleLength levels. Past the last
    // picture the present sprite stays.
    const size_t cycle = static_cast<size_t>(lvlUpNow / DataBase::cyrcleLength);
    if (db && cycle < db->atomsColorSprt.size()) mainAtomImg->sprite = db->atomsColorSprt[cycle];
  }
}

void UpManager::AppointAllRows() {
  if (!LnObj::sin || !LnObj::sin->mnPr || !LnObj::sin->upgradeMoney) return;
  const MnPr& mn = *LnObj::sin->mnPr;
  const UpgradeMoney& up = *LnObj::sin->upgradeMoney;
  // Before the tables exist (the panel drawn ahead of the start-up) there is nothing to show.
  if (up.createSpeedCostArrayUP_Lv.empty()) return;
  AppointText(static_cast<double>(mn.timeToCreate), up.createSpeedCostArrayUP_Lv, up.createSpeedUP_Lv,
              creaeTimeUpBL, " sec");
  // Levels count from 0, so level 0 asks NumAtom for 1.
  AppointText_AtomLvl(Calc::NumAtom(mn.atomLvlNow + 1), up.thermoSintezCostArrayUP_Lv, mn.atomLvlNow,
                      thermoSintezUpBL);
  AppointText(mn.chanceTwoCreate, up.twoAtomsChanceCostArrayUP_Lv, up.twoAtomsChanceUP_Lv, twoAtomsUpBL, "%");
  AppointText(mn.chanceCreatLvlPlusAtom, up.atomPlusOneLvlCostArrayUP_Lv, up.atomPlusOneLvlUP_Lv, plusAtomsUpBL,
              "%");
}
