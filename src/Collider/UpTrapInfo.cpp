/*
 * Drives the panel that raises the volume of the chosen trap. Both purchases act on
 * Trap::trap_Choose, so that pointer has to be set before the panel is shown; without it the
 * purchases and refreshes do nothing. A purchase pays first, then sets the level, lets the trap
 * recompute its volume, and last refreshes the buttons and texts. While enabled, the panel also
 * refreshes its buttons on antimatter change events.
 */
#include "Collider/UpTrapInfo.h"

#include <cstddef>
#include <string>

#include "Atoms/FieldSound.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/ParticleMan.h"
#include "Collider/Trap.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

DataBaseCollider* Collider() {
  if (DataBaseCollider::instance) return DataBaseCollider::instance;
  return LnObj::sin ? LnObj::sin->dataBaseCollider : nullptr;
}

constexpr int kLast = DataBaseCollider::lastVolumeLevel;

// The antimatter price of the trap's next level; false at the last level.
bool NextPrice(const DataBaseCollider& c, const Trap& t, float& price) {
  // Entry i is the price of going from level i to i + 1, so a trap at level 0 pays entry 0. The
  // last level, kLast, has no price.
  if (t.levelVolume < 0 || t.levelVolume >= kLast) return false;
  const auto i = static_cast<size_t>(t.levelVolume);
  if (i >= c.upVolume_Cost.size()) return false;
  price = c.upVolume_Cost[i];
  return true;
}

void SetInteractable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace

void UpTrapInfo::OnEnable() {
  if (const DataBaseCollider* c = Collider(); c && !c->volumeValue_Arr.empty())
    TXTForm::FormStr(maxValueTextText, c->volumeValue_Arr.back(), "(", ")");
  quantCost = 100;
  if (lvlTxt && LnObj::sin && LnObj::sin->td) lvlTxt->text = LnObj::sin->td->lvlNowExzoPart_Rct[static_cast<size_t>(Language::langv)];
  CheckButtonVolume();
  ChangeText();
  EventMaster::antimeterChange_Event.Add(this, &UpTrapInfo::CheckButtonVolume);
}

void UpTrapInfo::OnDisable() { EventMaster::antimeterChange_Event.Remove(this, &UpTrapInfo::CheckButtonVolume); }

void UpTrapInfo::CheckButtonVolume() {
  const DataBaseCollider* c = Collider();
  Trap* t = Trap::trap_Choose;
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!c || !t || !mn) return;
  float price = 0;
  if (NextPrice(*c, *t, price)) {
    SetInteractable(upVolumeTrap, mn->antimatterScore >= price);
    TXTForm::FormStr(costUpVolumeTxt, static_cast<double>(price));
    TXTForm::FormStr(costUpVolumeMAx_QuantText, static_cast<double>(quantCost));
    // Enabled even when the quants are short, because UpVolume_MAXQuants then opens the shop
    // instead of buying.
    SetInteractable(upVolumeTrapMax_Quants, true);
    return;
  }
  SetInteractable(upVolumeTrap, false);
  SetInteractable(upVolumeTrapMax_Quants, false);
  if (costUpVolumeTxt) costUpVolumeTxt->text = "Max";
  if (costUpVolumeMAx_QuantText) costUpVolumeMAx_QuantText->text = "Max";
  t->MaxLvlColorChange(true);
}

void UpTrapInfo::ChangeText() {
  const Trap* t = Trap::trap_Choose;
  if (!t) return;
  TXTForm::FormStringTwoValue(multiplierNowTxt, t->volumeTrap, t->profit);
  if (increaseOneTxt) {
    NumberText n;
    increaseOneTxt->text = std::string(NumberPattern::General(n, ParticleMan::oneAtomIncrease, NumberStyle::Device()));
  }
  TXTForm::FormStr(volumeNowTrap, t->volumeTrap);
  // Levels are stored from 0 but shown from 1, so level 0 reads as 1 out of kLast + 1.
  TXTForm::FormStringTwoValue(lvlValueTxt, kLast + 1, t->levelVolume + 1);
}

void UpTrapInfo::UpVolume() {
  const DataBaseCollider* c = Collider();
  Trap* t = Trap::trap_Choose;
  LnObj* hub = LnObj::sin;
  if (!c || !t || !hub || !hub->mnPr) return;
  float price = 0;
  if (!NextPrice(*c, *t, price) || hub->mnPr->antimatterScore < price) return;
  hub->Antimater_Inc(-price);
  // The level must change before Up_TrapVolume, which works from the current level.
  t->levelVolume += 1;
  t->Up_TrapVolume();
  t->filledVolume = false;
  FieldSound::Play("upparams");
  // Needed after the level change: the payment came first, so a refresh during it could only have
  // seen the old level and its price.
  CheckButtonVolume();
  ChangeText();
}

void UpTrapInfo::UpVolume_MAXQuants() {
  Trap* t = Trap::trap_Choose;
  LnObj* hub = LnObj::sin;
  // A trap at its last level has nothing left to buy.
  if (!t || !hub || !hub->mnPr || t->levelVolume >= kLast) return;
  if (hub->mnPr->quant < quantCost) {
    FieldSound::Play("menuopen");
    if (hub->openClosePanels) hub->openClosePanels->OpenShopPanel();
    return;
  }
  hub->IncreaseQuants(-quantCost);
  t->levelVolume = kLast;
  t->Up_TrapVolume();
  t->filledVolume = false;
  CheckButtonVolume();
  ChangeText();
  FieldSound::Play("upparams");
  FireBStats::Collider_Cell_MaxUp();
}
