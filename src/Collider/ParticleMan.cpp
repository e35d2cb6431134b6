#include "Collider/ParticleMan.h"

#include <vector>

#include "Achive/Achivement.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/OpenCloseCollider.h"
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

DataBaseCollider* Collider() {
  if (DataBaseCollider::instance) return DataBaseCollider::instance;
  return LnObj::sin ? LnObj::sin->dataBaseCollider : nullptr;
}

Engine::Text* ChargeText() {
  const LnObj* hub = LnObj::sin;
  return hub && hub->infoTxt ? hub->infoTxt->oneParticleCharge_ValTxt : nullptr;
}

}  // namespace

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
  EventMaster::ai_Ups_Event.Add(this, &ParticleMan::IngectionQuanity_Event);
  EventMaster::moreIngectionOfCollider_Event.Add(this, &ParticleMan::IngectionQuanity_Event);
}

void ParticleMan::Start() {
  // Created before the loader read the save: the charge, the injections and the auto button
  // are drawn again from the loaded state.
  CheckAutoCollider();
  CaclOneParticleCharge(ChargeText());
  IngectionQuanity_Event();
}

void ParticleMan::OnDestroy() {
  if (startTransphorm == &gameObject()->transform) startTransphorm = nullptr;
}

void ParticleMan::IngectionQuanity_Event() {
  ingectionQuanity = BaseIngections();
  TXTForm::FormStr(ingectionsQaunity_Txt, static_cast<double>(ingectionQuanity));
}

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
  hub->CalcMultiplierCollider();
  if (hub->allSlots && hub->computerLinePr && hub->cardBonus) Calc::AppointNewProfit_Atoms();
}

void ParticleMan::OnButton() {
  if (startCollBttn) startCollBttn->interactable = true;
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

void ParticleMan::PressBttnAutoCollider() {
  if (autoColliderStatus) {
    autoColliderStatus = false;
    return;
  }
  OpenCloseCollider* panels = OpenCloseCollider::instance;
  if (!panels && LnObj::sin) panels = LnObj::sin->openCloseCollider;
  if (panels) panels->OpenAutoCollPanel();
}

void ParticleMan::OnParticleCollision(Engine::GameObject* other) {
  if (!other || !other->CompareTag("trap")) return;
  Trap* trap = other->GetComponent<Trap>();
  // A closed trap's box is off, so it reports nothing; a stray report must not fill it.
  if (!trap || !trap->workedTrap || trap->filledVolume) return;
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  MnPr& mn = *hub->mnPr;

  const double increment = oneAtomIncrease * ingectionQuanity;
  trap->Profit(trap->profit + increment);
  if (DataBaseCollider::colliderOpen) FieldSound::Play("AMcollision");
  // Only the part that fitted counts, so the multiplier stays the sum of the trap profits.
  mn.colliderMultiplier += trap->volumeTrap <= trap->profit ? trap->oneAtomIncreaseIfFilling : increment;

  if (Achivement* ach = hub->achivement) {
    const int lvl = ach->ColliderMult_Lvl();
    if (lvl >= 0 && static_cast<size_t>(lvl) < ach->colliderMultArr.size())
      ach->ManageAchiveBlock(ach->colliderGameBlock, mn.colliderMultiplier,
                             ach->colliderMultArr[static_cast<size_t>(lvl)]);
  }

  trap->SplashON();
  TXTForm::FormStr(trap->profitTxt, trap->profit);
  if (hub->infoTxt) TXTForm::FormStr(hub->infoTxt->collider_multiplierTxt, mn.colliderMultiplier);
}
