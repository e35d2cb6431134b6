#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/IDragHandler.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine
class Atom;
class Corefuser;
class FakeObj;
class MergeAnim;

// One slot of the main field: holds an atom, reports taps to the merger and tracks drags that
// start on it.
class Slot : public Engine::Component, public Engine::IDragHandler {
 public:
  int ordinalNumber = 0;
  Atom* atom = nullptr;
  Corefuser* corefuser = nullptr;  // taken from the hub when the slot starts
  Engine::GameObject* fakeSlotUp_Obj = nullptr;
  Engine::Image* progBarImg = nullptr;
  Engine::Image* progBarImg1 = nullptr;
  Engine::Image* progBarImg2 = nullptr;
  bool firstSvipeClick = false;
  FakeObj* fakeObj = nullptr;  // taken from the hub when the slot starts
  Engine::Vector3 startSlotScale{1.0f, 1.0f, 1.0f};
  int countClick = 0;
  MergeAnim* mergeAnim = nullptr;

  // Fill amount of the slot-bonus bar being filled.
  static inline float filingSLot = 0.0f;

  // Drag targets: an atom of the dragged level is taken within this many world units, any
  // other slot only within the smaller distance.
  static constexpr float sameLevelReach = 1.45f;
  static constexpr float otherSlotReach = 1.2f;

  // The slot's button.
  void PressSlot();
  // true: marks every atom of this slot's level; false: clears every mark.
  void OnOffSameSing(bool work);
  // Moves the dragged copy to the pointer, in world units of the main camera.
  void FingerMovement();
  // 0.4 s of real time later, the new-element panel.
  void StartPanel();
  Engine::Routine IE_StartPanel();

  // Drag gesture: every move runs the drag tracking, the release the drag merge, move or swap.
  void OnBeginDrag(Engine::Vector2 screenPos) override;
  void OnDrag(Engine::Vector2 screenPos) override;
  void OnEndDrag(Engine::Vector2 screenPos) override;
  // One step of the drag tracking with the pointer at screenPos.
  void SwipeTracking(Engine::Vector2 screenPos);

  static void ResetStatics();

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void TakeFromHub();

  Engine::Vector2 pointerScreenPos_;
};
