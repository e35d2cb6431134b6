#include "Upgrade/UpgradeMoney.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"

namespace {

bool Affordable(const std::vector<LargeNum>& costs, int lvl, LargeNum energy) {
  const int top = static_cast<int>(costs.size()) - 1;
  return lvl >= 0 && lvl < top && costs[static_cast<size_t>(lvl)] <= energy;
}

}  // namespace

void UpgradeMoney::StartBlock() {
  // Nothing writes "SMP"; the saved levels are applied after this.
  if (!Engine::PlayerPrefs::HasKey("SMP")) {
    createSpeedUP_Lv = 0;
    twoAtomsChanceUP_Lv = 0;
    atomPlusOneLvlUP_Lv = 0;
  }
  createSpeed_firstPrice = 550;
  createSpeed_coef = 5.5;
  createSpeedIncrease_coef = 0.1f;
  thermoSintez_firstPrice = 2400;
  thermoSintez_coef = 3;
  twoAtomsChance_firstPrice = 1500;
  twoAtomsChance_coef = 25;
  twoAtomsChanceIncrease_coef = 1;
  atomPlusOneLvl_firstPrice = 5000;
  atomPlusOneLvl_coef = 100;
  atomPlusOneLvlIncrease_coef = 1;

  auto build = [](std::vector<LargeNum>& c, std::vector<LargeNum>& s, int n, double first, double k) {
    c.assign(static_cast<size_t>(n), LargeNum{});
    s.assign(static_cast<size_t>(n), LargeNum{});
    Calc::ArrayCalculate(std::span<LargeNum>(c), std::span<LargeNum>(s), first, k);
  };
  build(createSpeedCostArrayUP_Lv, createSpeed_MAX_CostArrayUP_Lv, createSpeedLength, createSpeed_firstPrice,
        createSpeed_coef);
  build(twoAtomsChanceCostArrayUP_Lv, twoAtomsChance_MAX_CostArrayUP_Lv, twoAtomsLength, twoAtomsChance_firstPrice,
        twoAtomsChance_coef);
  build(atomPlusOneLvlCostArrayUP_Lv, atomPlusOneLvl_MAX_CostArrayUP_Lv, atomPlusOneLength,
        atomPlusOneLvl_firstPrice, atomPlusOneLvl_coef);

  // The creation level: x3 inside a circle, only x1.2 at a circle's first and last three
  // elements.
  auto& c = thermoSintezCostArrayUP_Lv;
  auto& s = thermoSintez_MAX_CostArrayUP_Lv;
  c.assign(thermoSintezLength, LargeNum{});
  s.assign(thermoSintezLength, LargeNum{});
  c[0] = LargeNum(thermoSintez_firstPrice);
  s[0] = c[0];
  for (size_t i = 1; i < c.size(); ++i) {
    const size_t k = i % 118;
    const double factor = k >= 1 && k <= 114 ? thermoSintez_coef : 1.2;
    c[i] = c[i - 1] * factor;
    s[i] = c[i] + s[i - 1];
  }
}

void UpgradeMoney::CheckMoneyToUpgrade(int increseSum) {
  if (!beacon) return;
  if (increseSum != 0 && beacon->activeSelf()) return;
  const MnPr& mn = *LnObj::sin->mnPr;
  const LargeNum e = mn.enegry_scoreNow;
  const bool any = Affordable(createSpeedCostArrayUP_Lv, createSpeedUP_Lv, e) ||
                   Affordable(thermoSintezCostArrayUP_Lv, mn.atomLvlNow, e) ||
                   Affordable(twoAtomsChanceCostArrayUP_Lv, twoAtomsChanceUP_Lv, e) ||
                   Affordable(atomPlusOneLvlCostArrayUP_Lv, atomPlusOneLvlUP_Lv, e);
  beacon->SetActive(any);
}

void UpgradeMoney::Reset_Prestige() {
  createSpeedUP_Lv = 0;
  twoAtomsChanceUP_Lv = 0;
  atomPlusOneLvlUP_Lv = 0;
  MnPr& mn = *LnObj::sin->mnPr;
  mn.atomLvlNow = (mn.maxAtomsLVL / 118) * 118;
  if (beacon) beacon->SetActive(false);
}

void UpgradeMoney::ResetPrestige_AppointText() {
  // The four rows and the creation image belong to the shop panel (UpManager) and the HUD
  // image (AtomCreateNowIMG); with neither in the scene there is nothing to redraw.
}
