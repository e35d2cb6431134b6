/*
 * Separates looking at a bullet kind from using it. ChooseBullet stores the number and kind looked
 * at in statics, then sets the apply button and the per-kind views from them. Nothing reaches the
 * gun until PressApplyBttn hands the pointer to AllBulletsList and raises its event. The value
 * texts are independent of the choice: they are written on Awake and again when the language
 * changes.
 */
#include "OnlineFirstEvent/ElectronBullet/ElectronBulletPanel.h"

#include <cstddef>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"

namespace {
void Write(Engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}
// An index outside the list hides every entry.
void ShowOnly(const std::vector<Engine::GameObject*>& list, int index) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]) list[i]->SetActive(static_cast<int>(i) == index);
}
std::string Percent(float factor) { return AllBulletsList::Fixed(factor * 100.0f - 100.0f, 0); }
}  // namespace

void ElectronBulletPanel::Awake() {
  ChooseBullet(AllBulletsList::Now().num);
  AppointAllBaseValue();
  EventMaster::changeTranslate_Event.Add(this, &ElectronBulletPanel::AppointAllBaseValue);
}

// Enabling the panel returns it to the bullet in use, dropping a kind that was looked at but not
// applied.
void ElectronBulletPanel::OnEnable() { ChooseBullet(AllBulletsList::Now().num); }

void ElectronBulletPanel::ChooseBullet(int blltNum) {
  // Number and kind are set first because CheckApplyBttn reads both.
  bulletNum = blltNum;
  DefineBullet(blltNum);
  CheckApplyBttn();
  ShowOnly(bulletPanel, blltNum);
  ShowOnly(choosenFrame, blltNum);
}

// An unknown number keeps the previous kind, although ChooseBullet has already stored the number;
// the apply button then stays off.
void ElectronBulletPanel::DefineBullet(int num) {
  switch (num) {
    case 0: choosingBullet = &AllBulletsList::standart_Bullet; break;
    case 1: choosingBullet = &AllBulletsList::a_Bullet; break;
    case 2: choosingBullet = &AllBulletsList::b_Bullet; break;
    case 3: choosingBullet = &AllBulletsList::g_Bullet; break;
    default: break;
  }
}

void ElectronBulletPanel::CheckApplyBttn() {
  if (!appllyBttn) return;
  bool on = false;
  // The standard bullet can be applied even while in use. Another kind must not be in use and must
  // cost strictly less than the antimatter held, so kind 3 at 10 needs more than 10.
  if (bulletNum == 0) {
    on = true;
  } else if (bulletNum == AllBulletsList::Now().num) {
    on = false;
  } else if (bulletNum >= 1 && bulletNum <= 3 && choosingBullet) {
    const float antimatter = LnObj::sin && LnObj::sin->mnPr ? LnObj::sin->mnPr->antimatterScore : 0.0f;
    on = choosingBullet->impulseCost < antimatter;
  }
  appllyBttn->interactable = on;
}

void ElectronBulletPanel::PressApplyBttn() {
  if (!choosingBullet) return;
  AllBulletsList::bulletNow = choosingBullet;
  AllBulletsList::choooseNewBullet_Event.Raise();
}

void ElectronBulletPanel::AppointAllBaseValue() {
  const ElectronBullet& a = AllBulletsList::a_Bullet;
  const ElectronBullet& b = AllBulletsList::b_Bullet;
  const ElectronBullet& g = AllBulletsList::g_Bullet;
  auto power = [](const ElectronBullet& k) { return "+" + Percent(k.powerMin) + "% ... +" + Percent(k.powerMax) + "%"; };
  Write(alfaProton_Power_Val_Txt, power(a));
  Write(betta_Proton_Power_Val_Txt, power(b));
  Write(gamma_Proton_Power_Val_Txt, power(g));
  Write(betta_Proton_Speed_Val_Txt, "+" + Percent(b.speedBonus) + "%");
  Write(gamma_Proton_Speed_Val_Txt, "+" + Percent(g.speedBonus) + "%");
  Write(gamma_Proton_CritPower_Val_Txt, "+" + Percent(g.critPower) + "%");

  const TranslateData* td = LnObj::sin && LnObj::sin->td ? LnObj::sin->td.get() : nullptr;
  const int lang = Language::langv;
  // A missing table or a language index out of range gives an empty word instead of a read past
  // the list.
  const std::string impulse =
      td && lang >= 0 && static_cast<std::size_t>(lang) < td->impulse.size() ? td->impulse[static_cast<std::size_t>(lang)] : "";
  // One decimal, because 0.1 would round to 0; the other two costs are whole numbers.
  Write(alfaProton_costImpulse_Val_Txt, AllBulletsList::Fixed(a.impulseCost, 1) + " / " + impulse);
  Write(betta_Proton_costImpulse_Val_Txt, AllBulletsList::Fixed(b.impulseCost, 0) + " / " + impulse);
  Write(gamma_Proton_costImpulse_Val_Txt, AllBulletsList::Fixed(g.impulseCost, 0) + " / " + impulse);
}

void ElectronBulletPanel::ResetStatics() {
  choosingBullet = nullptr;
  bulletNum = 0;
}
