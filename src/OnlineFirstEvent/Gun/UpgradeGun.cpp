/*
 * Prices and sells the six upgrade lines of the event's gun. StartBlock fills the constants,
 * passes the gun its values for the current levels and prices the lines; from then on the
 * Base_Calc methods re-price through PriceLine and hand the result to the panel's rows. The
 * offered count and its two prices stay in fields, and the buy buttons spend those stored figures
 * through BuyForMev or BuyForQuants, which call the matching raise method. The buy mode lives in
 * the statics qua_Lvl_Up and option_Up, so a change of mode needs a re-price before the next
 * purchase.
 */
#include "OnlineFirstEvent/Gun/UpgradeGun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Audio_Particles/SoundsManager.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGunPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Visual/UpGunBlockVis.h"

namespace {
MnPr_OnlineFirst* Manager() { return LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr; }

// The buy mode that takes as many levels as the MeV on hand pays for.
constexpr int32_t kMaxMode = 3;
// Halvings of the max mode's search: ranges of 20000 levels settle within 15.
constexpr int kMaxHalvings = 25;

// A power of a single-precision factor, rounded to single precision.
float PowF(float c, double k) { return static_cast<float>(std::pow(static_cast<double>(c), k)); }

// The MeV price of the next level: the factor to the power of the levels on the price curve.
float OneLevel(int32_t startCost, float coef, int32_t bought, int32_t byQuants) {
  // Levels bought with quants do not push the MeV price up: 10 bought, 4 of them with quants,
  // gives exponent 6, and the gun line then asks 5 * 1.004^6, about 5.12. The floor at 0 matters
  // after a prestige, when a gun cut to level 20 with 20 quant levels counts only 19 as bought.
  const int32_t e = std::max(0, bought - byQuants);
  return PowF(coef, static_cast<double>(e)) * static_cast<float>(startCost);
}

// A level as a float, with one added, without overflowing the integer.
float LevelPlusOne(int32_t level) { return static_cast<float>(level) + 1.0f; }
}  // namespace

// The max mode's offer depends on the MeV on hand, so the lines are re-priced whenever this event
// fires.
void UpgradeGun::Start() { EventMaster::mevchange_Event.Add(this, &UpgradeGun::Change_All_Blocks); }

void UpgradeGun::StartBlock() {
  MnPr_OnlineFirst* m = Manager();
  // A gun or cell block that is already set is kept; the manager only fills in what is null.
  if (!gun && m) gun = m->gun;
  if (!blockCells && m) blockCells = m->blockCells;
  qua_Lvl_Up = 1;
  // The fields start with zero tops and factors of 1, which the pricing formulas cannot divide by,
  // so these constants have to be set before the first Base_Calc call.
  gun_lvl_maxLvl = 20000; gun_lvl_startCost = 5; gun_lvl_coeficent = 1.004f; gun_lvl_coeficent_quants = 2;
  crit_Chance_maxLvl = 2000; crit_Chance_startCost = 35; crit_Chance_coeficent = 1.02f;
  crit_Chance_coeficent_quants = 8; crit_Chance_changeToLvl = 0.0002f;
  crit_Power_maxLvl = 300; crit_Power_startCost = 100; crit_Power_coeficent = 1.127f;
  crit_Power_coeficent_quants = 12; crit_Power_changeToLvl = 0.2f;
  doubleHit_maxLvl = 150; doubleHit_startCost = 150; doubleHit_coeficent = 1.123f;
  doubleHit_coeficent_quants = 12; doubleHit_changeToLvl = 0.0051f;
  accuracy_maxLvl = 50; accuracy_startCost = 5; accuracy_coeficent = 1.225f;
  accuracy_coeficent_quants = 15; accuracy_changeToLvl = 0.01f;
  destroy_maxLvl = 60; destroy_startCost = 7; destroy_coeficent = 1.135f;
  destroy_coeficent_quants = 15; destroy_changeToLvl = 0.0025f;
  Base_Calc_Gun_LVL();
  // The gun gets its value before the line is priced, because the row shows the value read back
  // from the gun. Crit chance and double hit count from level + 1, so level 0 already passes
  // 0.0002 here, while accuracy and destroy pass 0 at level 0.
  if (gun) gun->UpCritChance(crit_Chance_changeToLvl * LevelPlusOne(crit_Chance_CurrentLVL));
  Base_Calc_Crit_Chance();
  if (gun) gun->UpCritPower();
  Base_Calc_Crit_Power();
  if (gun) gun->UpDoubleHit(doubleHit_changeToLvl * LevelPlusOne(doubleHit_CurrentLVL));
  Base_Calc_DoubleHit();
  if (gun) gun->UpAccuracy(accuracy_changeToLvl * static_cast<float>(accuracy_CurrentLVL));
  Base_Calc_Accuracy();
  if (gun) gun->UpDestroy(destroy_changeToLvl * static_cast<float>(destroy_CurrentLVL));
  Base_Calc_Destroy();
  // Comes last: the panel checks its quant buttons against the prices stored above.
  if (upPanel) upPanel->StartBlock();
}

void UpgradeGun::Change_All_Blocks() {
  // With the event screen closed the stored offers and prices stay as they were.
  if (!DataBaseOnlineFirst::locationOpen) return;
  Base_Calc_Gun_LVL();
  Base_Calc_Crit_Chance();
  Base_Calc_Crit_Power();
  Base_Calc_DoubleHit();
  Base_Calc_Accuracy();
  Base_Calc_Destroy();
}

// ---- pricing ----------------------------------------------------------------------------------

double UpgradeGun::CalcCost(int startCost, float coef, int lvlNow, int quaLvlUp, int lvlUpToQaunts) {
  const float p1 = OneLevel(startCost, coef, lvlNow, lvlUpToQaunts);
  // One level needs no sum, so its price is exactly the single-precision one that the max mode
  // also compares with.
  if (quaLvlUp == 1) return static_cast<double>(p1);
  const float cn = PowF(coef, static_cast<double>(quaLvlUp));
  const float oneMinusC = 1.0f - coef;
  return (1.0 - static_cast<double>(cn)) * static_cast<double>(p1) / static_cast<double>(oneMinusC);
}

// Quant prices are linear: the price per level does not grow with the level.
int UpgradeGun::CalcCost_Quant(int startCost, int quaLvlUp) { return startCost * quaLvlUp; }

// Cuts the wanted count to what is left: level 45 of 50 with 10 wanted gives 5. The max mode wants
// 20000, no less than the highest top, so there the result is the whole remainder. The sum is made
// in 64 bits so that a huge level cannot overflow it.
int UpgradeGun::LvlToRealValue(int lvlNow, int lvlMax, int quaLvl) {
  // A level past the top (an old save) offers nothing rather than a negative count.
  if (static_cast<int64_t>(lvlNow) + quaLvl > lvlMax) return std::max(0, lvlMax - lvlNow);
  return quaLvl;
}

// A length of 0 gives 0, and the price of levels P to P + n is the difference of two such sums. As
// in CalcCost, the factor must not be 1.
double UpgradeGun::GeometricSum(float startValue, float coef, int progressiaLenght) {
  const float oneMinusC = 1.0f - coef;
  return static_cast<double>(startValue) *
         (1.0 - std::pow(static_cast<double>(coef), static_cast<double>(progressiaLenght))) /
         static_cast<double>(oneMinusC);
}

void UpgradeGun::CalcCostAndMaxLvl(int lvlNow, int lvlMax, double& cost, int& count, float firstPrise, float coef,
                                   int lvlUpToQaunts) {
  // Nothing left below the top (the gun counts its level from 1, so it reaches the top one
  // bought level early): nothing offered.
  if (lvlNow >= lvlMax || count <= 0) {
    cost = 0.0;
    count = 0;
    return;
  }
  // P is the position on the MeV curve, the bought levels less those paid in quants. The clamp
  // keeps it from going negative and needs lvlNow to be at least 0.
  const int32_t q = std::clamp(lvlUpToQaunts, 0, lvlNow);
  const int32_t P = lvlNow - q;
  const double mev = MnPr_OnlineFirst::score_Mev;
  const float p1 = PowF(coef, static_cast<double>(P)) * firstPrise;
  // With too little MeV for more than one level, one is still offered so that the row has a price
  // to show; BuyForMev refuses it until the MeV is there.
  if (mev <= static_cast<double>(p1)) {
    count = 1;
    cost = static_cast<double>(p1);
    return;
  }
  const int32_t left = count;
  const double sP = GeometricSum(firstPrise, coef, P);
  const double all = GeometricSum(firstPrise, coef, P + left) - sP;
  // The MeV covers the whole remainder, so count keeps the value it came in with.
  if (mev >= all) {
    cost = all;
    return;
  }
  // Binary search for the position whose sum is still affordable while the next one is not.
  // Accuracy from zero with 12 MeV tries 25, 12, 6, 3, 1 and 2, and stops there: two levels cost
  // 11.125 and three about 18.63.
  int32_t lo = P;
  int32_t hi = lvlMax - q;
  int32_t mid = lo;
  for (int i = 0; i < kMaxHalvings; ++i) {
    mid = lo + (hi - lo) / 2;
    if (mev >= GeometricSum(firstPrise, coef, mid) - sP) {
      if (mev < GeometricSum(firstPrise, coef, mid + 1) - sP) break;
      lo = mid;
    } else {
      hi = mid;
    }
  }
  // For the gun line hi lies one past the last level on offer, since its bought count trails the
  // shown level by one; the minimum keeps the offer within the levels left.
  const int32_t n = std::min(mid - P, left);
  // The single-precision price of one level can lie a hair below the curve's: still one level.
  if (n <= 0) {
    count = 1;
    cost = static_cast<double>(p1);
    return;
  }
  // The cost is summed again for the final count, so the price always belongs to the levels
  // offered.
  count = n;
  cost = GeometricSum(firstPrise, coef, P + n) - sP;
}

// lvlShown decides how many levels fit below the top, while bought sets the place on the price
// curve; only the gun line passes different values for them. The results go into the line's fields
// through the references, where the buy methods pick them up.
void UpgradeGun::PriceLine(int lvlShown, int bought, int maxLvl, int startCost, float coef, int byQuants,
                           int quantsPerLvl, int& quaToUp, double& costNow, int& costNow_Quants) {
  int n = LvlToRealValue(lvlShown, maxLvl, qua_Lvl_Up);
  if (option_Up == kMaxMode) {
    CalcCostAndMaxLvl(bought, maxLvl, costNow, n, static_cast<float>(startCost), coef, byQuants);
  } else {
    costNow = CalcCost(startCost, coef, bought, n, byQuants);
  }
  quaToUp = n;
  // Uses the final count, so in the max mode the quant price also follows the number of levels the
  // MeV can pay for.
  costNow_Quants = CalcCost_Quant(quantsPerLvl, n);
}

void UpgradeGun::Base_Calc_Gun_LVL() {
  // The gun holds its own level, starting at 1, so the bought count is one less. Without a gun the
  // line is priced as for level 1.
  const int32_t lvl = gun ? gun->lvl_gun : 1;
  PriceLine(lvl, lvl - 1, gun_lvl_maxLvl, gun_lvl_startCost, gun_lvl_coeficent, gun_lvl_UPBYTOQAUNTS,
            gun_lvl_coeficent_quants, gun_lvl_quaToUp, gun_lvl_costNow, gun_lvl_costNow_Quants);
  if (upPanel && upPanel->gunLvl_BL) {
    // The level after the purchase is added in 64 bits and capped, so it cannot wrap to a negative
    // number.
    const int32_t after = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(lvl) + gun_lvl_quaToUp, INT32_MAX));
    upPanel->gunLvl_BL->StartAppoints1(lvl, gun_lvl_maxLvl, lvl, after, gun_lvl_quaToUp, gun_lvl_costNow,
                                       gun_lvl_costNow_Quants);
  }
}

void UpgradeGun::Base_Calc_Crit_Chance() {
  PriceLine(crit_Chance_CurrentLVL, crit_Chance_CurrentLVL, crit_Chance_maxLvl, crit_Chance_startCost,
            crit_Chance_coeficent, crit_Chance_UPBYTOQAUNTS, crit_Chance_coeficent_quants, crit_Chance_quaToUp,
            crit_Chance_costNow, crit_Chance_costNow_Quants);
  // The fields above are priced even when there is no row to show them, as buying reads them
  // directly.
  if (gun && upPanel && upPanel->crit_Chance_BL) {
    const float now = gun->crit_chance;
    upPanel->crit_Chance_BL->StartAppoints2(crit_Chance_CurrentLVL, crit_Chance_maxLvl, now,
                                            now + crit_Chance_changeToLvl * static_cast<float>(crit_Chance_quaToUp),
                                            crit_Chance_quaToUp, crit_Chance_costNow, crit_Chance_costNow_Quants);
  }
}

void UpgradeGun::Base_Calc_Crit_Power() {
  PriceLine(crit_Power_CurrentLVL, crit_Power_CurrentLVL, crit_Power_maxLvl, crit_Power_startCost,
            crit_Power_coeficent, crit_Power_UPBYTOQAUNTS, crit_Power_coeficent_quants, crit_Power_quaToUp,
            crit_Power_costNow, crit_Power_costNow_Quants);
  if (upPanel && upPanel->crit_Power_BL) {
    // The level's own value, without the bullet's factor.
    const float now = crit_Power_changeToLvl * static_cast<float>(crit_Power_CurrentLVL) + 1.0f;
    upPanel->crit_Power_BL->StartAppoints3(crit_Power_CurrentLVL, crit_Power_maxLvl, now,
                                           now + crit_Power_changeToLvl * static_cast<float>(crit_Power_quaToUp),
                                           crit_Power_quaToUp, crit_Power_costNow, crit_Power_costNow_Quants);
  }
}

void UpgradeGun::Base_Calc_DoubleHit() {
  PriceLine(doubleHit_CurrentLVL, doubleHit_CurrentLVL, doubleHit_maxLvl, doubleHit_startCost, doubleHit_coeficent,
            doubleHit_UPBYTOQAUNTS, doubleHit_coeficent_quants, doubleHit_quaToUp, doubleHit_costNow,
            doubleHit_costNow_Quants);
  if (gun && upPanel && upPanel->doubleHit_BL) {
    const float now = gun->doubleHit_chance;
    upPanel->doubleHit_BL->StartAppoints2(doubleHit_CurrentLVL, doubleHit_maxLvl, now,
                                          now + doubleHit_changeToLvl * static_cast<float>(doubleHit_quaToUp),
                                          doubleHit_quaToUp, doubleHit_costNow, doubleHit_costNow_Quants);
  }
}

void UpgradeGun::Base_Calc_Accuracy() {
  PriceLine(accuracy_CurrentLVL, accuracy_CurrentLVL, accuracy_maxLvl, accuracy_startCost, accuracy_coeficent,
            accuracy_UPBYTOQAUNTS, accuracy_coeficent_quants, accuracy_quaToUp, accuracy_costNow,
            accuracy_costNow_Quants);
  if (gun && upPanel && upPanel->accuracy_BL) {
    const float now = gun->accuracy_chance;
    upPanel->accuracy_BL->StartAppoints3(accuracy_CurrentLVL, accuracy_maxLvl, now,
                                         now + accuracy_changeToLvl * static_cast<float>(accuracy_quaToUp),
                                         accuracy_quaToUp, accuracy_costNow, accuracy_costNow_Quants);
  }
}

void UpgradeGun::Base_Calc_Destroy() {
  PriceLine(destroy_CurrentLVL, destroy_CurrentLVL, destroy_maxLvl, destroy_startCost, destroy_coeficent,
            destroy_UPBYTOQAUNTS, destroy_coeficent_quants, destroy_quaToUp, destroy_costNow, destroy_costNow_Quants);
  if (gun && upPanel && upPanel->destroyChance_BL) {
    // Shown as reliability: the chance that a hit does the gun no damage.
    const float now = 1.0f - gun->destroy_chance;
    upPanel->destroyChance_BL->StartAppoints2(destroy_CurrentLVL, destroy_maxLvl, now,
                                              now + destroy_changeToLvl * static_cast<float>(destroy_quaToUp),
                                              destroy_quaToUp, destroy_costNow, destroy_costNow_Quants);
  }
}

// Refreshes the row from the stored offer and prices without pricing again. The value comes from
// the gun, unlike in Base_Calc_Crit_Power, which works it out from the level alone.
void UpgradeGun::ChangeCrit_PowerData_Bullet() {
  if (!gun || !upPanel || !upPanel->crit_Power_BL) return;
  const float now = gun->crit_power;
  upPanel->crit_Power_BL->StartAppoints3(crit_Power_CurrentLVL, crit_Power_maxLvl, now,
                                         now + crit_Power_changeToLvl * static_cast<float>(crit_Power_quaToUp),
                                         crit_Power_quaToUp, crit_Power_costNow, crit_Power_costNow_Quants);
}

// ---- buying -----------------------------------------------------------------------------------

void UpgradeGun::BuyForMev(double cost, int quaToUp, void (UpgradeGun::*raise)()) {
  MnPr_OnlineFirst* m = Manager();
  if (!m || !gun || quaToUp <= 0 || MnPr_OnlineFirst::score_Mev < cost) return;
  (this->*raise)();
  // The raise changes the level but not the price charged, because cost is a copy taken when the
  // button was pressed. No re-price is called here, unlike in BuyForQuants; that is left to the
  // MeV change event.
  m->Mev_Increese(-cost);
  m->ChecKBeacon();
}

// Returns true only when the quants were paid, so the callers report statistics for real purchases
// alone.
bool UpgradeGun::BuyForQuants(int cost, int quaToUp, int& upByQuants, void (UpgradeGun::*raise)()) {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr || !gun || quaToUp <= 0) return false;
  if (hub->mnPr->quant < cost) {
    if (SoundsManager::instance) SoundsManager::instance->Play("menuopen");
    OpenClosePanels* panels = OpenClosePanels::instance ? OpenClosePanels::instance : hub->openClosePanels;
    if (panels) panels->OpenShopPanel();
    return false;
  }
  hub->IncreaseQuants(-cost);
  // The quant count and the level rise by the same number, so the MeV price of the next level
  // stays put: 10 bought with 4 by quants is exponent 6, and after 10 more it is 20 - 14 = 6. Both
  // have to change before the re-price below.
  upByQuants += quaToUp;
  (this->*raise)();
  Change_All_Blocks();
  return true;
}

void UpgradeGun::UpLvlGun_Mev() { BuyForMev(gun_lvl_costNow, gun_lvl_quaToUp, &UpgradeGun::UpLvlGun); }
void UpgradeGun::UpCritChance_Mev() { BuyForMev(crit_Chance_costNow, crit_Chance_quaToUp, &UpgradeGun::UpCritChance); }
void UpgradeGun::UpCritPower_Mev() { BuyForMev(crit_Power_costNow, crit_Power_quaToUp, &UpgradeGun::UpCritPower); }
void UpgradeGun::UpDoubleHit_Mev() { BuyForMev(doubleHit_costNow, doubleHit_quaToUp, &UpgradeGun::UpDoubleHit); }
void UpgradeGun::UpAccuracy_Mev() { BuyForMev(accuracy_costNow, accuracy_quaToUp, &UpgradeGun::UpAccuracy); }
void UpgradeGun::UpDestroy_Mev() { BuyForMev(destroy_costNow, destroy_quaToUp, &UpgradeGun::UpDestroy); }

void UpgradeGun::UpLvlGun_Quants() {
  // Copied first, because a successful purchase re-prices the line and overwrites this field
  // before the statistics call.
  const int cost = gun_lvl_costNow_Quants;
  if (BuyForQuants(cost, gun_lvl_quaToUp, gun_lvl_UPBYTOQAUNTS, &UpgradeGun::UpLvlGun))
    FireBStats::OnlineFirst_GUN_UpGun(cost);
}
void UpgradeGun::UpCritChance_Quants() {
  const int cost = crit_Chance_costNow_Quants;
  if (BuyForQuants(cost, crit_Chance_quaToUp, crit_Chance_UPBYTOQAUNTS, &UpgradeGun::UpCritChance))
    FireBStats::OnlineFirst_GUN_CritChance(cost);
}
void UpgradeGun::UpCritPower_Quants() {
  const int cost = crit_Power_costNow_Quants;
  if (BuyForQuants(cost, crit_Power_quaToUp, crit_Power_UPBYTOQAUNTS, &UpgradeGun::UpCritPower))
    FireBStats::OnlineFirst_GUN_CritPower(cost);
}
void UpgradeGun::UpDoubleHit_Quants() {
  const int cost = doubleHit_costNow_Quants;
  if (BuyForQuants(cost, doubleHit_quaToUp, doubleHit_UPBYTOQAUNTS, &UpgradeGun::UpDoubleHit))
    FireBStats::OnlineFirst_GUN_DoubleHit(cost);
}
void UpgradeGun::UpAccuracy_Quants() {
  const int cost = accuracy_costNow_Quants;
  if (BuyForQuants(cost, accuracy_quaToUp, accuracy_UPBYTOQAUNTS, &UpgradeGun::UpAccuracy))
    FireBStats::OnlineFirst_GUN_Accuracy(cost);
}
void UpgradeGun::UpDestroy_Quants() {
  const int cost = destroy_costNow_Quants;
  if (BuyForQuants(cost, destroy_quaToUp, destroy_UPBYTOQAUNTS, &UpgradeGun::UpDestroy))
    FireBStats::OnlineFirst_GUN_DestoyChanse(cost);
}

// ---- raising a line ---------------------------------------------------------------------------

void UpgradeGun::UpLvlGun() {
  if (!gun) return;
  // This line keeps its level on the gun rather than in a CurrentLVL field. The offer must still
  // be the one that was paid for, so re-pricing comes only after the raise.
  gun->IncLvlGun(gun_lvl_quaToUp);
  gun->CalcGunSpeed();
  if (upPanel) upPanel->AppointText_GunLvl();
}

void UpgradeGun::UpCritChance() {
  if (!gun) return;
  crit_Chance_CurrentLVL += crit_Chance_quaToUp;
  // Adds only the step for the new levels, which matches the level + 1 total passed in StartBlock:
  // three levels add 0.0006.
  gun->crit_chance += crit_Chance_changeToLvl * static_cast<float>(crit_Chance_quaToUp);
  if (upPanel) upPanel->AppointText_CritChance();
}

void UpgradeGun::UpCritPower() {
  if (!gun) return;
  crit_Power_CurrentLVL += crit_Power_quaToUp;
  gun->UpCritPower();
  if (upPanel) upPanel->AppointText_CritPower();
}

void UpgradeGun::UpDoubleHit() {
  if (!gun) return;
  doubleHit_CurrentLVL += doubleHit_quaToUp;
  gun->doubleHit_chance += doubleHit_changeToLvl * static_cast<float>(doubleHit_quaToUp);
  if (upPanel) upPanel->AppointText_DoubleHit();
}

void UpgradeGun::UpAccuracy() {
  if (!gun) return;
  accuracy_CurrentLVL += accuracy_quaToUp;
  // Passes the total for the new level, not the step, so the level has to be raised first.
  gun->UpAccuracy(accuracy_changeToLvl * static_cast<float>(accuracy_CurrentLVL));
  if (upPanel) upPanel->AppointText_Accuracy();
}

void UpgradeGun::UpDestroy() {
  if (!gun) return;
  destroy_CurrentLVL += destroy_quaToUp;
  gun->UpDestroy(destroy_changeToLvl * static_cast<float>(destroy_CurrentLVL));
  if (upPanel) upPanel->AppointText_DestroyChance();
}

void UpgradeGun::ChooseLvlQuaTOUps(int val) {
  // The panel sets the shared buy mode, and the re-price after it reads that mode; in the other
  // order the rows would show the old amount.
  if (upPanel) upPanel->ChooseQuanityToBy(val);
  Change_All_Blocks();
}

// Resets the levels first, then passes the gun totals worked out from them, and only then
// refreshes the texts and prices, which read both.
void UpgradeGun::GetPretsige() {
  crit_Chance_CurrentLVL = crit_Chance_UPBYTOQAUNTS;
  crit_Power_CurrentLVL = crit_Power_UPBYTOQAUNTS;
  doubleHit_CurrentLVL = doubleHit_UPBYTOQAUNTS;
  accuracy_CurrentLVL = accuracy_UPBYTOQAUNTS;
  destroy_CurrentLVL = destroy_UPBYTOQAUNTS;
  if (gun) {
    // The levels bought with quants stay; those bought with MeV go.
    if (gun->lvl_gun > gun_lvl_UPBYTOQAUNTS) gun->lvl_gun = gun_lvl_UPBYTOQAUNTS;
    // The gun's level starts at 1, so with no quant levels it returns to 1 and not to 0.
    if (gun->lvl_gun < 1) gun->lvl_gun = 1;
    gun->IncLvlGun(0);
    gun->CalcGunSpeed();
    gun->UpCritChance(crit_Chance_changeToLvl * LevelPlusOne(crit_Chance_CurrentLVL));
    gun->UpCritPower();
    gun->UpDoubleHit(doubleHit_changeToLvl * LevelPlusOne(doubleHit_CurrentLVL));
    gun->UpAccuracy(accuracy_changeToLvl * static_cast<float>(accuracy_CurrentLVL));
    gun->UpDestroy(destroy_changeToLvl * static_cast<float>(destroy_CurrentLVL));
  }
  if (upPanel) upPanel->AllTexts();
  Change_All_Blocks();
}

void UpgradeGun::ResetStatics() {
  // The two go together: option 3 with a count of 1 would limit the max mode to a single level.
  qua_Lvl_Up = 1;
  option_Up = 0;
}
