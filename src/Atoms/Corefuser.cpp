/*
 * Merges, moves and swaps atoms by rewriting the levels of the atoms in two slots, with -1 for an
 * empty one. Taps arrive through EventMaster::PressedSlot and keep their choice in slot1 and
 * slot2; drags finish in EndSwipe with the target in slotSwipe2. The auto-merge coroutine uses
 * slot1 and slot2 for its own pair, so while autoMergeOn is set taps and drags do not change the
 * field. All three ways roll the result with MergedLevel, write both atoms and then let
 * NewHighestLevel handle a record.
 */
#include "Atoms/Corefuser.h"

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/AtomNames.h"
#include "Atoms/FakeObj.h"
#include "Atoms/FieldAchive.h"
#include "Atoms/FieldSound.h"
#include "Atoms/InfoPanelAtoms.h"
#include "Atoms/MergeAnim.h"
#include "Atoms/Slot.h"
#include "Atoms/WorldPlacement.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Little/Sorts.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/Widgets/MergeToggle.h"
#include "Medals/MedalManag.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/StaticsTime.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

constexpr const char* kNoNewElementPanel = "NoInfoPanelEachNewElement";
// Levels count from 0, so 117 is the last of the 118 elements; above it the elements repeat and no
// new-element panel is opened.
constexpr int kLastFirstCycleLevel = 117;

MnPr* Mn() { return LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr; }

bool InfoPanelOpen() { return OpenClosePanels::instance != nullptr && OpenClosePanels::instance->infoPanelOpen; }

// Without a database the result is -1; every merge test needs a level below this one, so nothing
// merges then.
int LastLevel() {
  const DataBase* db =
      LnObj::sin != nullptr && LnObj::sin->dataBase != nullptr ? LnObj::sin->dataBase : DataBase::instanse;
  return db != nullptr ? db->LastLevel() : -1;
}

// A missing slot or atom reads as -1, the same number AtomData gets to clear a slot, so callers
// need one test for both.
int LevelOf(const Slot* slot) { return slot != nullptr && slot->atom != nullptr ? slot->atom->number : -1; }

void SetAtomAlpha(Slot* slot, float alpha) {
  if (slot != nullptr && slot->atom != nullptr && slot->atom->atomImge != nullptr)
    slot->atom->atomImge->color = Engine::Color{1.0f, 1.0f, 1.0f, alpha};
}

void ResetScaleTo(Slot* slot, Engine::Vector3 start) {
  if (slot != nullptr) slot->gameObject()->transform.localScale = Engine::Vector3{start.x, start.y, 0.0f};
}

bool ContourShown(const Slot* slot) {
  return slot != nullptr && slot->atom != nullptr && slot->atom->conturImg != nullptr &&
         slot->atom->conturImg->activeSelf();
}

}  // namespace

void Corefuser::ResetStatics() {
  autoMergeOn = false;
  standbyMode = false;
}

void Corefuser::Awake() {
  // The flag is static and outlives the component; left set, it would block taps and drags with no
  // loop running.
  autoMergeOn = false;
  if (atomCreater == nullptr) atomCreater = GetComponent<AtomCreater>();
  EventMaster::PressedSlot.Add(this, &Corefuser::PressedSlots);
}

// Must name the same object and method as the Add in Awake, or the event would go on calling a
// destroyed component.
void Corefuser::OnDestroy() { EventMaster::PressedSlot.Remove(this, &Corefuser::PressedSlots); }

AllSlots* Corefuser::Field() const {
  if (allSlots != nullptr) return allSlots;
  return LnObj::sin != nullptr ? LnObj::sin->allSlots : nullptr;
}

// ---- shared steps --------------------------------------------------------------------------------

int Corefuser::MergedLevel(int L) const {
  const TotalCardBonus* cards = LnObj::sin != nullptr ? LnObj::sin->cardBonus : nullptr;
  const MnPr* mn = Mn();
  // All three rolls are made every time, so the draws are used in the same order whatever wins.
  const bool a = Calc::RandomChecking(mn != nullptr ? mn->chanceMergeLvlPlus : 0.0f);
  const bool b = Calc::RandomChecking(cards != nullptr ? cards->atom_2Plus_6 : 0.0f);
  const bool c = Calc::RandomChecking(cards != nullptr ? cards->atom_3Plus_7 : 0.0f);
  // The rolls do not add up, the largest successful one wins: with b and c both true the raise is
  // 4, so level 10 becomes 14, or 12 when 12 is the last level.
  const int d = c ? 4 : b ? 3 : a ? 2 : 1;
  const int last = LastLevel();
  return L + d <= last ? L + d : last;
}

void Corefuser::DrawingRoll() {
  const TotalCardBonus* cards = LnObj::sin != nullptr ? LnObj::sin->cardBonus : nullptr;
  if (Calc::RandomChecking(cards != nullptr ? cards->drawing_for_Merge_10 : 0.0f)) LnObj::sin->CardInc(1.0f);
}

float Corefuser::WaitBeforeMerge(float timeToCreate) {
  // The first two limits are compared in double. 0.6f widens to about 0.60000002, which is above
  // 0.6, so a creation time of 0.6f waits 0.06 s, and 0.8f likewise waits 0.08 s. Comparing in
  // float would move both to the shorter wait.
  const double t = timeToCreate;
  if (t <= 0.6) return 0.05f;
  if (t <= 0.8) return 0.06f;
  if (timeToCreate <= 1.5f) return 0.08f;
  return 0.14f;
}

float Corefuser::WaitAfterMerge(float timeToCreate) {
  // Same widening as in WaitBeforeMerge: 0.6f gives 0.03 s here, not 0.02 s.
  const double t = timeToCreate;
  if (t <= 0.6) return 0.02f;
  if (t <= 0.8) return 0.03f;
  if (timeToCreate <= 1.5f) return 0.04f;
  return 0.08f;
}

void Corefuser::AppointText(bool on, int num) {
  if (atomNameChoosenText == nullptr) return;
  atomNameChoosenText->text = on ? AtomNames::TranslatedName(num) : std::string();
}

void Corefuser::ConturAtom(bool choosen, Slot* slots) {
  if (slots == nullptr || slots->atom == nullptr) return;
  if (slots->atom->conturImg != nullptr) slots->atom->conturImg->SetActive(choosen);
  slots->atom->AppointChosenAtomText();
  FieldSound::Stop("chosencell");
}

void Corefuser::SortChange() {
  if (slot1 == nullptr) return;
  if (slot1->atom != nullptr && slot1->atom->conturImg != nullptr) slot1->atom->conturImg->SetActive(false);
  slot1 = nullptr;
}

// Forgets the pair without touching outlines; CancelSelect is the one that hides them as well.
void Corefuser::ResetSlot() {
  slot1 = nullptr;
  slot2 = nullptr;
}

// Reads the record when it runs, not when it was scheduled, so a further record within the
// half-second delay shows the newer element.
void Corefuser::NewAtomInfo() {
  const MnPr* mn = Mn();
  if (newInfoPanelAtoms != nullptr && mn != nullptr) newInfoPanelAtoms->StartBlock_NEWAtomInfo(mn->maxAtomsLVL);
}

void Corefuser::CancelSelect() {
  ConturAtom(false, slot1);
  ConturAtom(false, slot2);
  slot1 = nullptr;
  slot2 = nullptr;
}

// Ends a running drag without moving an atom: the copy is hidden, the source turns opaque again
// and the marks go. With slotSwipe2 cleared, a later EndSwipe finds no target and only tidies up.
void Corefuser::CancelSwipeSlots() {
  FakeObj* fake = LnObj::sin != nullptr ? LnObj::sin->fakeObj : nullptr;
  if (fake == nullptr || !fake->Dragging()) return;
  fake->StartObj(false, 0);
  if (slotSwipe2 != nullptr && slotSwipe2->atom != nullptr && slotSwipe2->atom->conturImg != nullptr)
    slotSwipe2->atom->conturImg->SetActive(false);
  SetAtomAlpha(slotSwipe1, 1.0f);
  HideSameMarks();
  slotSwipe1 = nullptr;
  slotSwipe2 = nullptr;
}

void Corefuser::ResetDoubleClick() {
  if (slot_OpenInfoPanel != nullptr) slot_OpenInfoPanel->countClick = 0;
}

void Corefuser::HideSameMarks() {
  AllSlots* field = Field();
  if (field == nullptr) return;
  for (Atom* atom : field->atoms) {
    if (atom != nullptr && atom->sameObjImg != nullptr) atom->sameObjImg->SetActive(false);
  }
}

void Corefuser::OpenAtomInfo(int level) {
  InfoPanelAtoms* panel = infoPanelAtoms;
  if (panel == nullptr && LnObj::sin != nullptr) panel = LnObj::sin->infoPanelAtoms;
  if (panel != nullptr) panel->StartBlock_AtomInfo(level);
}

void Corefuser::PlayMergeParticles(Slot* target) {
  if (mergePS == nullptr || target == nullptr || target->atom == nullptr) return;
  WorldPlacement::SetWorldPosition(mergePS->gameObject(), target->atom->gameObject()->WorldPosition());
  mergePS->Play();
}

void Corefuser::PayMergeAntimatter() {
  MnPr* mn = Mn();
  // Mn() is non-null only when the hub exists, so LnObj::sin needs no check of its own after it.
  if (mn != nullptr && mn->antimatterForMerge > 0) LnObj::sin->Antimater_Inc(mn->antimatterForMerge);
}

// Serves taps and drags. The auto-merge loop does these steps itself, because it has two outlines
// to hide and plays the particles only on the main scene.
void Corefuser::MergeTail(Slot* contour, Slot* target) {
  if (atomCreater != nullptr) atomCreater->CheckEmptySlots(-1);
  if (contour != nullptr) ConturAtom(false, contour);
  PayMergeAntimatter();
  PlayMergeParticles(target);
  EventMaster::moneySpeed_event.Raise();
}

void Corefuser::NewHighestLevel(int level, PanelBy how, Slot* source, bool onScreen) {
  MnPr* mn = Mn();
  if (mn == nullptr || level <= mn->maxAtomsLVL) return;
  // Only the presence of the key counts; whatever value is stored under it, the panel stays
  // closed.
  const bool panelWanted = level <= kLastFirstCycleLevel && !Engine::PlayerPrefs::HasKey(kNoNewElementPanel);
  if (onScreen) {
    FieldSound::Play("newatom");
    if (panelWanted) {
      // After a drag the source slot opens it on real time; otherwise a delayed call does.
      if (how == PanelBy::sourceSlot) {
        if (source != nullptr) source->StartPanel();
      } else {
        // The loop waits for the greeting to be closed; without a panel to close it would wait
        // for good.
        if (how == PanelBy::autoMerge && newInfoPanelAtoms != nullptr) standbyMode = true;
        Invoke("NewAtomInfo", [this] { NewAtomInfo(); }, 0.5f);
      }
    }
  }
  // Has to precede the calls below, which take the record from this field, and the event, whose
  // listeners should find the new value.
  mn->maxAtomsLVL = level;
  if (LnObj::sin->cardProgress != nullptr) LnObj::sin->cardProgress->FiveAtomPack();
  if (LnObj::sin->medalManag != nullptr) LnObj::sin->medalManag->CheckUPMedals(mn->maxAtomsLVL);
  FieldAchive::OpenAtoms(mn->maxAtomsLVL);
  // A drag raises the event before the milestone is sent; auto-merge off screen sends none.
  if (how == PanelBy::sourceSlot) {
    EventMaster::maxAtom_Event.Raise();
    StaticsTime::MaxAtomLvl(mn->maxAtomsLVL);
    return;
  }
  if (how != PanelBy::autoMerge || onScreen) StaticsTime::MaxAtomLvl(mn->maxAtomsLVL);
  EventMaster::maxAtom_Event.Raise();
}

// ---- taps ------------------------------------------------------------------------------------------

void Corefuser::PressedSlots(Slot* slot) {
  if (slot == nullptr || slot->atom == nullptr) return;
  // While the loop runs, slot1 and slot2 belong to it, so a tap may only count towards opening the
  // info panel.
  if (autoMergeOn) {
    DoubleTap(slot);
    return;
  }
  CancelSwipeSlots();

  if (slot1 == nullptr) {
    // An empty slot cannot be the first choice; as the second one it is a place to move to.
    if (slot->atom->Empty()) return;
    slot1 = slot;
    AppointText(true, slot->atom->number);
    // Comes before the sound, because ConturAtom stops "chosencell" even when it shows an outline.
    ConturAtom(true, slot1);
    FieldSound::Play("chosencell");
    return;
  }
  if (slot2 != nullptr) return;

  slot2 = slot;
  const int l1 = LevelOf(slot1);
  const int l2 = LevelOf(slot2);
  const int last = LastLevel();

  // Tested before the merge: a slot always matches its own level, and merging it with itself would
  // write the new level and then clear it, losing the atom.
  if (l2 >= 0 && slot2->ordinalNumber == slot1->ordinalNumber) {
    FieldSound::Play("menuopen");
    AppointText(false, 0);
    OpenAtomInfo(l2);
    ConturAtom(false, slot1);
    slot1 = nullptr;
    slot2 = nullptr;
    return;
  }

  if (l2 >= 0 && l1 == l2 && l1 < last) {
    FieldSound::Play("corefuse");
    const int merged = MergedLevel(l1);
    // The result lands in the slot tapped second and the first one is emptied: two atoms of level
    // 5 with a raise of 1 leave 6 in slot2 and -1 in slot1.
    slot2->atom->AtomData(merged);
    if (slot2->mergeAnim != nullptr) slot2->mergeAnim->StartAnimation(1.0f);
    DrawingRoll();
    AppointText(false, 0);
    slot1->atom->AtomData(-1);
    NewHighestLevel(merged, PanelBy::delayedCall, nullptr, true);
    MergeTail(slot1, slot2);
    slot1 = nullptr;
    slot2 = nullptr;
    return;
  }

  if (l2 >= 0 && l1 == l2) {
    // Two atoms of the last level never merge.
  } else if (l2 >= 0) {
    AppointText(false, 0);
    // Both levels were read before the first write, so the swap needs no temporary. A swap or move
    // leaves the number of filled slots as it was, hence no CheckEmptySlots here.
    slot2->atom->AtomData(l1);
    slot1->atom->AtomData(l2);
  } else {
    AppointText(false, 0);
    slot2->atom->AtomData(l1);
    slot1->atom->AtomData(-1);
  }
  ConturAtom(false, slot1);
  slot1 = nullptr;
  slot2 = nullptr;
}

void Corefuser::DoubleTap(Slot* slot) {
  // Clears the count of the slot tapped before, so that single taps on two slots never add up to a
  // double tap.
  if (slot_OpenInfoPanel != nullptr && slot_OpenInfoPanel != slot) slot_OpenInfoPanel->countClick = 0;
  slot_OpenInfoPanel = slot;
  if (slot->atom->Empty()) return;
  slot->countClick += 1;
  // The first tap brings the count to 1; a second one before the reset brings it to 2 and opens
  // the panel. When the reset fires it acts on the slot tapped last.
  Invoke(
      "ResetDoubleClick", [this] { ResetDoubleClick(); }, 0.2f);
  if (slot->countClick >= 2) {
    FieldSound::Play("menuopen");
    AppointText(false, 0);
    OpenAtomInfo(slot->atom->number);
    ResetDoubleClick();
  }
}

// ---- drags -----------------------------------------------------------------------------------------

void Corefuser::EndSwipe(Slot* source) {
  if (source == nullptr) return;
  // StartAutoMerging has already ended a running drag through CancelSwipeSlots, so only the target
  // and the source's click flag are left to clear.
  if (autoMergeOn) {
    slotSwipe2 = nullptr;
    source->firstSvipeClick = false;
    return;
  }
  FakeObj* fake = LnObj::sin != nullptr ? LnObj::sin->fakeObj : nullptr;
  Slot* target = slotSwipe2;

  if (target != nullptr && target->enabled()) {
    SetAtomAlpha(source, 1.0f);
    const int ls = LevelOf(source);
    const int lt = LevelOf(target);
    const int last = LastLevel();
    // The branches in turn: equal levels merge, an empty target takes the atom, different levels
    // swap (source 4 and target 7 become 7 and 4). Two atoms of the last level match none of them
    // and stay put, as does an atom dropped on its own slot.
    if (target != source && lt >= 0 && lt < last && ls == lt) {
      FieldSound::Play("corefuse");
      const int merged = MergedLevel(lt);
      target->atom->AtomData(merged);
      if (target->mergeAnim != nullptr) target->mergeAnim->StartAnimation(1.0f);
      DrawingRoll();
      AppointText(false, 0);
      source->atom->AtomData(-1);
      // The slot is passed along because after a drag it is the source that opens the panel.
      NewHighestLevel(merged, PanelBy::sourceSlot, source, true);
      MergeTail(nullptr, target);
      if (target->atom->conturImg != nullptr) target->atom->conturImg->SetActive(false);
    } else if (lt < 0 && target != source && ls >= 0) {
      AppointText(false, 0);
      target->atom->AtomData(ls);
      source->atom->AtomData(-1);
      ResetScaleTo(target, source->startSlotScale);
    } else if (target != source && lt != ls && ls >= 0) {
      AppointText(false, 0);
      target->atom->AtomData(ls);
      source->atom->AtomData(lt);
      ResetScaleTo(target, source->startSlotScale);
    }
    slotSwipe2 = nullptr;
    source->firstSvipeClick = false;
    if (fake != nullptr) fake->StartObj(false, 0);
    HideSameMarks();
    return;
  }

  // No usable target: the atom stays in its slot and only the signs of the drag are removed.
  if (target != nullptr) slotSwipe2 = nullptr;
  source->firstSvipeClick = false;
  SetAtomAlpha(source, 1.0f);
  if (fake != nullptr) fake->StartObj(false, 0);
  HideSameMarks();
}

// ---- auto-merge ------------------------------------------------------------------------------------

void Corefuser::StartAutoMerging() {
  FieldSound::Play("button");
  MnPr* mn = Mn();
  // One switch for both directions: a press while the loop runs, or with no charges left, turns it
  // off.
  if (mn == nullptr || mn->autoMerging <= 0 || autoMergeOn) {
    autoMergeOn = false;
    ConturAtom(false, slot2);
    ConturAtom(false, slot1);
    slot1 = nullptr;
    slot2 = nullptr;
    StopAutoMergeLoop();
  } else {
    CancelSwipeSlots();
    // Set before the coroutine starts, since the loop ends as soon as it finds the flag off. A
    // slot1 left from a tap is kept and becomes the loop's first slot.
    autoMergeOn = true;
    StopAutoMergeLoop();
    autoMergeRoutine_ = StartCoroutine(IE_AutoMerge());
  }
  if (mergeToggle != nullptr) mergeToggle->ChangeStatus();
}

void Corefuser::StopAutoMergeLoop() {
  if (autoMergeRoutine_.valid()) StopCoroutine(autoMergeRoutine_);
  autoMergeRoutine_ = Engine::RoutineHandle{};
}

// Reads the levels afresh, so it also fails when a slot was cleared meanwhile, since -1 is no
// valid level. The last level fails too, as it cannot rise.
bool Corefuser::PairStillHolds() const {
  const int last = LastLevel();
  const int l1 = LevelOf(slot1);
  return l1 >= 0 && l1 < last && l1 == LevelOf(slot2) && slot1 != slot2;
}

// Each pass takes the first filled slot from index s as slot1 and looks for its equal further on.
// With levels 3, 5, 5: the pass from 0 finds no second 3, so s becomes 1; the next takes slot 1,
// matches slot 2 and merges them into slot 1.
Engine::Routine Corefuser::IE_AutoMerge() {
  AllSlots* field = Field();
  MnPr* mn = Mn();
  if (field == nullptr || mn == nullptr) co_return;
  int s = 0;
  // Passes since the loop last waited; a whole round of them means the field has nothing to
  // scan, and the loop must yield instead of spinning.
  int idlePasses = 0;
  AppointText(false, 0);

  for (;;) {
    if (mn->autoMerging <= 0) {
      autoMergeOn = false;
      // Switching off from inside the loop: it ends here by itself.
      autoMergeRoutine_ = Engine::RoutineHandle{};
      // With no charges left this takes the off branch, which drops the pair and its outlines and
      // refreshes the toggle. A handle still set would make it stop the coroutine that is running
      // this very line.
      StartAutoMerging();
      co_return;
    }
    if (!autoMergeOn) co_return;
    // Polls in real time until there are two atoms and the greeting has been closed.
    if (AtomCreater::atomQua < 2 || standbyMode) {
      co_await Engine::WaitForSecondsRealtime{0.15f};
      continue;
    }

    const int n = static_cast<int>(field->slots.size());
    int i = s;
    bool pair = false;
    bool waited = false;
    while (i < n && mn->autoMerging > 0) {
      Slot* slot = field->slots[static_cast<size_t>(i)];
      if (slot == nullptr || slot->atom == nullptr || slot->atom->Empty()) {
        ++i;
        continue;
      }
      if (slot1 == nullptr) {
        slot1 = slot;
        // Other code can run during this wait and change the field or clear slot1. The loop
        // therefore tests slot1 again on its next turn and reads its level anew for every
        // candidate.
        co_await Engine::WaitForSecondsRealtime{0.01f};
        waited = true;
        ++i;
        continue;
      }
      if (slot == slot1) {
        ++i;
        continue;
      }
      const int l1 = LevelOf(slot1);
      if (slot->atom->number == l1 && l1 < LastLevel()) {
        pair = true;
        break;
      }
      ++i;
    }

    if (!pair) {
      // A first slot left over from a tap keeps no outline once the loop lets it go.
      if (ContourShown(slot1)) ConturAtom(false, slot1);
      slot1 = nullptr;
      // Wraps after the last slot: with n = 20, s goes from 19 to 0. An empty list keeps s at 0,
      // and the idle test below then waits on every pass.
      s = s >= n - 1 ? 0 : s + 1;
      idlePasses = waited ? 0 : idlePasses + 1;
      if (idlePasses >= n) {
        idlePasses = 0;
        co_await Engine::WaitForSecondsRealtime{0.15f};
      }
      continue;
    }
    idlePasses = 0;

    slot2 = field->slots[static_cast<size_t>(i)];
    if (DataBase::mainscene) FieldSound::Play("chosencell");
    ConturAtom(true, slot2);
    ConturAtom(true, slot1);
    co_await Engine::WaitForSecondsRealtime{WaitBeforeMerge(mn->timeToCreate)};

    // The pair may have changed during the wait (an atom reward, a level upgrade): merge only
    // what still matches.
    if (!PairStillHolds()) {
      // No charge is spent and s stays, so the next pass scans from the same place.
      ConturAtom(false, slot2);
      ConturAtom(false, slot1);
      slot1 = nullptr;
      slot2 = nullptr;
      continue;
    }

    const bool onScreen = DataBase::mainscene;
    if (onScreen && !InfoPanelOpen()) FieldSound::Play("corefuse");
    const int merged = MergedLevel(LevelOf(slot1));
    // Here the result stays in the earlier slot and the later one is emptied, the reverse of a
    // tap, so particles and animation belong to slot1.
    slot1->atom->AtomData(merged);
    slot2->atom->AtomData(-1);
    if (onScreen && slot1->mergeAnim != nullptr) slot1->mergeAnim->StartAnimation(2.0f);
    DrawingRoll();
    NewHighestLevel(merged, PanelBy::autoMerge, nullptr, onScreen);
    if (atomCreater != nullptr) atomCreater->CheckEmptySlots(-1);
    ConturAtom(false, slot2);
    ConturAtom(false, slot1);
    // Paid only once a merge is done; the top of the loop switches everything off when the count
    // reaches 0.
    mn->autoMerging -= 1;
    PayMergeAntimatter();
    if (LnObj::sin->infoTxt != nullptr)
      TXTForm::FormStr(LnObj::sin->infoTxt->autoMergingTxt, static_cast<double>(mn->autoMerging));
    if (onScreen) PlayMergeParticles(slot1);
    EventMaster::moneySpeed_event.Raise();
    co_await Engine::WaitForSecondsRealtime{WaitAfterMerge(mn->timeToCreate)};

    if (sorts != nullptr) sorts->AutoSortAtoms();
    slot1 = nullptr;
    slot2 = nullptr;
    // Starts over from the first slot, because the raised atom may now match one the scan had
    // already passed.
    s = 0;
  }
}
