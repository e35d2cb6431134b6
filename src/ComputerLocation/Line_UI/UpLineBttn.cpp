/*
 * Prices the next press of a line's level-up button and carries the purchase out. Enabling the
 * button, or a change of antimatter, flops or the shared option, runs CalcAllDatas, which stores
 * what is already paid, then the pending levels and prices, then the button's look. That order
 * matters, because each step reads the fields the one before it wrote. A press spends the stored
 * prices and raises the value event, which prices the next purchase.
 */
#include "ComputerLocation/Line_UI/UpLineBttn.h"

#include <algorithm>
#include <cmath>

#include "Atoms/FieldSound.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/Line_UI/UpOption_ComputerLine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"

namespace {

constexpr int kLastLevel = DataBaseComputer::MaxLvl_UPComputer - 1;
constexpr int kSearchSteps = 25;

const ComputerLineProgress* Model() { return LnObj::sin ? LnObj::sin->computerLinePr : nullptr; }

double Flops() {
  const ComputerLineProgress* comp = Model();
  return comp ? comp->flops : 0.0;
}

float Antimatter() { return LnObj::sin && LnObj::sin->mnPr ? LnObj::sin->mnPr->antimatterScore : 0.0f; }

// An unknown line costs 1 per level, which keeps the division in FindMaxLvlAndCost defined.
float AntimatterPerLevel(int line) {
  const ComputerLineProgress* comp = Model();
  if (!comp || line < 0 || static_cast<size_t>(line) >= comp->costAntimater_Now.size()) return 1.0f;
  return comp->costAntimater_Now[static_cast<size_t>(line)];
}

}  // namespace

void UpLineBttn::OnEnable() {
  CalcAllDatas();
  EventMaster::antimeterChange_Event.Add(this, &UpLineBttn::CalcAllDatas);
  EventMaster::techoValueCh_Event.Add(this, &UpLineBttn::CalcAllDatas);
  EventMaster::upOptionChange.Add(this, &UpLineBttn::CalcAllDatas);
}

void UpLineBttn::OnDisable() {
  EventMaster::antimeterChange_Event.Remove(this, &UpLineBttn::CalcAllDatas);
  EventMaster::techoValueCh_Event.Remove(this, &UpLineBttn::CalcAllDatas);
  EventMaster::upOptionChange.Remove(this, &UpLineBttn::CalcAllDatas);
}

// Besides a missing model, a line number outside either table gives -1. Callers test for it before
// P(), which indexes cost_Lvl_Sum by the line number without a check of its own.
int UpLineBttn::Level() const {
  const ComputerLineProgress* comp = Model();
  if (!comp || !comp->current_Lvl || heirarchyNumber < 0 ||
      static_cast<size_t>(heirarchyNumber) >= comp->current_Lvl->size() ||
      static_cast<size_t>(heirarchyNumber) >= comp->cost_Lvl_Sum.size())
    return -1;
  return std::clamp((*comp->current_Lvl)[static_cast<size_t>(heirarchyNumber)], 0, kLastLevel);
}

// The sums are cumulative, so a price is the difference of two of them. With a row of 10, 30, 60
// at level 1, P(0) = 10 is already paid, and one more level costs P(1) - 10 = 20. A negative j
// gives 0, and a j past the row gives its last sum.
double UpLineBttn::P(int j) const {
  const ComputerLineProgress* comp = Model();
  if (!comp || j < 0) return 0.0;
  const std::vector<double>& row = comp->cost_Lvl_Sum[static_cast<size_t>(heirarchyNumber)];
  return static_cast<size_t>(j) < row.size() ? row[static_cast<size_t>(j)] : row.back();
}

void UpLineBttn::CalcAllDatas() {
  const int level = Level();
  if (level < 0) return;
  // Refreshed before any pricing, since CostLvl and FindMaxLvlAndCost subtract it from the running
  // sums.
  spentTechoRes = level >= 1 ? P(level - 1) : 0.0;
  CalcCost_Lvl_UpAll();
  CheckBttn();
}

void UpLineBttn::CalcCost_Lvl_UpAll() {
  const int level = Level();
  if (level < 0) return;
  // At the last level the pending count and prices keep their old values, so CheckBttn and
  // UpLineLvl test the level again instead of relying on them.
  if (level > kLastLevel - 1) {
    if (quaLvlFOrUpTxt) quaLvlFOrUpTxt->text = "MAX";
    return;
  }
  if (UpOption_ComputerLine::upOption == 2) {
    FindMaxLvlAndCost();
  } else if (UpOption_ComputerLine::upOption == 1) {
    const ComputerLineProgress* comp = Model();
    // Clamped so that m + 1 does not pass MAxLimitLvl. A next milestone of 10 at level 7 then asks
    // for 3 levels.
    const int m = std::clamp((*comp->limitProgressLvl)[static_cast<size_t>(heirarchyNumber)], 0,
                             DataBaseComputer::MAxLimitLvl - 1);
    const int next = DataBaseComputer::limitPoints[static_cast<size_t>(m + 1)];
    // A milestone behind the level (a damaged record) still buys one level.
    CostLvl(std::clamp(next - level, 1, kLastLevel - level));
  } else {
    CostLvl(1);
  }
  if (quaLvlFOrUpTxt) quaLvlFOrUpTxt->text = std::to_string(lvlToUps);
}

void UpLineBttn::CostLvl(int howLvlUps) {
  const int level = Level();
  if (level < 0) return;
  lvlToUps = howLvlUps;
  cost_techoPoints = P(level + howLvlUps - 1) - spentTechoRes;
  cost_Antimater = static_cast<float>(howLvlUps) * AntimatterPerLevel(heirarchyNumber);
}

void UpLineBttn::FindMaxLvlAndCost() {
  const int level = Level();
  if (level < 0) return;
  const double flops = Flops();
  const float antimatter = Antimatter();
  const float perLevel = AntimatterPerLevel(heirarchyNumber);
  const double spent = spentTechoRes;
  const int left = kLastLevel - level;
  lvlToUps = 0;

  // P(kLastLevel - 1) is the sum of the whole climb, so this tests whether both resources cover
  // every level left.
  if (flops >= P(kLastLevel - 1) - spent && antimatter >= static_cast<float>(left) * perLevel) {
    CostLvl(left);
    return;
  }
  // P(level + 1) - spent is the price of two levels. When that is out of reach one level is priced
  // even if it cannot be paid, so the button still has a price to show progress against.
  if (flops < P(level + 1) - spent || antimatter < perLevel) {
    CostLvl(1);
    return;
  }

  // Antimatter costs the same for each level, so a division is enough: 17 held at 5 per level pays
  // for 3.
  const float quotient = std::floor(antimatter / perLevel);
  const int byAntimatter = !(quotient <= 2147483648.0f) ? left : std::min(left, static_cast<int>(quotient));

  // The last level index whose running price the flops cover, by bisection over the sums.
  int lower = level;
  int upper = kLastLevel;
  int mid = level;
  // Sums 10, 30, 60, 100, 150, 210 at level 2 of 6 with 75 flops: spent is 30 and mid starts at 4,
  // costing 120. That is too much, but index 3 costs 70, so mid becomes 3 and the count is 3 - 2 +
  // 1 = 2. The step limit ends the loop where no break does.
  for (int step = 0; step < kSearchSteps; ++step) {
    mid = lower + (upper - lower) / 2;
    const double d = P(mid) - spent;
    // When flops equal d exactly neither branch moves a bound; the remaining steps repeat the same
    // mid, which is the right answer.
    if (flops > d) {
      if (flops < P(mid + 1) - spent) break;
      lower = mid;
    } else if (flops < d) {
      if (flops >= P(mid - 1) - spent) {
        mid -= 1;
        break;
      }
      upper = mid;
    }
  }

  // The scarcer resource decides: flops for 6 levels and antimatter for 4 give 4.
  int count = std::min(byAntimatter, mid - level + 1);
  if (count <= 0) count = 1;
  lvlToUps = count;
  if (count == 1) {
    CostLvl(1);
  } else {
    cost_techoPoints = P(level + count - 1) - spent;
    cost_Antimater = static_cast<float>(count) * perLevel;
  }
}

void UpLineBttn::CheckBttn() {
  const int level = Level();
  if (level < 0) return;
  // A finished line shows full bars in the ready colour although its button is off.
  if (level > kLastLevel - 1) {
    if (upBttn) upBttn->interactable = false;
    if (cost_TechnoPointTxt) cost_TechnoPointTxt->text = "Max";
    if (cost_AntimaterTxt) cost_AntimaterTxt->text = "Max";
    FillingImg_ColorAppoints(true);
    return;
  }
  const bool enough = !(cost_techoPoints > Flops()) && !(cost_Antimater > Antimatter());
  if (upBttn) upBttn->interactable = enough;
  TXTForm::FormStr(cost_TechnoPointTxt, cost_techoPoints);
  TXTForm::FormStr(cost_AntimaterTxt, static_cast<double>(cost_Antimater));
  FillingImg_ColorAppoints(enough);
}

void UpLineBttn::FillingImg_ColorAppoints(bool EnoughMoney) {
  if (EnoughMoney) {
    UiManager::FillingImage(fillingImg_Technopoints, 1.0);
    UiManager::FillingImage(fillingImg_Antimater, 1.0);
    if (techoResoursePointImg) techoResoursePointImg->color = readyColor;
    if (antimaterPointImg) antimaterPointImg->color = readyColor;
    return;
  }
  // Each resource is coloured on its own, so with enough antimatter and too few flops only the
  // flops icon turns to noReadyColor.
  const double flops = Flops();
  const float antimatter = Antimatter();
  UiManager::FillingImage(fillingImg_Technopoints, flops, cost_techoPoints);
  UiManager::FillingImage(fillingImg_Antimater, static_cast<double>(antimatter), static_cast<double>(cost_Antimater));
  if (techoResoursePointImg) techoResoursePointImg->color = cost_techoPoints > flops ? noReadyColor : readyColor;
  if (antimaterPointImg) antimaterPointImg->color = cost_Antimater > antimatter ? noReadyColor : readyColor;
}

void UpLineBttn::UpLineLvl() {
  FieldSound::Play("CompUpButton");
  LnObj* hub = LnObj::sin;
  const int level = Level();
  // Nothing passes the last level, whatever the last pricing said.
  if (!hub || !hub->allLines || level < 0 || level > kLastLevel - 1 || lvlToUps < 1 ||
      level + lvlToUps > kLastLevel)
    return;
  // The amounts held are compared again at the press, against the same stored prices that are then
  // deducted.
  if (cost_techoPoints > Flops() || cost_Antimater > Antimatter()) return;
  hub->Antimater_TechnoResInc(-cost_techoPoints, -cost_Antimater);
  hub->allLines->UpLvl(lvlToUps, heirarchyNumber);
  // Raised after the payment and the new levels, so the listeners, this button among them, price
  // from the new state.
  EventMaster::techoValueCh_Event.Raise();
}
