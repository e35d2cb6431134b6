/*
 * Turns each catch event into filling of the antimatter box and, once the current step is covered,
 * into one more generator level. The filling is a running total that is not emptied on a level up,
 * so progress inside a step is found by subtracting the sum of the steps before it. Level, profit
 * and tables live in the shared collider state; this component updates and draws them, and has the
 * hub recompute the antimatter speed when the profit changes.
 */
#include "Collider/BoxAntimater.h"

#include <vector>

#include "Collider/DataBaseCollider.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

DataBaseCollider* Collider() {
  if (DataBaseCollider::instance) return DataBaseCollider::instance;
  return LnObj::sin ? LnObj::sin->dataBaseCollider : nullptr;
}

void Fill(Engine::Image* image, double valNow, double max) {
  if (image) image->SetFillAmount(static_cast<float>(valNow / max));
}

// The hub's antimatter speed reads the resource state, the HUD and the card bonuses.
void RecalcAntimaterSpeed() {
  LnObj* hub = LnObj::sin;
  if (hub && hub->mnPr && hub->infoTxt && hub->cardBonus) hub->Antimater_Speed();
}

}  // namespace

void BoxAntimater::Awake() { Start(); }

void BoxAntimater::Start() {
  if (EventMaster::CaughtAntimatter_Event.CountFor(this) == 0)
    EventMaster::CaughtAntimatter_Event.Add(this, &BoxAntimater::AddAtntimater);
  ShowProfit();
  AppointData();
}

// The event is static and outlives this object, so a handler left in it would be called on a
// destroyed component.
void BoxAntimater::OnDestroy() { EventMaster::CaughtAntimatter_Event.Remove(this, &BoxAntimater::AddAtntimater); }

void BoxAntimater::AddAtntimater(float injections) {
  DataBaseCollider* c = Collider();
  if (!c) return;
  c->box_Filling_Now += c->volume_N13 * injections;
  const int lvl = c->generatorLvl;
  const std::vector<double>& cost = c->generator_Cost_Arr;
  const std::vector<double>& sum = c->generator_CostSum_Arr;
  const double filling = c->box_Filling_Now;
  // Past the last cost there is no step left to measure, so the bar simply stays full while the
  // total goes on growing.
  if (lvl > DataBaseCollider::lastGeneratorCostIndex) {
    if (fillingImage) fillingImage->SetFillAmount(1.0f);
  } else if (lvl >= 0 && static_cast<size_t>(lvl) < cost.size() && static_cast<size_t>(lvl) <= sum.size()) {
    // At level 2 the earlier steps took 100 + 250 = 350, so a total of 900 leaves 550 for this
    // step, which covers its cost of 500.
    const double step = lvl == 0 ? filling : filling - sum[static_cast<size_t>(lvl) - 1];
    // Any surplus stays in the total and counts towards the following step at the next catch.
    if (cost[static_cast<size_t>(lvl)] <= step) UpGeneratorLvl();
  }
  AppointData();
}

void BoxAntimater::UpGeneratorLvl() {
  DataBaseCollider* c = Collider();
  if (!c) return;
  const int next = c->generatorLvl + 1;
  // At the end of the profit table nothing changes, so the level never points past its profit. The
  // first rise, from 0 to 1, takes entry 1, which is 0.2.
  if (next < 0 || static_cast<size_t>(next) >= c->generator_Profit_Arr.size()) return;
  c->generatorLvl = next;
  c->collider_AntimaterProfit = c->generator_Profit_Arr[static_cast<size_t>(next)];
  ShowProfit();
  RecalcAntimaterSpeed();
}

void BoxAntimater::AppointData() {
  const DataBaseCollider* c = Collider();
  if (!c || !fillingImage) return;
  const int lvl = c->generatorLvl;
  const std::vector<double>& cost = c->generator_Cost_Arr;
  const std::vector<double>& sum = c->generator_CostSum_Arr;
  if (lvl > DataBaseCollider::lastGeneratorCostIndex) {
    fillingImage->SetFillAmount(1.0f);
  } else if (lvl <= 0) {
    // Level 0 has no earlier steps to subtract: a filling of 25 against the first cost of 100
    // shows a quarter. The table is empty until the collider state has been set up.
    if (!cost.empty()) Fill(fillingImage, c->box_Filling_Now, cost[0]);
  } else if (static_cast<size_t>(lvl) < cost.size() && static_cast<size_t>(lvl) <= sum.size()) {
    Fill(fillingImage, c->box_Filling_Now - sum[static_cast<size_t>(lvl) - 1], cost[static_cast<size_t>(lvl)]);
  }
}

void BoxAntimater::ResetGame() {
  ShowProfit();
  RecalcAntimaterSpeed();
  ShowProfit();
  AppointData();
}

void BoxAntimater::ShowProfit() {
  const DataBaseCollider* c = Collider();
  if (c) TXTForm::FormStrFloat(antimaterSpeedMow, static_cast<double>(c->collider_AntimaterProfit), '+', "/sec");
}
