/*
 * Fires the animator trigger that suits a card swap and records in isAnimOver whether "Stop" was
 * the last one. OnEnable has to run before the others unless animStart is already assigned,
 * because it looks the animator up, and without one the start and stop calls return with nothing
 * changed.
 */
#include "Card_Generator/ModuleChangeAnimStart.h"

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/EnergoCard.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Animator.h"
#include "Main_Singlton/LnObj.h"

void ModuleChangeAnimStart::OnEnable() {
  // isAnimOver begins as false, so the first enable already sets the keep-state flag before a swap
  // has run, and nothing here clears it afterwards.
  if (!animStart) animStart = gameObject()->GetComponent<Engine::Animator>();
  // A swap cut short by leaving the screen goes on where it was when the screen comes back.
  if (animStart && !isAnimOver) animStart->keepAnimatorStateOnDisable = true;
}

void ModuleChangeAnimStart::StartAnim() {
  const CardProgress* progress = LnObj::sin ? LnObj::sin->cardProgress : nullptr;
  if (!progress || !progress->newCard || !progress->newCard->HasBonuses()) {
    AnimOneCard();
    return;
  }
  if (!animStart) return;
  animStart->SetEnabled(true);
  isAnimOver = false;
  animStart->SetTrigger("Change");
}

void ModuleChangeAnimStart::AnimOneCard() {
  if (!animStart) return;
  animStart->SetEnabled(true);
  isAnimOver = false;
  animStart->SetTrigger("OneModuleAnim");
}

void ModuleChangeAnimStart::StopAnim() {
  if (!animStart) return;
  animStart->SetEnabled(true);
  animStart->SetTrigger("Stop");
  isAnimOver = true;
}

void ModuleChangeAnimStart::ScannerEff() {
  if (scannerEff_L) scannerEff_L->SetActive(true);
  if (scannerEff_R) scannerEff_R->SetActive(true);
}

void ModuleChangeAnimStart::ScannerEff_L() {
  if (scannerEff_L) scannerEff_L->SetActive(true);
}
