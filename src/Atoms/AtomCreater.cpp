/*
 * Creates atoms on the field over time, by taps and on request, and keeps count of the filled
 * slots. Update runs a timer up to timeToCreate and then places one or two atoms; a tap pushes the
 * same timer on by one second and feeds the mini-game indicator. atomQua, maxAtomQua and slotsFull
 * describe the field together: slotsFull stops the timer and makes CreateAtoms_By replace an atom
 * instead of filling a slot. StartBlock counts the slots, so the field's list must be built before
 * it.
 */
#include "Atoms/AtomCreater.h"

#include <algorithm>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/FieldAchive.h"
#include "Atoms/FieldSound.h"
#include "Atoms/Slot.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"
#include "Mini_Game/IndicatorMiniGame.h"

namespace {

const std::vector<Slot*>& NoSlots() {
  static const std::vector<Slot*> none;
  return none;
}

const std::vector<Slot*>& FieldSlots() {
  if (LnObj::sin == nullptr || LnObj::sin->allSlots == nullptr) return NoSlots();
  return LnObj::sin->allSlots->slots;
}

MnPr* Mn() { return LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr; }

bool InfoPanelOpen() { return OpenClosePanels::instance != nullptr && OpenClosePanels::instance->infoPanelOpen; }

int LastLevel() {
  const DataBase* db =
      LnObj::sin != nullptr && LnObj::sin->dataBase != nullptr ? LnObj::sin->dataBase : DataBase::instanse;
  return db != nullptr ? db->LastLevel() : -1;
}

// With no database LastLevel is -1, so no level passes.
bool Placeable(int level) { return level >= 0 && level <= LastLevel(); }

// A drag target may have been left enlarged; a new atom shows at the slot's own size.
void RestoreScale(Slot* slot) {
  Engine::Vector3& scale = slot->gameObject()->transform.localScale;
  const Engine::Vector3 d = scale - slot->startSlotScale;
  // The squared distance is compared, so 1e-10 stands for an offset of about 0.00001.
  if (d.sqrMagnitude() >= 1e-10f) scale = slot->startSlotScale;
}

}  // namespace

void AtomCreater::ResetStatics() {
  slotsFull = false;
  atomQua = 0;
}

void AtomCreater::StartBlock() {
  CostMiniGame();
  timerForCreateNow = 0.0f;
  CheckFillingSlots();
  if (fillingImage != nullptr) fillingImage->SetFillAmount(0.0f);
  if (idicatorMiniGame != nullptr) idicatorMiniGame->StartBlock();
}

void AtomCreater::CostMiniGame() {
  const float cost =
      LnObj::sin != nullptr && LnObj::sin->cardBonus != nullptr ? LnObj::sin->cardBonus->miniGame_Cost_0 : 0.0f;
  // The cast drops the fraction: a cost bonus of 20.7 gives 180 - 20 = 160 taps.
  bonusForTapQua = 180 - static_cast<int>(cost);
}

void AtomCreater::CheckFillingSlots() {
  int filled = 0;
  for (Slot* slot : FieldSlots()) {
    if (slot != nullptr && slot->atom != nullptr && !slot->atom->Empty()) ++filled;
  }
  // Counted afresh from the slots, which brings atomQua back in line after direct AtomData calls,
  // as those count nothing.
  atomQua = filled;
  maxAtomQua = static_cast<int>(FieldSlots().size());
  slotsFull = maxAtomQua == atomQua;
}

void AtomCreater::CheckEmptySlots() { slotsFull = maxAtomQua == atomQua; }

void AtomCreater::CheckEmptySlots(int t) {
  // t is the change in filled slots: -1 after one was emptied, which lets creation go on if the
  // field was full.
  atomQua += t;
  slotsFull = atomQua == maxAtomQua;
}

void AtomCreater::Update(float deltaTime) {
  // A full field freezes the timer at its present value instead of resetting it.
  if (slotsFull) return;
  MnPr* mn = Mn();
  if (mn == nullptr) return;
  // The frame that reaches timeToCreate only updates the bar; the atoms come on the next Update.
  if (mn->timeToCreate > timerForCreateNow) {
    timerForCreateNow += deltaTime;
    ShowTimer();
    return;
  }
  const int n = static_cast<int>(FieldSlots().size());
  if (atomQua > n - 1) {
    Engine::Debug::Log("Нет свободных слотов для нового атома");
    return;
  }
  int qua = 1;
  // Two atoms need two free slots: with 10 slots the roll for a second atom is made at 8 filled or
  // fewer, not at 9.
  if (atomQua < n - 1 && Calc::RandomChecking(static_cast<float>(mn->chanceTwoCreate))) qua = 2;
  CreateAtoms(qua);
  // CreateAtoms changes atomQua but not the flag, so the flag is refreshed here.
  slotsFull = maxAtomQua == atomQua;
}

int AtomCreater::RollCreationLevel() const {
  MnPr* mn = Mn();
  const int base = mn != nullptr ? mn->atomLvlNow : 0;
  const bool plus = Calc::RandomChecking(mn != nullptr ? static_cast<float>(mn->chanceCreatLvlPlusAtom) : 0.0f);
  // The roll is always made; the result never passes the last level.
  return std::clamp(base + (plus ? 1 : 0), 0, std::max(LastLevel(), 0));
}

void AtomCreater::CountCreatedAtom() {
  MnPr* mn = Mn();
  if (mn == nullptr) return;
  mn->allAtomsCreated_Achive += 1;
  FieldAchive::AtomsCreated(mn->allAtomsCreated_Achive);
}

void AtomCreater::ShowTimer() {
  MnPr* mn = Mn();
  if (fillingImage != nullptr && mn != nullptr) fillingImage->SetFillAmount(timerForCreateNow / mn->timeToCreate);
}

void AtomCreater::CreateAtoms(int Qua) {
  if (DataBase::mainscene && !InfoPanelOpen()) FieldSound::Play("atomborn");
  int placed = 0;
  for (Slot* slot : FieldSlots()) {
    if (placed >= Qua) break;
    if (slot == nullptr || slot->atom == nullptr || !slot->atom->Empty()) continue;
    slot->atom->AtomData(RollCreationLevel());
    // AtomData ignores a level it cannot place, so the slot is checked again before it is counted.
    if (slot->atom->Empty()) continue;
    ++placed;
    CountCreatedAtom();
    RestoreScale(slot);
  }
  // Only what was really placed is counted, so the filled-slot count never drifts.
  atomQua += placed;
  timerForCreateNow = 0.0f;
  if (fillingImage != nullptr) fillingImage->SetFillAmount(0.0f);
  EventMaster::moneySpeed_event.Raise();
}

void AtomCreater::CreateAtoms_By(int num) {
  if (DataBase::mainscene) FieldSound::Play("atomborn");
  // Checked before a target is chosen, because AtomData would silently ignore the level while the
  // count still rose.
  if (!Placeable(num)) {
    Engine::Debug::LogWarning("CreateAtoms_By: уровень " + std::to_string(num) + " вне таблицы, атом не создан");
    EventMaster::moneySpeed_event.Raise();
    return;
  }
  Slot* target = nullptr;
  if (slotsFull) {
    const int lvl = Mn() != nullptr ? Mn()->atomLvlNow : 0;
    for (Slot* slot : FieldSlots()) {
      if (slot != nullptr && slot->atom != nullptr && slot->atom->number == lvl) {
        target = slot;
        break;
      }
    }
    if (target == nullptr) {
      EventMaster::moneySpeed_event.Raise();
      return;
    }
    // A replacement leaves atomQua alone, as the slot was already filled.
    target->atom->AtomData(num);
  } else {
    for (Slot* slot : FieldSlots()) {
      if (slot != nullptr && slot->atom != nullptr && slot->atom->Empty()) {
        target = slot;
        break;
      }
    }
    if (target == nullptr) {
      EventMaster::moneySpeed_event.Raise();
      return;
    }
    target->atom->AtomData(num);
    atomQua += 1;
    // Kept with the count: otherwise the next rewarded atom, after this one filled the last
    // slot, looked for an empty slot, found none and was lost.
    slotsFull = atomQua == maxAtomQua;
  }
  CountCreatedAtom();
  EventMaster::moneySpeed_event.Raise();
}

void AtomCreater::FillingAllSlots() {
  for (Slot* slot : FieldSlots()) {
    if (slot == nullptr || slot->atom == nullptr || !slot->atom->Empty()) continue;
    slot->atom->AtomData(RollCreationLevel());
    if (slot->atom->Empty()) continue;
    CountCreatedAtom();
    RestoreScale(slot);
    atomQua += 1;
    // Count and flag move together after each placement, so both hold whichever slots are skipped
    // later.
    slotsFull = atomQua == maxAtomQua;
  }
  EventMaster::moneySpeed_event.Raise();
}

void AtomCreater::TapsCreator() {
  FieldSound::Play("tapButton");
  // Added on a full field too; the time is kept and counts once a slot is free.
  timerForCreateNow += 1.0f;
  ShowTimer();
  MnPr* mn = Mn();
  if (mn != nullptr) {
    mn->tapsAll += 1;
    mn->tapsAll_Achive += 1;
    FieldAchive::Taps(mn->tapsAll_Achive);
    // LnObj::sin needs no check here, since Mn() could only return a non-null pointer through it.
    if (LnObj::sin->infoTxt != nullptr)
      TXTForm::FormStr(LnObj::sin->infoTxt->tapsTxt, static_cast<double>(mn->tapsAll));
  }
  FillingMiniGameIndicator();
  if (tapButtonGlow != nullptr) tapButtonGlow->color = Engine::Color{1.0f, 1.0f, 1.0f, 0.7f};
  Invoke(
      "TapButtonGlowOFF", [this] { TapButtonGlowOFF(); }, 0.1f);
}

void AtomCreater::FillingMiniGameIndicator() {
  MnPr* mn = Mn();
  if (idicatorMiniGame != nullptr && mn != nullptr) idicatorMiniGame->FillingImage(mn->tapsAll, bonusForTapQua);
  TapsBonus(bonusForTapQua);
}

void AtomCreater::TapsBonus(int t) {
  MnPr* mn = Mn();
  // The button check waits for the threshold: with t at 160, a total of 159 taps does nothing and
  // 160 calls it.
  if (idicatorMiniGame != nullptr && mn != nullptr && mn->tapsAll >= t) idicatorMiniGame->CheckBttn(mn->tapsAll);
}

void AtomCreater::TapButtonGlowOFF() {
  // Alpha 0 makes the glow invisible while its object stays active.
  if (tapButtonGlow != nullptr) tapButtonGlow->color = Engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
}

void AtomCreater::FillingImage(Engine::Image* image, float valueNow, float max) {
  if (image != nullptr) image->SetFillAmount(valueNow / max);
}
