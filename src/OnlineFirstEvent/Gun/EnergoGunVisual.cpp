/*
 * Shows the gun's state as texts and buttons without changing the gun's values. The text methods
 * read those values when called, so they must run after an update, and they do nothing while gun
 * is null. The fire button's interactable flag also works the other way: EnergoGun reads it to
 * pause charging.
 */
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"

void EnergoGunVisual::Start() { VisualProgess(); }

void EnergoGunVisual::OnEnable() {
  FireBttnStatus();
  // Added on enable and removed on disable, so a disabled view gets no calls; the direct call
  // above catches up on changes made meanwhile.
  OnlineOne_RwrdBonus::autoFireEvent.Add(this, &EnergoGunVisual::FireBttnStatus);
}

void EnergoGunVisual::OnDisable() { OnlineOne_RwrdBonus::autoFireEvent.Remove(this, &EnergoGunVisual::FireBttnStatus); }

void EnergoGunVisual::VisualProgess() {
  if (!DataBaseOnlineFirst::locationOpen || !gun) return;
  if (timer_Txt) {
    if (gun->speed_gun == 0.0) {
      timer_Txt->text.clear();
    } else if (gun->progress_cost_Now <= gun->progress_current) {
      timer_Txt->text = "00:00";
    } else {
      // Missing charge over speed is the time left: (100 - 40) / 20 is 3 seconds. Speed 0 is
      // handled above, which keeps it out of the division.
      TXTForm::FormatToTimeMilisecond(timer_Txt, (gun->progress_cost_Now - gun->progress_current) / gun->speed_gun);
    }
  }
  Appoint_OneScientistCost();
}

void EnergoGunVisual::FireBttnStatus() {
  const bool autoFire = OnlineOne_RwrdBonus::autoFire;
  if (fire_Go) fire_Go->SetActive(!autoFire);
  if (autoFire_Go) autoFire_Go->SetActive(autoFire);
  FireInteractableStatuc();
}

void EnergoGunVisual::FireInteractableStatuc() {
  if (!fire_Bttn || !gun) return;
  fire_Bttn->interactable = gun->progress_cost_Now <= gun->progress_current && !OnlineOne_RwrdBonus::autoFire;
}

void EnergoGunVisual::AppointText_AllUniver() {
  if (gun) TXTForm::FormStr(gunLvl_Txt, static_cast<double>(gun->lvl_gun));
}

void EnergoGunVisual::AppointText_Speed() {
  if (gun) TXTForm::FormStr(speed_Txt, gun->speed_gun, "+", " /sec");
}

void EnergoGunVisual::Appoint_OneScientistCost() {
  if (gun) TXTForm::FormStringTwoValue1(progress_Txt, gun->progress_cost_Now, gun->progress_current);
}

void EnergoGunVisual::OpenDestroyWarninPanel() {
  if (destroyPanel) destroyPanel->SetActive(true);
  // Zero alpha hides the cells while their object stays active.
  if (cellCanvas) cellCanvas->alpha = 0.0f;
}

void EnergoGunVisual::CloseDestroyWarninPanel() {
  if (destroyPanel) destroyPanel->SetActive(false);
  if (cellCanvas) cellCanvas->alpha = 1.0f;
}
