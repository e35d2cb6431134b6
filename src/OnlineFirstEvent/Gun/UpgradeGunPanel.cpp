/*
 * Shows the gun's values and the player's MeV, drives the quant buttons of the six rows and
 * switches the buy amount. Values come from the gun, while levels, tops and quant prices come from
 * its UpgradeGun, which must have priced its lines before StartBlock runs here. The chosen amount
 * is written to UpgradeGun's statics and takes effect at its next re-price. Rows, texts and icons
 * are optional: the rows and icons are checked for null before use.
 */
#include "OnlineFirstEvent/Gun/UpgradeGunPanel.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Visual/ChooseQuanityToBy.h"
#include "OnlineFirstEvent/Visual/UpGunBlockVis.h"

namespace {
// The number of the gamma bullet, which strengthens critical hits.
constexpr int kGammaBullet = 3;
}  // namespace

void UpgradeGunPanel::StartBlock() {
  if (!gun && LnObj::sin && LnObj::sin->mnPr_Online1) gun = LnObj::sin->mnPr_Online1->gun;
  CheckAllQuantBttn();
  AllTexts();
  ApppointMeVScore();
  // StartBlock can run again, and the flag keeps the two handlers from being added twice.
  if (!subscribleEvent) {
    EventMaster::mevchange_Event.Add(this, &UpgradeGunPanel::ApppointMeVScore);
    AllBulletsList::choooseNewBullet_Event.Add(this, &UpgradeGunPanel::AppointText_CritPower);
    subscribleEvent = true;
  }
}

void UpgradeGunPanel::CheckAllQuantBttn() {
  const UpgradeGun* u = gun ? gun->upgradeGun : nullptr;
  if (u) {
    // Each row is told whether its line has reached the top and what the offered levels cost in
    // quants.
    if (gunLvl_BL) gunLvl_BL->CheckBttn_Quant(gun->lvl_gun >= u->gun_lvl_maxLvl, u->gun_lvl_costNow_Quants);
    if (crit_Chance_BL)
      crit_Chance_BL->CheckBttn_Quant(u->crit_Chance_CurrentLVL >= u->crit_Chance_maxLvl, u->crit_Chance_costNow_Quants);
    if (crit_Power_BL)
      crit_Power_BL->CheckBttn_Quant(u->crit_Power_CurrentLVL >= u->crit_Power_maxLvl, u->crit_Power_costNow_Quants);
    if (doubleHit_BL)
      doubleHit_BL->CheckBttn_Quant(u->doubleHit_CurrentLVL >= u->doubleHit_maxLvl, u->doubleHit_costNow_Quants);
    if (accuracy_BL)
      accuracy_BL->CheckBttn_Quant(u->accuracy_CurrentLVL >= u->accuracy_maxLvl, u->accuracy_costNow_Quants);
    if (destroyChance_BL)
      destroyChance_BL->CheckBttn_Quant(u->destroy_CurrentLVL >= u->destroy_maxLvl, u->destroy_costNow_Quants);
  }
  LockOpen();
}

void UpgradeGunPanel::AllTexts() {
  AppointText_GunLvl();
  AppointText_DoubleHit();
  AppointText_DestroyChance();
  AppointText_CritPower();
  AppointText_CritChance();
  AppointText_Accuracy();
}

// The MeV score is static, so this works without a gun.
void UpgradeGunPanel::ApppointMeVScore() { TXTForm::FormStrFloat(scoreMev_Txt, MnPr_OnlineFirst::score_Mev); }

void UpgradeGunPanel::AppointText_GunLvl() {
  if (gun) TXTForm::FormStr(gunLvl_Txt, static_cast<double>(gun->lvl_gun));
}

void UpgradeGunPanel::AppointText_CritChance() {
  // The gun holds chances as fractions: 0.0022 is shown as 0.22 percent.
  if (gun) TXTForm::FormStrFloat(crit_Chance_Txt, static_cast<double>(gun->crit_chance * 100.0f), '+', " %");
}

void UpgradeGunPanel::AppointText_CritPower() {
  if (gun) TXTForm::FormStr(crit_Power_Txt, static_cast<double>(gun->crit_power * 100.0f), "+", " %");
  // The marker depends on the bullet in use, which is why StartBlock also ties this method to the
  // bullet change event.
  if (bulletCritPower_GO) bulletCritPower_GO->SetActive(AllBulletsList::Now().num == kGammaBullet);
}

void UpgradeGunPanel::AppointText_DoubleHit() {
  if (gun) TXTForm::FormStrFloat(doubleHit_Chance_Txt, static_cast<double>(gun->doubleHit_chance * 100.0f), '+', " %");
}

void UpgradeGunPanel::AppointText_Accuracy() {
  if (gun) TXTForm::FormStrFloat(accuracy_Txt, static_cast<double>(gun->accuracy_chance * 100.0f), '+', " %");
}

void UpgradeGunPanel::AppointText_DestroyChance() {
  // Shown as reliability: the chance that a shot leaves the gun whole.
  if (gun)
    TXTForm::FormStrFloat(destroyChance_Txt, static_cast<double>(100.0f - gun->destroy_chance * 100.0f), '+', " %");
}

void UpgradeGunPanel::ChooseQuanityToBy(int value) {
  // The control passes the option it shows; anything else is not one of ours.
  if (value < 0 || value > 3) {
    Engine::Debug::LogWarning("UpgradeGunPanel: unknown buy amount " + std::to_string(value));
    return;
  }
  // The value is the option on display and the case sets the following one: 0 gives option 1 with
  // 10 levels, 1 gives option 2 with 100, 2 gives option 3, and 3 falls to the default, back to
  // single levels.
  switch (value) {
    case 0:
      UpgradeGun::option_Up = 1;
      UpgradeGun::qua_Lvl_Up = 10;
      break;
    case 1:
      UpgradeGun::option_Up = 2;
      UpgradeGun::qua_Lvl_Up = 100;
      break;
    case 2:
      UpgradeGun::option_Up = 3;
      // Asking for 20000 levels lets LvlToRealValue cut the count to whatever is left on each
      // line, which the max mode takes as its upper limit.
      UpgradeGun::qua_Lvl_Up = UpgradeGun::maxLvl_Up;
      break;
    default:
      UpgradeGun::option_Up = 0;
      UpgradeGun::qua_Lvl_Up = 1;
      break;
  }
  // Highlights the new option, not the value passed in.
  if (chooseQuaToBy_Univers) chooseQuaToBy_Univers->On_Off_Glows(UpgradeGun::option_Up);
}

void UpgradeGunPanel::Choose_QuaToBy(int val) {
  if (chooseQuaToBy_Univers) chooseQuaToBy_Univers->On_Off_Glows(val);
}

void UpgradeGunPanel::LockQuantBttn() {
  // The flag is static, so it outlives this panel until it is toggled again or ResetStatics locks
  // it.
  lockQuantBttn = !lockQuantBttn;
  LockOpen();
  CheckAllQuantBttn();
}

void UpgradeGunPanel::LockOpen() {
  if (lockCloseIcon) lockCloseIcon->SetActive(lockQuantBttn);
  if (lockOpenIcon) lockOpenIcon->SetActive(!lockQuantBttn);
}
