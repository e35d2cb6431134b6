/*
 * Sells the five antimatter upgrades and keeps their levels, price tables and current offers.
 * StartBlock sets the constants and builds the tables, so it must run before any pricing.
 * CalcAllCost then fills a count and a price for each line according to the panel's quantity
 * option. An Upgrade method passes its pair to Buy, derives the effect from the new level and ends
 * in AfterPurchase, which reprices, redraws and tests the marker again. The boost has no table:
 * its prices grow linearly and are summed by formula, while the other four lines subtract running
 * sums.
 */
#include "Upgrade/UpgForAntimater.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Atoms/AllSlots.h"
#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Upgrade/UpManagAntimat.h"

namespace {

// c receives the price of each single level and s the running sums, so s[i] covers levels 0 to i.
// The ten-level and maximum offers depend on that meaning of s.
void Build(std::vector<float>& c, std::vector<float>& s, int n, float first, int step) {
  c.assign(static_cast<size_t>(n), 0.0f);
  s.assign(static_cast<size_t>(n), 0.0f);
  Calc::ArrayCalculate(std::span<float>(c), first, step, 0, std::span<float>(s));
}

// The last entry of a table line is never charged: that index is its top level.
int TopOf(const std::vector<float>& table) { return static_cast<int>(table.size()) - 1; }

bool ValidIndex(const std::vector<float>& table, int i) { return i >= 0 && static_cast<size_t>(i) < table.size(); }

bool TableAffordable(const std::vector<float>& c, int lvl, int top, float antimatter) {
  return lvl < top && ValidIndex(c, lvl) && antimatter >= c[static_cast<size_t>(lvl)];
}

// Without the hub or the resource state the balance is 0, so a positive price fails in Buy before
// LnObj::sin is dereferenced.
float Antimatter() { return LnObj::sin && LnObj::sin->mnPr ? LnObj::sin->mnPr->antimatterScore : 0.0f; }

// One level of a table line: its price while the level is inside the table.
void OneUp(const std::vector<float>& c, int lvl, int top, int& count, float& cost) {
  count = lvl < top ? 1 : 0;
  // Merge plus at level 200 has no entry left, so its cost keeps the earlier value; the count of 0
  // is what stops a sale.
  if (ValidIndex(c, lvl)) cost = c[static_cast<size_t>(lvl)];
}

}  // namespace

void UpgForAntimater::StartBlock() {
  if (!Engine::PlayerPrefs::HasKey("SVM")) {
    antimeterBoostUP_Lv = 0;
    mergeAtomPlusUPNew_Lv = 0;
    morePreatigeUP_Lv = 0;
    weightPerstigeUP_Lv = 0;
  }
  // The offline level hangs on a key of its own, so it can be reset while the other four are kept,
  // or the reverse.
  if (!Engine::PlayerPrefs::HasKey("SMP")) offlineUP_Lv = 0;

  antimatterBust_maxLvl = 2500;
  antimeterBoost_firstPrice = 15;
  antimeterBoost_Increase = 0.1f;
  mergeAtomPlus_firstPrice = 21;
  mergeAtomPlus_coef = 21;
  mergeAtomPlus_Increase = 0.25f;
  mergeAtomPlus_MaxLvl = 200;
  morePreatige_firstPrice = 200;
  morePreatige_coef = 34;
  morePreatige_Increase = 50;
  weightPerstige_firstPrice = 150;
  weightPerstige_coef = 44;
  weightPerstige_Increase = 1;
  offline_firstPrice = 50;
  offline_coef = 25;
  offlineIncrease_coef = 30;

  // The tables are built from the constants above, so these calls must stay after them.
  Build(mergeAtomPlusUP_Array, mergeAtomArrayUP_Lv_MAX, mergeAtomPlusLength, static_cast<float>(mergeAtomPlus_firstPrice),
        mergeAtomPlus_coef);
  Build(morePreatigeArrayUP_Lv, morePreatigeArrayUP_Lv_MAX, morePreatigeLength, morePreatige_firstPrice,
        morePreatige_coef);
  Build(weightPerstigeCostArrayUP_Lv, weightPerstigeCostArrayUP_Lv_MAX, weightPerstigeLength,
        weightPerstige_firstPrice, weightPerstige_coef);
  Build(offlineCostArrayUP_Lv, offline_MAX_CostArrayUP_Lv, offlineLength, offline_firstPrice, offline_coef);
}

void UpgForAntimater::Start() {
  // The marker compares the boost and merge prices through their stored costs, so both are filled
  // before it is tested. The other two lines are looked up in their tables.
  AntimaterUpgradeCost();
  if (mergeAtomPlusUPNew_Lv < mergeAtomPlus_MaxLvl && ValidIndex(mergeAtomPlusUP_Array, mergeAtomPlusUPNew_Lv))
    costUp_mergeAtom = mergeAtomPlusUP_Array[static_cast<size_t>(mergeAtomPlusUPNew_Lv)];
  // A value that is not positive forces the full test even if the marker is already lit.
  CheckMoneyToUpgrade(-1);
}

// ---- prices --------------------------------------------------------------------------------

void UpgForAntimater::CalcAllCost() {
  // Anything other than 1 or 2 is priced as a single level. The results go stale when the option,
  // a level or, for the maximum, the balance changes, so this has to run again after each.
  switch (UpManagAntimat::upQuaOption) {
    case 1:
      CalcCostTenUps();
      break;
    case 2:
      CalcMax_Lvl_Cost_All();
      break;
    default:
      CalcCostOneUps();
      break;
  }
}

void UpgForAntimater::CalcCostOneUps() {
  lvltoUP_antimater = antimeterBoostUP_Lv < antimatterBust_maxLvl ? 1 : 0;
  AntimaterUpgradeCost();
  OneUp(mergeAtomPlusUP_Array, mergeAtomPlusUPNew_Lv, mergeAtomPlus_MaxLvl, lvltoUP_mergeAtom, costUp_mergeAtom);
  OneUp(morePreatigeArrayUP_Lv, morePreatigeUP_Lv, TopOf(morePreatigeArrayUP_Lv), lvltoUP_morePreatige,
        costUp_morePreatige);
  OneUp(weightPerstigeCostArrayUP_Lv, weightPerstigeUP_Lv, TopOf(weightPerstigeCostArrayUP_Lv),
        lvltoUP_weightPerstigeUP, costUp_weightPerstigeUP);
  OneUp(offlineCostArrayUP_Lv, offlineUP_Lv, TopOf(offlineCostArrayUP_Lv), lvltoUP_offline, costUp_offline);
}

void UpgForAntimater::CalcCostTenUps() {
  // The count comes first because the price is worked out for that many levels, which near the top
  // may be fewer than ten.
  lvltoUP_antimater = CheckMaxLvl_10(antimeterBoostUP_Lv, antimatterBust_maxLvl);
  costUp_antimater =
      static_cast<float>(Cost10Lvl(antimeterBoost_firstPrice, antimeterBoostUP_Lv, lvltoUP_antimater));

  auto ten = [this](const std::vector<float>& sums, int lvl, int top, int& count, float& cost) {
    count = CheckMaxLvl_10(lvl, top);
    cost = Cost10ArrLvl(sums, lvl, count);
  };
  ten(mergeAtomArrayUP_Lv_MAX, mergeAtomPlusUPNew_Lv, mergeAtomPlus_MaxLvl, lvltoUP_mergeAtom, costUp_mergeAtom);
  ten(morePreatigeArrayUP_Lv_MAX, morePreatigeUP_Lv, TopOf(morePreatigeArrayUP_Lv), lvltoUP_morePreatige,
      costUp_morePreatige);
  ten(weightPerstigeCostArrayUP_Lv_MAX, weightPerstigeUP_Lv, TopOf(weightPerstigeCostArrayUP_Lv),
      lvltoUP_weightPerstigeUP, costUp_weightPerstigeUP);
  ten(offline_MAX_CostArrayUP_Lv, offlineUP_Lv, TopOf(offlineCostArrayUP_Lv), lvltoUP_offline, costUp_offline);
}

void UpgForAntimater::CalcMax_Lvl_Cost_All() {
  Cost_Lvl_Max(lvltoUP_antimater, costUp_antimater, static_cast<float>(antimeterBoost_firstPrice),
               antimeterBoostUP_Lv, antimatterBust_maxLvl);
  // Every one of merge plus's 200 entries is charged, so its search may reach level 200.
  Cost_Lvl_Arr_Max(lvltoUP_mergeAtom, costUp_mergeAtom, mergeAtomPlusUPNew_Lv, mergeAtomArrayUP_Lv_MAX,
                   mergeAtomPlus_MaxLvl);
  Cost_Lvl_Arr_Max(lvltoUP_morePreatige, costUp_morePreatige, morePreatigeUP_Lv, morePreatigeArrayUP_Lv_MAX);
  Cost_Lvl_Arr_Max(lvltoUP_weightPerstigeUP, costUp_weightPerstigeUP, weightPerstigeUP_Lv,
                   weightPerstigeCostArrayUP_Lv_MAX);
  Cost_Lvl_Arr_Max(lvltoUP_offline, costUp_offline, offlineUP_Lv, offline_MAX_CostArrayUP_Lv);
}

// Going from level k - 1 to k costs k times firstPrise, so a span of levels is a difference of
// triangular numbers. With firstPrise 15, level 2 and 200 antimatter, reaching level 5 costs 225 -
// 45 = 180 and level 6 costs 270, so the offer is 3 levels for 180.
void UpgForAntimater::Cost_Lvl_Max(int& find_lvl, float& cost, float firstPrise, int lvlNow, int lvlMax) {
  find_lvl = 0;
  cost = 0;
  if (lvlNow < 0) {
    Engine::Debug::LogError("UpgForAntimater: negative boost level " + std::to_string(lvlNow));
    return;
  }
  if (lvlNow >= lvlMax) return;
  const float a = Antimatter();

  const float next = static_cast<float>(lvlNow + 1) * firstPrise;
  // One level is offered even when the balance is too small, so the row still has a price to show.
  // A count of 1 therefore does not mean affordable; Buy compares the price again.
  if (a <= next) {
    find_lvl = 1;
    cost = next;
    return;
  }
  // F(m): the price of raising the boost from lvlNow to level m.
  const float base = static_cast<float>(lvlNow * (lvlNow + 1)) * firstPrise / 2.0f;
  // One of m and m + 1 is even, so the integer halving loses nothing.
  auto reach = [&](int m) { return static_cast<float>(m * (m + 1) / 2) * firstPrise - base; };
  const float all = reach(lvlMax);
  if (a >= all) {
    find_lvl = lvlMax - lvlNow;
    cost = all;
    return;
  }

  int lo = lvlNow;
  int hi = lvlMax;
  int mid = lo;
  int result = -1;
  for (int step = 0; step < maxSearchSteps && result < 0; ++step) {
    mid = lo + (hi - lo) / 2;
    const float f = reach(mid);
    if (a > f) {
      lo = mid;
    } else if (a < f) {
      hi = mid;
      // mid is too dear; if the level just below it fits, that one is the answer.
      if (reach(mid - 1) <= a) result = mid - 1;
    }
  }
  // Left for two cases: an exact match, where no bound moves, and a balance that falls short of
  // the top level alone, where mid settles on lvlMax - 1.
  if (result < 0) result = mid;
  find_lvl = result - lvlNow;
  cost = reach(result);
  // The sums of the closed form round apart from the single price: the next level, which was
  // found affordable, is what the row offers then.
  if (find_lvl <= 0) {
    find_lvl = 1;
    cost = next;
  }
}

void UpgForAntimater::Cost_Lvl_Arr_Max(int& find_lvl, float& cost, int lvlNow, const std::vector<float>& costMax) {
  // Passing the last index as the top keeps the final entry from being charged.
  Cost_Lvl_Arr_Max(find_lvl, cost, lvlNow, costMax, TopOf(costMax));
}

void UpgForAntimater::Cost_Lvl_Arr_Max(int& find_lvl, float& cost, int lvlNow, const std::vector<float>& costMax,
                                       int lvlTop) {
  find_lvl = 0;
  cost = 0;
  const int m = static_cast<int>(costMax.size());
  // lvlTop may equal the table size but not pass it, since the last index bought is lvlTop - 1.
  lvlTop = std::min(lvlTop, m);
  if (lvlNow < 0) {
    Engine::Debug::LogError("UpgForAntimater: negative level " + std::to_string(lvlNow));
    return;
  }
  if (lvlNow >= lvlTop) return;
  const float a = Antimatter();
  const float base = lvlNow > 0 ? costMax[static_cast<size_t>(lvlNow - 1)] : 0.0f;
  // The price of the levels lvlNow .. i; past the table nothing is for sale.
  auto upTo = [&](int i) {
    // Lets the test of mid + 1 work at the end of the table: for merge plus at mid 199, entry 200
    // reads as out of reach and the search stops there.
    if (i >= m) return std::numeric_limits<float>::infinity();
    if (i < 0) return 0.0f;
    return costMax[static_cast<size_t>(i)] - base;
  };

  const float next = upTo(lvlNow);
  if (a < next) {
    find_lvl = 1;
    cost = next;
    return;
  }

  int lo = lvlNow;
  int hi = lvlTop;
  int mid = lo;
  int result = -1;
  // With sums 10, 30, 60, 100, level 1 and 55 antimatter, the bounds are 1 and 3. mid 2 costs 60 -
  // 10 = 50, which fits, and index 3 costs 90, which does not, so the result is 2: two levels for
  // 50.
  for (int step = 0; step < maxSearchSteps && result < 0; ++step) {
    mid = lo + (hi - lo) / 2;
    const float t = upTo(mid);
    if (a > t) {
      if (a < upTo(mid + 1))
        result = mid;
      else
        lo = mid;
    } else if (a < t) {
      hi = mid;
      if (a >= upTo(mid - 1)) result = mid - 1;
    }
  }
  // An exact match stays on its own mid, and a balance that covers every level closes in on lvlTop
  // - 1.
  if (result < 0) result = mid;
  // The next level was found affordable above, so at least that one is kept even if the search
  // ended below it.
  result = std::clamp(result, lvlNow, lvlTop - 1);
  // The result is the index of the last entry bought, hence the + 1; in Cost_Lvl_Max it is the
  // level reached, so nothing is added there.
  find_lvl = result - lvlNow + 1;
  cost = lvlNow > 0 ? costMax[static_cast<size_t>(result)] - base : costMax[static_cast<size_t>(result)];
}

float UpgForAntimater::Cost10ArrLvl(const std::vector<float>& cost, int lvlNow, int lvlMax) const {
  if (lvlMax <= 0) return 0.0f;
  // lvlMax is a number of levels here, not a top level. Ten levels from level 5 end at index 14,
  // and the price is sums[14] - sums[4].
  const int last = lvlMax + lvlNow - 1;
  if (lvlNow < 0 || !ValidIndex(cost, last)) {
    Engine::Debug::LogError("UpgForAntimater: " + std::to_string(lvlMax) + " levels from " + std::to_string(lvlNow) +
                            " pass a table of " + std::to_string(cost.size()));
    return 0.0f;
  }
  if (lvlNow == 0) return cost[static_cast<size_t>(last)];
  return cost[static_cast<size_t>(last)] - cost[static_cast<size_t>(lvlNow - 1)];
}

int UpgForAntimater::CheckMaxLvl_10(int lvlNow, int maxLvl) {
  if (lvlNow >= maxLvl) return 0;
  // At level 2495 of 2500 this gives 5.
  return std::min(10, maxLvl - lvlNow);
}

int UpgForAntimater::Cost10Lvl(int firstPrise, int lvlNow, int lvlToUps) {
  // The sum of an arithmetic series: 3 levels from level 2 at 15 give 15 x 3 x 8 / 2 = 180, the
  // same as in Cost_Lvl_Max. lvlToUps and the bracket differ in parity, so the division is exact.
  return firstPrise * lvlToUps * (lvlToUps + 2 * lvlNow + 1) / 2;
}

int UpgForAntimater::CalcCost(int lvl, int /*cost*/) { return lvl * (lvl + 1) / 2; }

void UpgForAntimater::AntimaterUpgradeCost() {
  // The next level costs its own number times the first price: 15 from level 0, 45 from level 2.
  costUp_antimater = static_cast<float>(antimeterBoost_firstPrice * (antimeterBoostUP_Lv + 1));
}

// ---- buying --------------------------------------------------------------------------------

bool UpgForAntimater::Buy(int& lvl, int top, int count, float price) {
  // At the top the count is 0 and the button is off; a count worked out before the level
  // changed may reach past it. Neither may take antimatter for nothing.
  if (count <= 0 || lvl < 0 || lvl + count > top) return false;
  // The negated comparison also refuses a price that is NaN, which a plain less-than would let
  // through.
  if (!(Antimatter() >= price)) {
    FieldSound::Play("noresourse");
    return false;
  }
  FieldSound::Play("upparams");
  // lvl refers to the caller's member and is raised before the antimatter is taken, so whatever
  // reacts to the new balance already sees the new level.
  lvl += count;
  LnObj::sin->Antimater_Inc(-price);
  return true;
}

void UpgForAntimater::AfterPurchase(int row) {
  CalcAllCost();
  if (upManager) {
    // The buttons come first because that call reprices, and the text of the bought row then shows
    // the new offer.
    upManager->CheckAllButonsBeforeUp();
    upManager->AppointAllText(row);
  }
  // The marker was tested against the prices before the purchase; look again with the new ones.
  CheckMoneyToUpgrade(0);
}

void UpgForAntimater::UpgradeAnimater_Bust() {
  if (!Buy(antimeterBoostUP_Lv, antimatterBust_maxLvl, lvltoUP_antimater, costUp_antimater)) return;
  LnObj& hub = *LnObj::sin;
  AntimaterUpgradeCost();
  // Worked out from the whole level rather than added to the old value, so it cannot drift: level
  // 25 gives 0.1 x 25 + 1 = 3.5.
  hub.mnPr->bustForAntimaterUps = antimeterBoost_Increase * static_cast<float>(antimeterBoostUP_Lv) + 1.0f;
  // The profit of the atoms in the slots has to be set again for the new multiplier to reach them.
  if (hub.allSlots) Calc::AppointNewProfit_Atoms(hub.allSlots->atoms);
  AfterPurchase(1);
}

void UpgForAntimater::UpgradeAntiMergePlus() {
  if (!Buy(mergeAtomPlusUPNew_Lv, mergeAtomPlus_MaxLvl, lvltoUP_mergeAtom, costUp_mergeAtom)) return;
  // Level 200, the top, gives 0.25 x 200 = 50.
  LnObj::sin->mnPr->chanceMergeLvlPlus = mergeAtomPlus_Increase * static_cast<float>(mergeAtomPlusUPNew_Lv);
  AfterPurchase(2);
}

void UpgForAntimater::UpgradeAntiPrestigeIncrease() {
  if (!Buy(morePreatigeUP_Lv, TopOf(morePreatigeArrayUP_Lv), lvltoUP_morePreatige, costUp_morePreatige)) return;
  LnObj& hub = *LnObj::sin;
  // Stored before the neutrino bonus is refreshed. Level 3 gives 150.
  hub.mnPr->prestigeIncrease = morePreatige_Increase * morePreatigeUP_Lv;
  hub.TotatNeitrino_MultiplierBonus();
  AfterPurchase(3);
}

void UpgForAntimater::UpgradeAntiWeightPrestige() {
  if (!Buy(weightPerstigeUP_Lv, TopOf(weightPerstigeCostArrayUP_Lv), lvltoUP_weightPerstigeUP,
           costUp_weightPerstigeUP))
    return;
  // No effect value is stored here; the hub is asked to work out the neutrino power once Buy has
  // raised the level.
  LnObj::sin->TotatNeitrinoPower();
  AfterPurchase(4);
}

void UpgForAntimater::UpgradeOfflineTime() {
  if (!Buy(offlineUP_Lv, TopOf(offlineCostArrayUP_Lv), lvltoUP_offline, costUp_offline)) return;
  // Level 0 stands for 30 minutes, and each level adds 30 more: level 2 gives 90.
  LnObj::sin->mnPr->offlineTime = offlineUP_Lv * offlineIncrease_coef + 30;
  AfterPurchase(5);
}

// ---- the marker and resets -----------------------------------------------------------------

void UpgForAntimater::CheckMoneyToUpgrade(float sum) {
  if (!beacon) return;
  // A gain cannot make an affordable upgrade unaffordable, so a marker already lit needs no new
  // test. After spending, callers pass 0 to get past this line.
  if (sum > 0 && beacon->activeSelf()) return;
  const float a = Antimatter();
  // The offline line never lights the marker.
  const bool any = (mergeAtomPlusUPNew_Lv < mergeAtomPlus_MaxLvl && costUp_mergeAtom <= a) ||
                   (antimeterBoostUP_Lv < antimatterBust_maxLvl && a >= costUp_antimater) ||
                   TableAffordable(morePreatigeArrayUP_Lv, morePreatigeUP_Lv, morePreatigeLength - 1, a) ||
                   TableAffordable(weightPerstigeCostArrayUP_Lv, weightPerstigeUP_Lv, weightPerstigeLength - 1, a);
  beacon->SetActive(any);
}

void UpgForAntimater::ResetGame() {
  // Clears levels and offers only; the effect values in MnPr are not written here.
  antimeterBoostUP_Lv = 0;
  mergeAtomPlusUPNew_Lv = 0;
  morePreatigeUP_Lv = 0;
  weightPerstigeUP_Lv = 0;
  offlineUP_Lv = 0;
  // Counts and prices of the old levels must not be bought at the new ones.
  CalcAllCost();
  if (beacon) beacon->SetActive(false);
}

void UpgForAntimater::ResetGame_ApointText() {
  if (beacon) beacon->SetActive(false);
  // Must precede the redraw, because AppointAllText shows the stored counts and prices without
  // working them out.
  CalcAllCost();
  if (upManager) upManager->AppointAllText(0);
}
