/*
 * Hires the event's scientist and prices, sells and takes back his three upgrades. A Line bundles
 * references to one upgrade's fields, so the same pricing, buying and prestige code serves the
 * three. StartBlock must run first, because it sets the constants that pricing needs; later
 * repricing follows MeV changes, and a purchase spends the count and price that the last pricing
 * stored. Levels bought with quants are also counted apart: they do not raise the MeV price and
 * they survive a prestige.
 */
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Audio_Particles/SoundsManager.h"
#include "Engine/Debug.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirst_Legendary_Visual.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineLegendary_Panel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {

MnPr_OnlineFirst* Manager() { return LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr; }

// The panel's side of a choice, a hire and a row; the scientist works without a panel too.
void PanelChoose(OnlineLegendary_Panel* p, int val) {
  if (p) p->ChooseQuanityToBy(val);
}
void PanelHired(OnlineLegendary_Panel* p, OnlineFirstLegendary* s) {
  if (!p) return;
  p->PanelControl();
  p->AppointAllCells(s);
}
// `upCell` and `moreMev` show whole percents, `rate` one decimal.
void PanelRow(OnlineLegendary_Panel* p, int row, int lvl, int maxLvl, float now, float after, int count, double cost,
              int costQuant) {
  if (!p) return;
  if (row == 0) {
    p->upCell.StartAppoints3(lvl, maxLvl, now, after, count, cost, costQuant);
  } else if (row == 1) {
    p->moreMev.StartAppoints3(lvl, maxLvl, now, after, count, cost, costQuant);
  } else {
    p->rate.StartAppoints2(lvl, maxLvl, now, after, count, cost, costQuant);
  }
}

// Too few quants: the shop opens instead.
void ToShop() {
  if (SoundsManager::instance) SoundsManager::instance->Play("menuopen");
  if (LnObj::sin && LnObj::sin->openClosePanels) LnObj::sin->openClosePanels->OpenShopPanel();
}

// True means the quants have been taken. False takes nothing, and a short balance also opens the
// shop.
bool TakeQuants(int price) {
  if (!LnObj::sin || !LnObj::sin->mnPr) return false;
  if (LnObj::sin->mnPr->quant < price) {
    ToShop();
    return false;
  }
  LnObj::sin->IncreaseQuants(-price);
  return true;
}

}  // namespace

// One upgrade's fields, so the three share their arithmetic.
struct OnlineFirstLegendary::Line {
  // References, so a Line passed by value still writes into the component and must not outlive it.
  int32_t& quaToLvlUp;
  int32_t& maxLvl;
  int32_t& lvl;
  float& totalBonus;
  float& firstPrise;
  double& costMev;
  float& coef;
  int32_t& costBaseQuant;
  int32_t& costQuant;
  float& bonusForLvl;
  // Levels bought with quants, already included in lvl. The difference of the two is the exponent
  // of the MeV price, so this must not exceed lvl.
  int32_t& lvlForQuant;
  float baseBonus;
  // Picks the panel row and the blockCells call: 0 is upCell, 1 is moreMev, other values are taken
  // as rate.
  int row;
};

OnlineFirstLegendary::Line OnlineFirstLegendary::UpCellLine() {
  // Filled by position, so the order must follow the members of Line. This upgrade has no bonus at
  // level 0, hence 0.0f.
  return {upCell_quaToLvlUp, upCell_MaxLvl,     upCell_Lvl,       upCell_TotalBonus,
          upCell_Mev_FirstPrise, upCell_Cost_Mev, upCell_Cost_coef, upCell_Cost_Base_Quant,
          upCell_Cost_Quant, upCell_BonusForLvl, upCell_Lvl_For_Quant, 0.0f, 0};
}
OnlineFirstLegendary::Line OnlineFirstLegendary::MoreMevLine() {
  return {moreMev_quaToLvlUp, moreMev_MaxLvl,     moreMev_Lvl,       moreMev_TotalBonus,
          moreMev_Mev_FirstPrise, moreMev_Cost_Mev, moreMev_Cost_coef, moreMev_Cost_Base_Quant,
          moreMev_Cost_Quant, moreMev_BonusForLvl, moreMev_Lvl_For_Quant, moreMev_baseBonus, 1};
}
OnlineFirstLegendary::Line OnlineFirstLegendary::RateLine() {
  return {rate_quaToLvlUp, rate_MaxLvl,     rate_Lvl,       rate_TotalBonus,
          rate_Mev_FirstPrise, rate_Cost_Mev, rate_Cost_coef, rate_Cost_Base_Quant,
          rate_Cost_Quant, rate_BonusForLvl, rate_Lvl_For_Quant, rate_baseBonus, 2};
}

// In the max option the MeV balance decides how many levels are offered, so a change of it calls
// for new prices.
void OnlineFirstLegendary::Start() { EventMaster::mevchange_Event.Add(this, &OnlineFirstLegendary::Change_All_Blocks); }

void OnlineFirstLegendary::StartBlock() {
  if (!blockCells) {
    if (MnPr_OnlineFirst* m = Manager()) blockCells = m->blockCells;
  }
  qua_Lvl_Up = 1;
  if (blockCells && blockCells->legenScientisrVis) blockCells->legenScientisrVis->OnOffScientist();

  // The constants come before the pricing call that reads them: with the default coefficient of 1
  // the sum formulas would divide by zero.
  upCell_MaxLvl = 20; upCell_Mev_FirstPrise = 5000.0f; upCell_Cost_coef = 3.0f; upCell_Cost_Base_Quant = 75;
  upCell_BonusForLvl = 0.5f;
  Base_Calc_UPCells();
  upCell_TotalBonus = upCell_BonusForLvl * static_cast<float>(upCell_Lvl);

  moreMev_MaxLvl = 40; moreMev_Mev_FirstPrise = 2000.0f; moreMev_Cost_coef = 2.0f; moreMev_Cost_Base_Quant = 50;
  moreMev_baseBonus = 0.05f; moreMev_BonusForLvl = 0.05f;
  Base_Calc_MoreMev();
  // The base counts from level 0: level 4 gives 0.05 + 0.05 * 4 = 0.25.
  moreMev_TotalBonus = moreMev_baseBonus + moreMev_BonusForLvl * static_cast<float>(moreMev_Lvl);

  rate_MaxLvl = 100; rate_Mev_FirstPrise = 1000.0f; rate_Cost_coef = 1.65f; rate_Cost_Base_Quant = 35;
  rate_baseBonus = 0.001f; rate_BonusForLvl = 0.001f;
  Base_Calc_Rate();
  rate_TotalBonus = rate_baseBonus + rate_BonusForLvl * static_cast<float>(rate_Lvl);
}

void OnlineFirstLegendary::Change_All_Blocks() {
  if (!DataBaseOnlineFirst::locationOpen) return;
  Base_Calc_UPCells();
  Base_Calc_MoreMev();
  Base_Calc_Rate();
}

// The panel applies the same table to the same static fields, so the two must change together.
// Pricing comes last because it reads them; an unknown val returns before anything changes.
void OnlineFirstLegendary::ChooseLvlQuaTOUps(int val) {
  // Each option leads to the next, so a control passing its own index steps round them.
  switch (val) {
    case 0: option_Up = 1; qua_Lvl_Up = 10; break;
    case 1: option_Up = 2; qua_Lvl_Up = maxLvl_Up; break;
    case 2: option_Up = 0; qua_Lvl_Up = 1; break;
    default:
      Engine::Debug::LogWarning("OnlineFirstLegendary: no buy-amount option " + std::to_string(val));
      return;
  }
  PanelChoose(panel, val);
  Change_All_Blocks();
}

// ---- hiring ------------------------------------------------------------------------------------

void OnlineFirstLegendary::Hired() {
  // Set before the calls below, since the panel and the scientist's view read this flag to decide
  // what to show.
  legendaryOpen = true;
  PanelHired(panel, this);
  if (blockCells && blockCells->legenScientisrVis) blockCells->legenScientisrVis->OnOffScientist();
}

void OnlineFirstLegendary::HireLegendary() {
  MnPr_OnlineFirst* m = Manager();
  // Hired once per event: a second hire would take the price for nothing.
  if (legendaryOpen || !m || MnPr_OnlineFirst::score_Mev < costLegendary) return;
  m->Mev_Increese(-static_cast<double>(costLegendary));
  Hired();
}

void OnlineFirstLegendary::HireLegendary_Quants() {
  // The hired check must stand first, because TakeQuants spends the quants while the condition is
  // evaluated.
  if (legendaryOpen || !TakeQuants(costLegendary_Quant)) return;
  Hired();
}

// ---- pricing -----------------------------------------------------------------------------------

int OnlineFirstLegendary::LvlToRealValue(int lvlNow, int lvlMax, int quaLvl) {
  // Level 15 of 20 with 10 wanted gives 5; the top level gives 0.
  return lvlNow + quaLvl > lvlMax ? lvlMax - lvlNow : quaLvl;
}

// Adds up quaLvlUp prices, each coef times the one before. With start 2000, coef 2, level 3, one
// of it from quants, and 10 to buy, the first price is 2000 * 4 = 8000 and the sum 8000 * 1023 =
// 8184000. A count of 0 costs 0.
double OnlineFirstLegendary::CalcCost(float startCost, float coef, int lvlNow, int quaLvlUp, int lvlUpToQaunts) {
  const float first = startCost * std::pow(coef, static_cast<float>(lvlNow - lvlUpToQaunts));
  if (quaLvlUp == 1) return static_cast<double>(first);
  const float cn = std::pow(coef, static_cast<float>(quaLvlUp));
  return (1.0 - static_cast<double>(cn)) * static_cast<double>(first) / static_cast<double>(1.0f - coef);
}

// Total of the first progressiaLenght prices; the difference of two totals is the price of the
// levels between them.
double OnlineFirstLegendary::GeometricSum(float startValue, float coef, int progressiaLenght) {
  return static_cast<double>(startValue) * (1.0 - std::pow(static_cast<double>(coef), progressiaLenght)) /
         static_cast<double>(1.0f - coef);
}

// Example with 15000 MeV, start 2000, coef 2, level 0 of 40: the totals run 2000, 6000, 14000,
// 30000, the search tries 20, 10, 5, 2, 3 and the offer is 3 levels for 14000.
void OnlineFirstLegendary::CalcCostAndMaxLvl(int lvlNow, int lvlMax, double& cost, int& count, float firstPrise,
                                             float coef, int lvlUpToQaunts) {
  if (lvlNow >= lvlMax) {
    cost = 0.0;
    count = 0;
    return;
  }
  const double mev = MnPr_OnlineFirst::score_Mev;
  // P is the number of levels bought with MeV and sP their total price, which is taken off the
  // totals below.
  const int P = lvlNow - lvlUpToQaunts;
  const double sP = GeometricSum(firstPrise, coef, P);
  const float p1 = std::pow(coef, static_cast<float>(P)) * firstPrise;
  // One level is offered even when the balance is short of it, so the row still has a price to
  // show; BuyMev refuses the sale.
  if (mev <= static_cast<double>(p1)) {
    count = 1;
    cost = static_cast<double>(p1);
    return;
  }
  const double all = GeometricSum(firstPrise, coef, P + count) - sP;
  if (mev >= all) {
    cost = all;
    return;
  }
  // Halving search over P plus the levels to add. lo stays affordable, while hi is the level limit
  // or a count already found too dear. With at most 100 levels, 25 rounds are ample.
  int lo = P;
  int hi = lvlMax - lvlUpToQaunts;
  int mid = lo;
  for (int i = 0; i < 25; ++i) {
    mid = lo + (hi - lo) / 2;
    if (mev >= GeometricSum(firstPrise, coef, mid) - sP) {
      if (mev < GeometricSum(firstPrise, coef, mid + 1) - sP) break;
      lo = mid;
    } else {
      hi = mid;
    }
  }
  count = std::min(mid - P, lvlMax - lvlNow);
  cost = GeometricSum(firstPrise, coef, mid) - sP;
}

void OnlineFirstLegendary::Price(Line l) {
  int n = LvlToRealValue(l.lvl, l.maxLvl, qua_Lvl_Up);
  l.quaToLvlUp = n;
  // Here n comes in as the levels left and is cut to what the MeV can pay for; the other options
  // ignore the balance.
  if (option_Up == 2) {
    CalcCostAndMaxLvl(l.lvl, l.maxLvl, l.costMev, n, l.firstPrise, l.coef, l.lvlForQuant);
    l.quaToLvlUp = n;
  } else {
    l.costMev = CalcCost(l.firstPrise, l.coef, l.lvl, n, l.lvlForQuant);
  }
  // The quant offer covers the same count, so in the max option it depends on MeV too: 3 levels at
  // 50 cost 150 quants.
  l.costQuant = n * l.costBaseQuant;
  PanelRow(panel, l.row, l.lvl, l.maxLvl, l.totalBonus, l.totalBonus + l.bonusForLvl * static_cast<float>(n), n,
           l.costMev, l.costQuant);
}

void OnlineFirstLegendary::Base_Calc_UPCells() { Price(UpCellLine()); }
void OnlineFirstLegendary::Base_Calc_MoreMev() { Price(MoreMevLine()); }
void OnlineFirstLegendary::Base_Calc_Rate() { Price(RateLine()); }

// ---- buying ------------------------------------------------------------------------------------

void OnlineFirstLegendary::Raise(Line l, bool quants) {
  if (l.lvl >= l.maxLvl) return;
  // An offer priced at a lower level must not carry the level past the last one.
  const int n = std::clamp(l.quaToLvlUp, 0, l.maxLvl - l.lvl);
  l.lvl += n;
  // Both counters grow, so the exponent of the MeV price stays: level 5 with 2 from quants becomes
  // 6 with 3, still 3 apart.
  if (quants) l.lvlForQuant += n;
  // Computed anew from the level, so rounding errors do not pile up, and stored before blockCells
  // is told.
  l.totalBonus = l.baseBonus + l.bonusForLvl * static_cast<float>(l.lvl);
  if (!blockCells) return;
  if (l.row == 0) {
    blockCells->UpCell_Legendary();
  } else if (l.row == 1) {
    blockCells->MoreMev_Legendary();
  } else {
    blockCells->Rate_Legendary();
  }
}

// These three take no payment; BuyMev and BuyQuants pay around the same Raise.
void OnlineFirstLegendary::UpCells_Upgrade(bool quants) { Raise(UpCellLine(), quants); }
void OnlineFirstLegendary::MoreMev_Upgrade(bool quants) { Raise(MoreMevLine(), quants); }
void OnlineFirstLegendary::Rate_Upgrade(bool quants) { Raise(RateLine(), quants); }

void OnlineFirstLegendary::BuyMev(Line l) {
  MnPr_OnlineFirst* m = Manager();
  if (!m || MnPr_OnlineFirst::score_Mev < l.costMev) return;
  // Copied because l.costMev refers to the live field, which a repricing would overwrite.
  const double price = l.costMev;
  // The level rises first, so a repricing set off by the MeV change starts from the new level.
  Raise(l, false);
  m->Mev_Increese(-price);
  m->ChecKBeacon();
}

bool OnlineFirstLegendary::BuyQuants(Line l) {
  // Nothing left to offer: no payment, no report.
  if (l.lvl >= l.maxLvl || l.quaToLvlUp <= 0) return false;
  const int price = l.costQuant;
  if (!TakeQuants(price)) return false;
  Raise(l, true);
  Change_All_Blocks();
  return true;
}

void OnlineFirstLegendary::UpCells_Upgrade_Mev() { BuyMev(UpCellLine()); }
void OnlineFirstLegendary::MoreMev_Upgrade_Mev() { BuyMev(MoreMevLine()); }
void OnlineFirstLegendary::Rate_Upgrade_Mev() { BuyMev(RateLine()); }

void OnlineFirstLegendary::UpCells_Upgrade_Quant() {
  // Read before BuyQuants, whose repricing can replace the field with the next offer's price; the
  // report needs the price paid.
  const int price = upCell_Cost_Quant;
  if (BuyQuants(UpCellLine())) FireBStats::OnlineFirst_Scientist_UpCell(price);
}
void OnlineFirstLegendary::MoreMev_Upgrade_Quant() {
  const int price = moreMev_Cost_Quant;
  if (BuyQuants(MoreMevLine())) FireBStats::OnlineFirst_Scientist_MoreMev(price);
}
void OnlineFirstLegendary::Rate_Upgrade_Quant() {
  const int price = rate_Cost_Quant;
  if (BuyQuants(RateLine())) FireBStats::OnlineFirst_Scientist_Rate(price);
}

// ---- prestige ----------------------------------------------------------------------------------

void OnlineFirstLegendary::FallBack(Line l) {
  // Level 12 with 4 from quants drops to 4. The exponent is then 0, so the MeV price starts again
  // from the first one.
  l.lvl = l.lvlForQuant;
  l.totalBonus = l.baseBonus + l.bonusForLvl * static_cast<float>(l.lvl);
  // Called directly, so the new price is stored even while the location is closed, and after the
  // total, which the row shows.
  Price(l);
  if (!blockCells) return;
  if (l.row == 0) {
    blockCells->UpCell_Legendary();
  } else if (l.row == 1) {
    blockCells->MoreMev_Legendary();
  } else {
    blockCells->Rate_Legendary();
  }
}

void OnlineFirstLegendary::GetPrestige() {
  // The prestige leaves legendaryOpen set, so he stays hired.
  if (!legendaryOpen) return;
  FallBack(UpCellLine());
  FallBack(MoreMevLine());
  FallBack(RateLine());
}

// Statics outlive the component, so they are put back by hand; the levels are instance fields and
// stay.
void OnlineFirstLegendary::ResetStatics() {
  qua_Lvl_Up = 1;
  option_Up = 0;
  legendaryOpen = false;
}
