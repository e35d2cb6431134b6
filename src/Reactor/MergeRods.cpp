/*
 * Keeps a two-tap selection in static slots and resolves the pair by what the slots hold: a move
 * into an empty slot, a merge of equal levels, a swap of different ones, or the rod panel for the
 * same slot tapped twice. A merge also updates the field's counters and filling, the buy button
 * and the production progress. When the rod panel opens, the selection stays set until something
 * resets it.
 */
#include "Reactor/MergeRods.h"

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/UraniumRod.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

// -1 means no rod, both when read here and when written through SetLevel to empty a slot.
int Level(const SlotForMerge* slot) { return slot && slot->uraniumRod ? slot->uraniumRod->number : -1; }

void SetLevel(SlotForMerge* slot, int level) {
  if (slot && slot->uraniumRod) slot->uraniumRod->AppointData(level);
}

void Highlight(SlotForMerge* slot, bool on) {
  if (slot && slot->chooseImg) slot->chooseImg->SetActive(on);
}

// Without the rod panel nothing would ever close it and clear the selection it keeps.
bool RodPanelInScene() {
  const OpenClosePanels* ocp = OpenClosePanels::instance;
  return ocp && ocp->rodSlotPanel;
}

void OpenRodPanel() {
  if (OpenClosePanels::instance) OpenClosePanels::instance->OpenRodInfoPanel();
}

}  // namespace

void MergeRods::Start() {
  if (!byUransRods) byUransRods = ByUransRods::instance;
  if (!instance) instance = this;
}

void MergeRods::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool MergeRods::MayMerge(int l) {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  const int top = db ? db->TopRodLevel() : DataBaseReactor::rodLevels - 1;
  // With 37 pictures the top level is 36, so two rods of 35 may merge and two of 36 may not. The
  // range is tested before the research cap because that test can open a panel.
  if (l < 0 || l >= top) return false;
  DataBaseResearh* research = LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
  return !(research && research->CheckMaxExzoToReaxtor(l));
}

void MergeRods::MergePair(SlotForMerge* from, SlotForMerge* into) {
  AllSlotsReactorMerge* field = LnObj::sin ? LnObj::sin->allSlotsReactorMerge : nullptr;
  // Read before the slot is overwritten, since both the new level and the change in filling come
  // from it. Counting a rod as its level plus one, two rods of level 3 are worth 8 and the merged
  // one 5, a change of -3, which is -l.
  const int l = Level(into);
  FieldSound::Play("corefuse");
  SetLevel(into, l + 1);
  // Two rods of l + 1 become one of l + 2.
  if (field) field->CalcTotalRoadFilling(-l);
  SetLevel(from, -1);
  if (field) {
    // Two rods became one, so the count drops by one and the full flag is worked out again before
    // the buy button is checked.
    field->fillingNow -= 1;
    field->isFull = field->fillingNow >= field->maxUransRod;
    field->RodRefresh();
  }
  if (ByUransRods::instance) ByUransRods::instance->CheckButton();
  if (instance) instance->StartParticles(into ? into->gameObject() : nullptr);
  if (LnObj::sin && LnObj::sin->progressBarRaector) LnObj::sin->progressBarRaector->ReactAction();
  EventMaster::reactorAction_Event.Raise();
}

void MergeRods::PressedSlots(SlotForMerge* slot) {
  if (!slot) return;
  // A slot that is not working yet is remembered in slot1 without a highlight, and its own panel
  // opens.
  if (!slot->worked_ReactorSlot) {
    Highlight(slot1, false);
    slot1 = slot;
    if (OpenClosePanels::instance) OpenClosePanels::instance->OpenBySlotReactorPanel();
    return;
  }
  if (!slot1) {
    slot1 = slot;
    if (!slot->HasRod()) {
      FieldSound::Play("menuopen");
      OpenRodPanel();
      if (!RodPanelInScene()) ResetSlot();
    } else {
      Highlight(slot, true);
      FieldSound::Play("chosencell");
    }
    return;
  }
  // Both slots stay set while the rod panel is open after a double tap, so further taps on working
  // slots are ignored until the selection is reset.
  if (slot2) return;

  slot2 = slot;
  if (!slot2->HasRod()) {
    // The level is copied before the first slot is emptied; the other order would move -1 and lose
    // the rod.
    SetLevel(slot2, Level(slot1));
    SetLevel(slot1, -1);
    Highlight(slot1, false);
    ResetSlot();
    return;
  }
  if (slot2->ordinalNumber == slot1->ordinalNumber) {
    FieldSound::Play("menuopen");
    OpenRodPanel();
    Highlight(slot1, false);
    if (!RodPanelInScene()) ResetSlot();
    return;
  }
  const int l1 = Level(slot1);
  const int l2 = Level(slot2);
  // The levels are compared first, so a pair of different levels never triggers the research cap's
  // panel.
  if (l1 == l2 && MayMerge(l1)) {
    SlotForMerge* from = slot1;
    SlotForMerge* into = slot2;
    Highlight(from, false);
    MergePair(from, into);
    ResetSlot();
    return;
  }
  // slot1 may still be a slot that is not working, kept from an earlier tap; the check keeps a rod
  // from being swapped into it.
  if (l1 != l2 && slot1->worked_ReactorSlot) {
    SetLevel(slot1, l2);
    SetLevel(slot2, l1);
  }
  Highlight(slot1, false);
  ResetSlot();
}

void MergeRods::ConturRod(bool bl, SlotForMerge* slot) { Highlight(slot, bl); }

void MergeRods::ResetSlot() {
  slot1 = nullptr;
  slot2 = nullptr;
}

void MergeRods::ResetAllChosing() {
  if (slot1) {
    Highlight(slot1, false);
    slot1 = nullptr;
  }
  if (slot2) {
    Highlight(slot2, false);
    slot2 = nullptr;
  }
}

void MergeRods::StartParticles(Engine::GameObject* target) {
  if (!mergePS || !target) return;
  Engine::GameObject* ps = mergePS->gameObject();
  // The emitter sits on the screen's root: its place there is the target's place on the canvas.
  const Engine::RectUtility::Placement at = Engine::RectUtility::PlacementOf(*target);
  ps->rect.anchoredPosition = at.pivotPosition;
  ps->transform.localPosition = target->WorldPosition();
  mergePS->Play();
}
