/*
 * Turns pointer input on a field slot into calls on the merger: a tap raises an event, a drag is
 * tracked step by step and its release goes to EndSwipe. During a drag, corefuser->slotSwipe1
 * holds the source slot and slotSwipe2 the current target, while fakeObj shows a copy that follows
 * the finger. The first SwipeTracking step sets the drag up, each later one moves the highlight
 * and the copy, and OnDisable undoes the visuals if a slot goes away midway.
 */
#include "Atoms/Slot.h"

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/Corefuser.h"
#include "Atoms/FakeObj.h"
#include "Atoms/WorldPlacement.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"

namespace {

// Points at the hub's live list without copying it, so it must not be kept across changes to the
// field; null when the hub or field is not there.
const std::vector<Atom*>* FieldAtoms() {
  if (LnObj::sin == nullptr || LnObj::sin->allSlots == nullptr) return nullptr;
  return &LnObj::sin->allSlots->atoms;
}

const std::vector<Slot*>* FieldSlots() {
  if (LnObj::sin == nullptr || LnObj::sin->allSlots == nullptr) return nullptr;
  return &LnObj::sin->allSlots->slots;
}

void ShowContour(Slot* slot, bool on) {
  if (slot != nullptr && slot->atom != nullptr && slot->atom->conturImg != nullptr)
    slot->atom->conturImg->SetActive(on);
}

void SetAtomAlpha(Slot* slot, float alpha) {
  if (slot != nullptr && slot->atom != nullptr && slot->atom->atomImge != nullptr)
    slot->atom->atomImge->color = Engine::Color{1.0f, 1.0f, 1.0f, alpha};
}

}  // namespace

void Slot::ResetStatics() { filingSLot = 0.0f; }

void Slot::TakeFromHub() {
  if (LnObj::sin == nullptr) return;
  fakeObj = LnObj::sin->fakeObj;
  corefuser = LnObj::sin->corefuser;
}

void Slot::Start() {
  // The resting scale is captured before any drag enlarges the slot; the highlight is computed
  // from it, so repeated steps do not add up.
  startSlotScale = gameObject()->transform.localScale;
  TakeFromHub();
}

void Slot::OnDisable() {
  // At teardown the merger and the hub may already be gone; nothing is left to tidy then.
  if (destroying() || gameObject()->destroying()) return;
  if (corefuser == nullptr) TakeFromHub();
  // The merger holds one drag source for the whole field, so its faded atom is restored here
  // whichever slot is being disabled.
  if (corefuser != nullptr && corefuser->slotSwipe1 != nullptr) {
    SetAtomAlpha(corefuser->slotSwipe1, 1.0f);
    corefuser->slotSwipe1 = nullptr;
  }
  firstSvipeClick = false;
  if (fakeObj != nullptr) fakeObj->StartObj(false, 0);
  OnOffSameSing(false);
}

void Slot::PressSlot() { EventMaster::PressedSlot.Raise(this); }

// Passing true only adds marks: atoms of other levels keep theirs until a call with false clears
// them all.
void Slot::OnOffSameSing(bool work) {
  const std::vector<Atom*>* atoms = FieldAtoms();
  if (atoms == nullptr) return;
  const int level = atom != nullptr ? atom->number : -1;
  for (Atom* a : *atoms) {
    if (a == nullptr || a->sameObjImg == nullptr) continue;
    if (!work) {
      a->sameObjImg->SetActive(false);
    } else if (a->number == level) {
      a->sameObjImg->SetActive(true);
    }
  }
}

void Slot::FingerMovement() {
  if (fakeObj == nullptr || fakeObj->fakeDragOdj == nullptr) return;
  Engine::Camera* cam = Engine::Camera::main();
  if (cam == nullptr) return;
  Engine::Vector3 world = cam->ScreenToWorldPoint(Engine::Vector3{pointerScreenPos_.x, pointerScreenPos_.y, 0.0f});
  // The copy is kept in the plane z = 0, whatever depth the camera conversion gives.
  world.z = 0.0f;
  WorldPlacement::SetWorldPosition(fakeObj->fakeDragOdj, world);
}

void Slot::StartPanel() { StartCoroutine(IE_StartPanel()); }

Engine::Routine Slot::IE_StartPanel() {
  co_await Engine::WaitForSecondsRealtime{0.4f};
  if (corefuser != nullptr) corefuser->NewAtomInfo();
}

// Only notes the pointer; the drag is really set up by the first OnDrag, through firstSvipeClick.
void Slot::OnBeginDrag(Engine::Vector2 screenPos) { pointerScreenPos_ = screenPos; }

void Slot::OnDrag(Engine::Vector2 screenPos) { SwipeTracking(screenPos); }

void Slot::OnEndDrag(Engine::Vector2 screenPos) {
  pointerScreenPos_ = screenPos;
  if (corefuser == nullptr) TakeFromHub();
  if (corefuser != nullptr) corefuser->EndSwipe(this);
}

void Slot::SwipeTracking(Engine::Vector2 screenPos) {
  pointerScreenPos_ = screenPos;
  if (corefuser == nullptr || fakeObj == nullptr) TakeFromHub();
  if (corefuser == nullptr || fakeObj == nullptr) return;

  // Auto-merge blocks manual drags. Clearing the flag makes the next move after it is switched off
  // set the drag up afresh.
  if (Corefuser::autoMergeOn) {
    firstSvipeClick = false;
    return;
  }
  if (atom == nullptr || atom->Empty()) return;

  // Set-up that runs once per drag, since the flag is raised at the end of this step: fade the
  // source atom, show the copy and mark the atoms of the same level.
  if (!firstSvipeClick) {
    corefuser->CancelSelect();
    corefuser->slotSwipe1 = this;
    SetAtomAlpha(this, 0.3f);
    fakeObj->StartObj(true, atom->number);
    OnOffSameSing(true);
  }

  // The previous target loses its contour and enlargement before the scan, so a slot the finger
  // has left does not stay highlighted.
  if (Slot* old = corefuser->slotSwipe2) {
    if (old->atom != nullptr && !old->atom->Empty()) ShowContour(old, false);
    old->gameObject()->transform.localScale = Engine::Vector3{startSlotScale.x, startSlotScale.y, 0.0f};
  }

  // The copy's position is the one of the previous event: the finger moves after the scan.
  const std::vector<Slot*>* slots = FieldSlots();
  if (slots != nullptr && fakeObj->fakeDragOdj != nullptr) {
    const Engine::Vector3 copy = fakeObj->fakeDragOdj->WorldPosition();
    for (Slot* s : *slots) {
      if (s == nullptr || s->atom == nullptr) continue;
      const float d = WorldPlacement::PlanarDistance(s->gameObject()->WorldPosition(), copy);
      // The scan takes the first match in list order, not the nearest. At distance 1.3 a slot of
      // the same level qualifies (below 1.45), while an empty one or one of another level does not
      // (1.2 or more).
      if (d < sameLevelReach && !s->atom->Empty() && s->atom->number == atom->number) {
        corefuser->slotSwipe2 = s;
        // The dragged slot matches its own level, so it is recorded but does not end the scan; a
        // later slot within reach can still replace it.
        if (s != this) {
          ShowContour(s, true);
          s->atom->AppointChosenAtomText();
          break;
        }
      } else if (d < otherSlotReach) {
        corefuser->slotSwipe2 = s;
        const Engine::Vector3 start = s->startSlotScale;
        s->gameObject()->transform.localScale = Engine::Vector3{start.x + 0.1f, start.y + 0.1f, 0.0f};
        break;
      }
    }
  }

  firstSvipeClick = true;
  FingerMovement();
}
