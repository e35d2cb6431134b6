/*
 * Carries a collider shot from the button or the auto loop to its effect on the traps. A manual
 * shot goes through StartColliders, Charge and ParticlesGO, while AutoExperiments charges, pays
 * and emits in its own loop. Both end in Emit, which hands the burst to ShotBurst; that calls back
 * OnParticleCollision, where the trap's profit and the collider multiplier grow together. The two
 * routes share the static ingectionQuanity and the shot counter. IngectionQuanity has to run just
 * before attempts are spent, because the event handler resets the value to the uncapped base.
 */
#include "Collider/ParticleMan.h"

#include <vector>

#include "Achive/Achivement.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/AllTraps.h"
#include "Collider/AntimaterCreator.h"
#include "Collider/OpenCloseCollider.h"
#include "Collider/ShotBurst.h"
#include "Collider/Trap.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Animator.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AI_BonusLine.h"
#include "Sciens/LegendaryScientist.h"

namespace {

// The registered instance comes first and the hub's pointer is the fallback. The result can still
// be null, so callers check it.
DataBaseCollider* Collider() {
  if (DataBaseCollider::instance) return DataBaseCollider::instance;
  return LnObj::sin ? LnObj::sin->dataBaseCollider : nullptr;
}

Engine::Text* ChargeText() {
  const LnObj* hub = LnObj::sin;
  return hub && hub->infoTxt ? hub->infoTxt->oneParticleCharge_ValTxt : nullptr;
}

}  // namespace

// The legendary bonus is a percentage of the whole and the module bonus a percentage on top. A
// base of 2, a legendary bonus of 200, a technology factor of 1.2 and a module bonus of 10 give 2
// * 2 * 1.2 * 1.1 = 5.28. A missing technology source counts as 1 and a missing module bonus as 0,
// so neither changes the product.
void ParticleMan::CaclOneParticleCharge(Engine::Text* text) {
  const LnObj* hub = LnObj::sin;
  const DataBaseCollider* collider = Collider();
  if (!hub || !hub->mnPr || !collider) return;
  const float techno = hub->computerLinePr ? hub->computerLinePr->upPrgs.chargeCollider_UpTecno : 1.0f;
  const float card = hub->cardBonus ? hub->cardBonus->collider_PatriclesPower_23 : 0.0f;
  oneAtomIncrease = collider->multipluerValue * (hub->mnPr->bonus_Legendary_Collider / 100) * techno *
                    ((card + 100.0f) / 100.0f);
  TXTForm::FormStrFloat1(text, oneAtomIncrease);
}

float ParticleMan::BaseIngections() {
  const LnObj* hub = LnObj::sin;
  // The AI lab's injection line never gives less than one.
  const float ai = hub && hub->ai && hub->ai->ingections ? hub->ai->ingections->total_Bonus : 1.0f;
  const float card = hub && hub->cardBonus ? hub->cardBonus->collider_Ingections_22 : 0.0f;
  return ai + card;
}

void ParticleMan::Awake() {
  counter = 0;
  timeBetweenExperiment = 0.68f;
  autoColliderStatus = false;
  if (collCharge) collChargeAnim = collCharge->GetComponent<Engine::Animator>();
  startTransphorm = &gameObject()->transform;
  const DataBaseCollider* collider = Collider();
  partQuaNow = collider ? collider->oneGoAntimater : int16_t{5};
  if (startCollider) startCollider->emission.burstCount = partQuaNow;
  CheckAutoCollider();
  CaclOneParticleCharge(ChargeText());
  IngectionQuanity_Event();
  // Both events rerun the same handler, so the shown base follows bonuses gained later in play.
  EventMaster::ai_Ups_Event.Add(this, &ParticleMan::IngectionQuanity_Event);
  EventMaster::moreIngectionOfCollider_Event.Add(this, &ParticleMan::IngectionQuanity_Event);
}

void ParticleMan::Start() {
  // Created before the loader read the save: the charge, the injections and the auto button
  // are drawn again from the loaded state.
  CheckAutoCollider();
  CaclOneParticleCharge(ChargeText());
  IngectionQuanity_Event();
  if (const DataBaseCollider* collider = Collider())
    TXTForm::FormStr(attemtQuaNow2Txt, static_cast<double>(collider->attemtQua));
}

void ParticleMan::OnDestroy() {
  // The pointer is static and may already belong to a newer controller, so it is cleared only when
  // it still points at this object.
  if (startTransphorm == &gameObject()->transform) startTransphorm = nullptr;
}

void ParticleMan::IngectionQuanity_Event() {
  ingectionQuanity = BaseIngections();
  TXTForm::FormStr(ingectionsQaunity_Txt, static_cast<double>(ingectionQuanity));
}

// With a base of 3, auto mode allows 6: 10 attempts left give 6, and 4 left give 4. With no
// attempts the full limit is returned, not zero, so callers must check that attempts are left
// before subtracting.
void ParticleMan::IngectionQuanity() {
  const float base = BaseIngections();
  const float limit = autoColliderStatus ? base * 2.0f : base;
  const DataBaseCollider* collider = Collider();
  const float attempts = collider ? collider->attemtQua : 0.0f;
  ingectionQuanity = attempts > 0 && attempts < limit ? attempts : limit;
}

void ParticleMan::CalcNewAtomProfit() {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr || !hub->infoTxt) return;
  // The multiplier is refreshed first, so that the profits computed after it can use the current
  // value.
  hub->CalcMultiplierCollider();
  if (hub->allSlots && hub->computerLinePr && hub->cardBonus) Calc::AppointNewProfit_Atoms();
}

void ParticleMan::OnButton() {
  // A manual shot just before auto mode began must not free the button auto mode holds.
  if (startCollBttn && !(autoColliderStatus && startCollBttn == handlTapBttn)) startCollBttn->interactable = true;
  // The counter is shared with the auto loop, so manual and automatic shots add up towards the
  // same recomputation.
  if (++counter >= shotsPerProfitRecalc) {
    counter = 0;
    CalcNewAtomProfit();
  }
}

void ParticleMan::OpenAutoCollider() {
  if (autoColliderBttn) autoColliderBttn->SetActive(true);
}

void ParticleMan::CheckAutoCollider() {
  // Hidden again when a loaded game has no legend on the collider's seat.
  if (autoColliderBttn) autoColliderBttn->SetActive(legendaryScientist && legendaryScientist->levelNow >= 0);
}

// Switching off only clears the flag. The running loop notices it at its next check, ends, and
// gives the manual button back itself.
void ParticleMan::PressBttnAutoCollider() {
  if (autoColliderStatus) {
    autoColliderStatus = false;
    return;
  }
  OpenCloseCollider* panels = OpenCloseCollider::instance;
  if (!panels && LnObj::sin) panels = LnObj::sin->openCloseCollider;
  if (panels) panels->OpenAutoCollPanel();
}

void ParticleMan::StartColliders() {
  // A second press while the charge shows would fire a second shot on the same check.
  if (charging_.running()) return;
  IngectionQuanity();
  const DataBaseCollider* collider = Collider();
  if (!collider || !(collider->attemtQua > 0)) return;
  charging_ = StartCoroutine(ChargeAndFire());
}

// Without a charge object Charge returns at once, and the shot follows with no delay.
Engine::Routine ParticleMan::ChargeAndFire() {
  co_await Charge();
  ParticlesGO();
}

Engine::Routine ParticleMan::Charge() {
  if (!collCharge) co_return;
  collCharge->SetActive(true);
  if (collChargeAnim) collChargeAnim->Play("ColliderImpulseAnim");
  FieldSound::Play("ColliderInjection");
  co_await Engine::WaitForSecondsRealtime(chargeSeconds);
  collCharge->SetActive(false);
}

void ParticleMan::ParticlesGO() {
  DataBaseCollider* collider = Collider();
  if (!collider || !(collider->attemtQua > 0)) return;
  // Drawn again: attempts bought or spent during the charge change what this shot may take.
  IngectionQuanity();
  // The shot is paid once here, however many particles hit. IngectionQuanity has just capped the
  // amount at what is left, so the attempts cannot drop below zero.
  collider->attemtQua -= ingectionQuanity;
  Emit();
  if (startCollBttn) startCollBttn->interactable = false;
  Invoke("OnButton", [this] { OnButton(); }, buttonDelay);
  TXTForm::FormStr(attemtQuaNow2Txt, static_cast<double>(collider->attemtQua));
}

void ParticleMan::Emit() {
  const DataBaseCollider* collider = Collider();
  // The burst size is read again for each shot, so a changed oneGoAntimater takes effect without a
  // restart. The emitter gets it before Play.
  const int16_t count = collider ? collider->oneGoAntimater : partQuaNow;
  if (partQuaNow != count) {
    partQuaNow = count;
    if (startCollider) startCollider->emission.burstCount = partQuaNow;
  }
  if (startCollider) {
    startCollider->Play();
    // Each particle carries this shot's injections to the trap it strikes.
    if (ShotBurst* burst = startCollider->GetComponent<ShotBurst>()) burst->Fire(partQuaNow, ingectionQuanity);
  }
  if (antimaterPart) antimaterPart->EmitAntimater(ingectionQuanity);
}

void ParticleMan::StartAutoExperiments() {
  const LnObj* hub = LnObj::sin;
  // Auto mode does not start when every open trap is already full, as its shots would earn
  // nothing.
  if (hub && hub->allTraps && hub->allTraps->CheckTraps()) return;
  autoColliderStatus = true;
  OpenCloseCollider* panels = OpenCloseCollider::instance;
  if (!panels && hub) panels = hub->openCloseCollider;
  if (panels) panels->CloseAutoCollPanel();
  // Switched off and on again before the old loop's next check: one loop, not two.
  if (autoLoop_.running()) StopCoroutine(autoLoop_);
  autoLoop_ = StartCoroutine(AutoExperiments());
}

Engine::Routine ParticleMan::AutoExperiments() {
  if (handlTapBttn) handlTapBttn->interactable = false;
  for (;;) {
    DataBaseCollider* collider = Collider();
    // Every attempt is spent, the last one (or the last part of one) too.
    if (!collider || !(collider->attemtQua > 0) || !autoColliderStatus) break;
    // The charge is shown, and its delay spent, only while the collider is open. Attempts or the
    // auto flag may change during that wait, so the conditions are tested again before anything is
    // paid.
    if (DataBaseCollider::colliderOpen) {
      co_await Charge();
      collider = Collider();
      if (!collider || !(collider->attemtQua > 0) || !autoColliderStatus) break;
    }
    IngectionQuanity();
    collider->attemtQua -= ingectionQuanity;
    // The same threshold as in OnButton: the tenth shot resets the counter.
    if (++counter > shotsPerProfitRecalc - 1) {
      counter = 0;
      CalcNewAtomProfit();
    }
    Emit();
    TXTForm::FormStr(attemtQuaNow2Txt, static_cast<double>(collider->attemtQua));
    co_await Engine::WaitForSecondsRealtime(timeBetweenExperiment);
  }
  // Each way out of the loop leads here, including a cleared flag. The last recomputation covers
  // the shots made since the counter was last reset.
  autoColliderStatus = false;
  if (handlTapBttn) handlTapBttn->interactable = true;
  CalcNewAtomProfit();
}

// Pays with the injections passed in, not the static ingectionQuanity, which a later shot or event
// may have changed while the particle flew.
void ParticleMan::OnParticleCollision(Engine::GameObject* other, float injections) {
  if (!other || !other->CompareTag("trap")) return;
  Trap* trap = other->GetComponent<Trap>();
  // A closed trap's box is off, so it reports nothing; a stray report must not fill it.
  if (!trap || !trap->workedTrap || trap->filledVolume) return;
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  MnPr& mn = *hub->mnPr;

  const double increment = oneAtomIncrease * injections;
  // Profit takes the new total, not the increment. For a trap at 95 of 100, an increment of 10
  // passes 105; the trap stops at 100 and leaves 5 in oneAtomIncreaseIfFilling, which is what the
  // multiplier gains below.
  trap->Profit(trap->profit + increment);
  if (DataBaseCollider::colliderOpen) FieldSound::Play("AMcollision");
  // Only the part that fitted counts, so the multiplier stays the sum of the trap profits.
  mn.colliderMultiplier += trap->volumeTrap <= trap->profit ? trap->oneAtomIncreaseIfFilling : increment;

  if (Achivement* ach = hub->achivement) {
    const int lvl = ach->ColliderMult_Lvl();
    // The level is an index into the goals, so a negative one or one past the end has no goal to
    // report.
    if (lvl >= 0 && static_cast<size_t>(lvl) < ach->colliderMultArr.size())
      ach->ManageAchiveBlock(ach->colliderGameBlock, mn.colliderMultiplier,
                             ach->colliderMultArr[static_cast<size_t>(lvl)]);
  }

  trap->SplashON();
  TXTForm::FormStr(trap->profitTxt, trap->profit);
  if (hub->infoTxt) TXTForm::FormStr(hub->infoTxt->collider_multiplierTxt, mn.colliderMultiplier);
}
