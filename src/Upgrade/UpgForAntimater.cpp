#include "Upgrade/UpgForAntimater.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"

namespace {

void Build(std::vector<float>& c, std::vector<float>& s, int n, float first, int step) {
  c.assign(static_cast<size_t>(n), 0.0f);
  s.assign(static_cast<size_t>(n), 0.0f);
  Calc::ArrayCalculate(std::span<float>(c), first, step, 0, std::span<float>(s));
}

bool TableAffordable(const std::vector<float>& c, int lvl, int top, float antimatter) {
  return lvl < top && lvl >= 0 && static_cast<size_t>(lvl) < c.size() && antimatter >= c[static_cast<size_t>(lvl)];
}

}  // namespace

void UpgForAntimater::StartBlock() {
  if (!Engine::PlayerPrefs::HasKey("SVM")) {
    antimeterBoostUP_Lv = 0;
    mergeAtomPlusUPNew_Lv = 0;
    morePreatigeUP_Lv = 0;
    weightPerstigeUP_Lv = 0;
  }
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

  Build(mergeAtomPlusUP_Array, mergeAtomArrayUP_Lv_MAX, mergeAtomPlusLength, static_cast<float>(mergeAtomPlus_firstPrice),
        mergeAtomPlus_coef);
  Build(morePreatigeArrayUP_Lv, morePreatigeArrayUP_Lv_MAX, morePreatigeLength, morePreatige_firstPrice,
        morePreatige_coef);
  Build(weightPerstigeCostArrayUP_Lv, weightPerstigeCostArrayUP_Lv_MAX, weightPerstigeLength,
        weightPerstige_firstPrice, weightPerstige_coef);
  Build(offlineCostArrayUP_Lv, offline_MAX_CostArrayUP_Lv, offlineLength, offline_firstPrice, offline_coef);
}

void UpgForAntimater::Start() {
  costUp_antimater = static_cast<float>(antimeterBoost_firstPrice * (antimeterBoostUP_Lv + 1));
  if (mergeAtomPlusUPNew_Lv >= 0 && mergeAtomPlusUPNew_Lv < mergeAtomPlus_MaxLvl &&
      static_cast<size_t>(mergeAtomPlusUPNew_Lv) < mergeAtomPlusUP_Array.size())
    costUp_mergeAtom = mergeAtomPlusUP_Array[static_cast<size_t>(mergeAtomPlusUPNew_Lv)];
  CheckMoneyToUpgrade(-1);
}

void UpgForAntimater::CheckMoneyToUpgrade(float sum) {
  if (!beacon) return;
  if (sum > 0 && beacon->activeSelf()) return;
  const float a = LnObj::sin->mnPr->antimatterScore;
  // The offline line never lights the marker.
  const bool any = (mergeAtomPlusUPNew_Lv < mergeAtomPlus_MaxLvl && costUp_mergeAtom <= a) ||
                   (antimeterBoostUP_Lv < antimatterBust_maxLvl && a >= costUp_antimater) ||
                   TableAffordable(morePreatigeArrayUP_Lv, morePreatigeUP_Lv, morePreatigeLength - 1, a) ||
                   TableAffordable(weightPerstigeCostArrayUP_Lv, weightPerstigeUP_Lv, weightPerstigeLength - 1, a);
  beacon->SetActive(any);
}

void UpgForAntimater::ResetGame() {
  antimeterBoostUP_Lv = 0;
  mergeAtomPlusUPNew_Lv = 0;
  morePreatigeUP_Lv = 0;
  weightPerstigeUP_Lv = 0;
  offlineUP_Lv = 0;
  if (beacon) beacon->SetActive(false);
}
