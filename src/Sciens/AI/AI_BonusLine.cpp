/*
 * Keeps one line's level, neurons and filling, and derives its speed, next threshold and bonus
 * value from them. AppointStartValue loads the state from the record, NeironWork advances it step
 * by step, HireNeiron adds a neuron from the shared AI::neironReady, and GetBonus empties the line
 * after a payout. Each of them updates the numbers first and then calls lineVisual, which reads
 * them from the line.
 */
#include "Sciens/AI/AI_BonusLine.h"

#include <cmath>
#include <vector>

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/SaveMain.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AI_MultiBonus.h"
#include "Sciens/AI/DataBaseAI.h"

namespace {

template <class T>
T Entry(const std::vector<T>& values, int i) {
  // A negative index or one past the end gives T{}, which is 0 for the three saved arrays, so a
  // short or empty array loads as a fresh line.
  return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : T{};
}

}  // namespace

float AI_BonusLine::FillingMaxAt(int level) {
  // Level 0 needs 50, level 1 needs 52 and level 2 about 54.08. The power is taken in double and
  // rounded to float before the multiplication.
  const float grow = static_cast<float>(std::pow(static_cast<double>(coefBase), static_cast<double>(level)));
  return DataBaseAI::baseFillingValue * grow;
}

void AI_BonusLine::AppointStartValue(int num, const SaveMain& svm) {
  number = num;
  profit_for_OneFilling =
      num >= 0 && num < DataBaseAI::lineCount ? DataBaseAI::oneFilling_Bonus[static_cast<size_t>(num)] : 0.0f;
  speedOne_neiron = DataBaseAI::basespeedValue;
  coef = coefBase;
  // SetState ends in Recalc, which multiplies by speedOne_neiron and profit_for_OneFilling, so
  // both must be set by now; the display comes last because it reads the results.
  SetState(Entry(svm.all_fillings_AILine, num), Entry(svm.neironWorksAt_AILine, num),
           Entry(svm.fillingNow_AILine, num));
  lineVisual.StartAppionts(*this);
}

void AI_BonusLine::SetState(int level, int neirons, double filling) {
  if (level < 0 || neirons < 0 || !std::isfinite(filling) || filling < 0.0) {
    Engine::Debug::LogWarning("AI: bonus line " + std::to_string(number) +
                              " read a negative or unreadable saved value; it counts as 0");
  }
  all_filling = level < 0 ? 0 : level;
  neiron_Work = neirons < 0 ? 0 : neirons;
  // A NaN or infinite filling would never compare sensibly with fillingMax in NeironWork, so it
  // becomes 0 like a negative one.
  fillingNow = std::isfinite(filling) && filling > 0.0 ? filling : 0.0;
  Recalc();
}

void AI_BonusLine::Recalc() {
  speedVal = speedOne_neiron * static_cast<float>(neiron_Work);
  fillingMax = FillingMaxAt(all_filling);
  // The 1 makes a line at level 0 neutral as a factor: with a profit of 0.05, level 3 gives 1.15.
  total_Bonus = profit_for_OneFilling * static_cast<float>(all_filling) + 1.0f;
}

void AI_BonusLine::NeironWork(float dt) {
  if (neiron_Work == 0) return;
  fillingNow += speedVal * dt;
  if (fillingNow >= fillingMax) {
    all_filling += 1;
    total_Bonus = profit_for_OneFilling * static_cast<float>(all_filling) + 1.0f;
    fillingMax = FillingMaxAt(all_filling);
    // What exceeds the threshold is not carried over: at level 0, a filling of 49 plus a step of 3
    // gives level 1 with filling 0, and the next threshold is 52.
    fillingNow = 0.0;
    lineVisual.BonusVal_Visual(*this);
    // Raised once level, value, threshold and filling agree, because the handlers read total_Bonus
    // from the line.
    EventMaster::ai_Ups_Event.Raise();
  }
  lineVisual.Filling_Neiron_Craeted(fillingNow, fillingMax);
}

void AI_BonusLine::HireNeiron() {
  if (AI::neironReady <= 0) {
    if (noNeironsPanel) noNeironsPanel->SetActive(true);
    return;
  }
  neiron_Work += 1;
  // With a hub the free count changes through its writer; without one it is lowered directly, so
  // the neuron leaves the free pool either way.
  if (LnObj::sin) {
    LnObj::sin->NeironReady_Inc(-1);
  } else {
    AI::neironReady -= 1;
  }
  speedVal = speedOne_neiron * static_cast<float>(neiron_Work);
  lineVisual.NeironsAndSpeed(*this);
  ShowAssignEffect();
  FieldSound::Play("NeironReady");
}

void AI_BonusLine::PressTOInfoPanel() {
  if (AI* ai = LnObj::sin ? LnObj::sin->ai : nullptr) {
    for (AI_MultiBonus* pair : {ai->energy_Bonus, ai->know_Bonus, ai->dataCentr_Bonus})
      if (pair && pair->bonusInfoPanel && pair->bonusInfoPanel->activeSelf()) pair->bonusInfoPanel->SetActive(false);
  }
  if (infoPanel) infoPanel->SetActive(true);
}

void AI_BonusLine::GetBonus() {
  // neiron_Work and speedVal are left alone, so the line goes on filling at its old speed. The
  // threshold is the same as FillingMaxAt(0).
  all_filling = 0;
  coef = coefBase;
  fillingNow = 0.0;
  fillingMax = DataBaseAI::baseFillingValue;
  total_Bonus = 1.0f;
  lineVisual.GetBonus(*this);
}

void AI_BonusLine::SaveDatas(SaveMain& svm) const {
  if (number < 0 || number >= DataBaseAI::lineCount) return;
  const auto i = static_cast<size_t>(number);
  // Each array is checked by itself and never grown here; an array too short for this line is
  // skipped while the others are still written.
  if (svm.all_fillings_AILine.size() > i) svm.all_fillings_AILine[i] = all_filling;
  if (svm.neironWorksAt_AILine.size() > i) svm.neironWorksAt_AILine[i] = neiron_Work;
  if (svm.fillingNow_AILine.size() > i) svm.fillingNow_AILine[i] = fillingNow;
}

void AI_BonusLine::ShowAssignEffect() {
  if (!reserchEffect || !parent) return;
  Engine::Scene& sc = scene();
  Engine::GameObject* copy = sc.CreateObject(reserchEffect->name, parent);
  copy->transform = reserchEffect->transform;
  copy->rect = reserchEffect->rect;
  if (const auto* source = reserchEffect->GetComponent<Engine::Image>()) {
    auto* img = copy->AddComponent<Engine::Image>();
    img->sprite = source->sprite;
    img->color = source->color;
    // A glow over the row must not take its taps.
    img->raycastTarget = false;
  }
  if (const auto* source = reserchEffect->GetComponent<Engine::ParticleSystem>()) {
    auto* ps = copy->AddComponent<Engine::ParticleSystem>();
    ps->emission = source->emission;
    ps->duration = source->duration;
    // The copy plays a single run whatever the source's loop setting, as it lives only for
    // effectLifetime.
    ps->loop = false;
    ps->startLifetime = source->startLifetime;
    ps->maxParticles = source->maxParticles;
    ps->simulationSpeed = source->simulationSpeed;
    ps->Play();
  }
  // Copies go away on their own, so assigning many neurons does not pile objects up.
  sc.Destroy(copy, effectLifetime);
}
