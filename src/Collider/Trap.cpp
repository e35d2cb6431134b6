/*
 * Keeps one trap's profit, volume and look in step. Particle hits arrive through Profit, which
 * stops at the volume and can end auto mode, while Start, ResetGame and RestoreTrap set the state
 * and then redraw it through CalckVolumeAndONeAtomIncrese. Profit has to be set before that call,
 * because the bar, the full mark and the text are drawn from it.
 */
#include "Collider/Trap.h"

#include <cmath>

#include "Collider/AllTraps.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/OpenCloseCollider.h"
#include "Collider/ParticleMan.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

const DataBaseCollider* Collider() {
  if (DataBaseCollider::instance) return DataBaseCollider::instance;
  return LnObj::sin ? LnObj::sin->dataBaseCollider : nullptr;
}

double TrapTechno() {
  const LnObj* hub = LnObj::sin;
  return hub && hub->computerLinePr ? hub->computerLinePr->upPrgs.trapCollider_UpTecno : 1.0;
}

void SetShown(Engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

void FillBar(Engine::Image* bar, double value) {
  if (bar) bar->SetFillAmount(static_cast<float>(value));
}

}  // namespace

// Takes the new total. Reaching the volume exactly also counts as filling.
void Trap::Profit(double value) {
  if (value < volumeTrap) {
    profit = value;
    SetShown(trapIsFull, false);
    FillBar(trapBar, profit / volumeTrap);
    return;
  }
  // Must be taken before profit is overwritten: it is the part of the hit that fitted, and
  // ParticleMan adds it to the multiplier.
  oneAtomIncreaseIfFilling = volumeTrap - profit;
  profit = volumeTrap;
  filledVolume = true;
  SetShown(trapIsFull, true);
  FillBar(trapBar, 1.0);

  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->allTraps || !hub->allTraps->CheckTraps()) return;
  // Every open trap is full: further shots would be wasted.
  if (ParticleMan* pm = hub->particleMan) {
    // The flag is read before it is cleared, so the notice opens only when auto mode was really
    // running. Clearing it ends the loop at its next check.
    if (pm->autoColliderStatus && hub->openClosePanels) hub->openClosePanels->OpenAllTrapsFilledPanel();
    pm->autoColliderStatus = false;
  }
}

void Trap::CalckVolumeAndONeAtomIncrese() {
  const DataBaseCollider* c = Collider();
  volumeTrap = (c ? c->VolumeAt(levelVolume) : 0.0) * TrapTechno();
  CheckFillingImage();
  TXTForm::FormStrMain(profitTxt, profit, 0);
}

void Trap::Up_TrapVolume() { CalckVolumeAndONeAtomIncrese(); }

// The exact comparison works because Profit assigns the volume itself when a trap fills. After a
// volume increase a full trap takes hits again: 100 of 200 clears the full flag and sets the bar
// to 0.5.
void Trap::CheckFillingImage() {
  if (profit != volumeTrap) {
    filledVolume = false;
    SetShown(trapIsFull, false);
    FillBar(trapBar, profit / volumeTrap);
  } else {
    filledVolume = true;
    SetShown(trapIsFull, true);
    FillBar(trapBar, 1.0);
  }
}

// Only ever applies the top-level colour; ResetGame puts the standard one back.
void Trap::MaxLvlColorChange(bool maxLvl) {
  if (maxLvl && trapMainImg) trapMainImg->color = maxLvlClr;
}

void Trap::SplashON() {
  SetShown(splash, true);
  Invoke("SplashOFF", [this] { SplashOFF(); }, 0.1f);
}

void Trap::SplashOFF() { SetShown(splash, false); }

// The box decides whether particles can hit the trap, so it is switched together with the open
// picture and the profit text.
void Trap::ShowOpen(bool open) {
  SetShown(workedTrapImg, open);
  if (bxColl) bxColl->SetEnabled(open);
  if (profitTxt) profitTxt->SetEnabled(open);
}

void Trap::ResetGame(bool openTrap) {
  profit = 0;
  volumeTrap = 0;
  workedTrap = openTrap;
  levelVolume = 0;
  if (openTrap) {
    // An open trap starts with a profit of 1, as in Start and RestoreTrap.
    profit = 1;
    SetShown(splash, false);
    CalckVolumeAndONeAtomIncrese();
    ShowOpen(true);
  } else {
    CalckVolumeAndONeAtomIncrese();
    ShowOpen(false);
    profit = 0;
    SetShown(splash, true);
  }
  SetShown(trapIsFull, false);
  if (trapMainImg) trapMainImg->color = standartClr;
  filledVolume = profit == volumeTrap;
}

void Trap::Start() {
  // A damaged saved profit counts as none.
  if (!std::isfinite(profit) || profit < 0) profit = 0;
  const int last = DataBaseCollider::lastVolumeLevel;
  // A saved level outside the table is moved to the nearest end, so the volume lookup gets a valid
  // index.
  if (levelVolume < 0 || levelVolume > last) levelVolume = levelVolume < 0 ? 0 : last;

  if (workedTrap) {
    if (profit == 0) profit = 1;
    SetShown(splash, false);
    CalckVolumeAndONeAtomIncrese();
    // A trap never holds more than its volume; the hits that fill it stop there.
    if (profit > volumeTrap) {
      profit = volumeTrap;
      CheckFillingImage();
      TXTForm::FormStrMain(profitTxt, profit, 0);
    }
    ShowOpen(true);
    MaxLvlColorChange(levelVolume >= last);
  } else {
    levelVolume = 0;
    CalckVolumeAndONeAtomIncrese();
    ShowOpen(false);
    profit = 0;
    SetShown(splash, true);
  }
  // Set again because profit may have changed since CheckFillingImage last ran.
  filledVolume = profit == volumeTrap;
}

void Trap::PressTrap() {
  // The choice is stored before a panel opens, since the panel's actions work on trap_Choose.
  trap_Choose = this;
  OpenCloseCollider* ocp = OpenCloseCollider::instance;
  if (!ocp && LnObj::sin) ocp = LnObj::sin->openCloseCollider;
  if (!ocp) return;
  if (workedTrap)
    ocp->OpenUpTrapsPanel();
  else
    ocp->OpenByTrapsPanel();
}

// The level is left alone: Start and ResetGame hold closed traps at level 0, so a newly opened one
// gets the first volume.
void Trap::RestoreTrap() {
  workedTrap = true;
  SetShown(workedTrapImg, true);
  profit = 1;
  if (profitTxt) profitTxt->SetEnabled(true);
  if (bxColl) bxColl->SetEnabled(true);
  SetShown(splash, false);
  CalckVolumeAndONeAtomIncrese();
}
