/*
 * Carries a rod drag from press to release. OnBeginDrag stores the pointer; the first OnDrag on an
 * open slot with a rod shows the copy and highlights the slots of equal level, and further calls
 * move the copy. OnEndDrag looks for the rod nearest to the copy, then merges equal levels or
 * exchanges the two numbers. mergeOn marks the running drag, so the copy is started once and
 * OnDisable knows whether there is something to clear up.
 */
#include "Reactor/SlotForMerge.h"

#include <string>

#include "Engine/Core/Camera.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectUtility.h"
#include "Main_Singlton/LnObj.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/FakEczo.h"
#include "Reactor/MergeRods.h"
#include "Reactor/UraniumRod.h"

namespace {

const std::vector<SlotForMerge*>* FieldSlots() {
  const AllSlotsReactorMerge* field = LnObj::sin ? LnObj::sin->allSlotsReactorMerge : nullptr;
  return field ? &field->slotForMerges : nullptr;
}

float PlanarDistance(Engine::Vector3 a, Engine::Vector3 b) {
  return Engine::Vector2::Distance(Engine::Vector2{a.x, a.y}, Engine::Vector2{b.x, b.y});
}

}  // namespace

void SlotForMerge::AppointData_Reactor() {
  if (uraniumRod) uraniumRod->gameObject()->SetActive(worked_ReactorSlot);
  if (slotImg) slotImg->SetEnabled(worked_ReactorSlot);
}

// An empty slot can still have its rod object; a number below 0 is what marks it empty.
bool SlotForMerge::HasRod() const { return uraniumRod && uraniumRod->number >= 0; }

void SlotForMerge::Start() {
  if (LnObj::sin) fakeObj = LnObj::sin->fakeEczo;
}

// While the slot or its object is being destroyed the clean-up is skipped, since the objects it
// would touch may be going too.
void SlotForMerge::OnDisable() {
  // Leaving the reactor in the middle of a drag never delivers its end: the copy and the marks
  // would stay, and the next drag would skip showing its copy.
  if (!mergeOn || destroying() || gameObject()->destroying()) return;
  mergeOn = false;
  if (fakeObj) fakeObj->StartObj(false, 0);
  ShowSameLevel(-1);
}

void SlotForMerge::OnDestroy() {
  // The static pointer outlives the slot, so it is cleared before it can dangle.
  if (secondGardBed == this) secondGardBed = nullptr;
}

// Goes from the canvas to the screen and from there to the world, with z set to 0 so that places
// compare in one plane. Without a main camera the screen point itself is returned.
Engine::Vector3 SlotForMerge::WorldOf(const Engine::GameObject& o) {
  const Engine::Vector2 canvas = Engine::RectUtility::PlacementOf(o).pivotPosition;
  const Engine::Vector2 screen = Engine::RectUtility::CanvasToScreen(o, canvas);
  const Engine::Camera* cam = Engine::Camera::main();
  if (!cam) return {screen.x, screen.y, 0.0f};
  Engine::Vector3 world = cam->ScreenToWorldPoint(Engine::Vector3{screen.x, screen.y, 0.0f});
  world.z = 0.0f;
  return world;
}

void SlotForMerge::ShowSameLevel(int level) const {
  const std::vector<SlotForMerge*>* slots = FieldSlots();
  if (!slots) return;
  for (SlotForMerge* s : *slots) {
    if (!s || !s->chooseImg) continue;
    // The test for level >= 0 matters: an empty slot whose number is -1 would otherwise match the
    // -1 that hides all marks.
    s->chooseImg->SetActive(level >= 0 && s->uraniumRod && s->uraniumRod->number == level);
  }
}

void SlotForMerge::FingerMovement() {
  if (!fakeObj || !fakeObj->fakeDragOdj) return;
  Engine::GameObject* copy = fakeObj->fakeDragOdj;
  Engine::Vector2 screen = pointerScreenPos_;
  if (const Engine::Camera* cam = Engine::Camera::main()) {
    Engine::Vector3 world = cam->ScreenToWorldPoint(Engine::Vector3{screen.x, screen.y, 0.0f});
    world.z = 0.0f;
    // The point is projected back after z was set to 0, so the canvas position set below matches
    // the world position given to the copy.
    const Engine::Vector3 back = cam->WorldToScreenPoint(world);
    screen = {back.x, back.y};
    copy->transform.localPosition = world;
  }
  // The copy is a child of the screen's root: its place is the pointer's canvas point.
  copy->rect.anchoredPosition = Engine::RectUtility::ScreenToCanvas(*copy, screen);
}

void SlotForMerge::OnBeginDrag(Engine::Vector2 screenPos) { pointerScreenPos_ = screenPos; }

void SlotForMerge::OnDrag(Engine::Vector2 screenPos) {
  pointerScreenPos_ = screenPos;
  if (!worked_ReactorSlot || !HasRod()) return;
  // The hub may have been absent when the slot started, so the copy is looked up again.
  if (!fakeObj) Start();
  if (!mergeOn) {
    if (fakeObj) fakeObj->StartObj(true, uraniumRod->number);
    ShowSameLevel(uraniumRod->number);
    // Has to follow ShowSameLevel, which marks this slot too because its own rod has the level.
    if (chooseImg) chooseImg->SetActive(false);
    mergeOn = true;
  }
  FingerMovement();
}

void SlotForMerge::OnEndDrag(Engine::Vector2 screenPos) {
  pointerScreenPos_ = screenPos;
  if (!worked_ReactorSlot || !HasRod()) return;
  EndDragAt();
}

void SlotForMerge::EndDragAt() {
  MergeRods::ResetAllChosing();
  if (fakeObj) fakeObj->StartObj(false, 0);
  ShowSameLevel(-1);

  // The slot itself is the default target: with no rod in reach the drag ends without a change.
  secondGardBed = this;
  const std::vector<SlotForMerge*>* slots = FieldSlots();
  if (slots && fakeObj && fakeObj->fakeDragOdj) {
    const Engine::Vector3 copy = WorldOf(*fakeObj->fakeDragOdj);
    float best = dropReach;
    for (SlotForMerge* s : *slots) {
      if (!s || !s->uraniumRod) continue;
      const float d = PlanarDistance(WorldOf(*s->uraniumRod->gameObject()), copy);
      // The reach shrinks to the best distance so far: with rods at 0.5 and then 0.3 the second
      // wins. At equal distance the earlier slot stays, and a rod at exactly 0.55 is out of reach.
      if (d < best) {
        best = d;
        secondGardBed = s;
      }
    }
  }

  SlotForMerge* target = secondGardBed;
  if (target == this) {
    Engine::Debug::Log("SlotForMerge: the drag ended on its own slot");
  } else if (target->uraniumRod && target->uraniumRod->number == uraniumRod->number) {
    // Equal levels that may not merge stay where they are; they do not fall through to the swap.
    if (MergeRods::MayMerge(uraniumRod->number)) MergeRods::MergePair(this, target);
  } else if (target->worked_ReactorSlot && target->uraniumRod) {
    // The own number is saved before it is overwritten. When the target is empty, the same
    // exchange moves the rod and leaves this slot empty.
    const int mine = uraniumRod->number;
    uraniumRod->AppointData(target->uraniumRod->number);
    target->uraniumRod->AppointData(mine);
  }
  secondGardBed = nullptr;
  mergeOn = false;
}
