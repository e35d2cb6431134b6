#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/IDragHandler.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine
class FakEczo;
class UraniumRod;

// One slot of the reactor's rod field: open or closed, holding its rod; a rod dragged from it
// merges with, moves to or swaps with the rod it is released over.
class SlotForMerge : public Engine::Component, public Engine::IDragHandler {
 public:
  // A drag from this slot is running.
  bool mergeOn = false;
  // The slot is open: it can hold a rod.
  bool worked_ReactorSlot = false;
  UraniumRod* uraniumRod = nullptr;
  Engine::GameObject* chooseImg = nullptr;
  // Index of the slot in the field, 0-based.
  int ordinalNumber = 0;
  // The slot's frame, shown only while the slot is open.
  Engine::Image* slotImg = nullptr;
  // The slot found under the end of a drag; empty between drags.
  static inline SlotForMerge* secondGardBed = nullptr;
  // The dragged copy, taken from the hub when the slot starts.
  FakEczo* fakeObj = nullptr;

  // A drag ends on the rod nearest to the copy when it is strictly closer than this, in world
  // units.
  static constexpr float dropReach = 0.55f;

  // The rod's object is active and the frame shown exactly while the slot is open.
  void AppointData_Reactor();
  // Holds a rod (level 0 or more).
  bool HasRod() const;

  // Moves the dragged copy to the pointer, in world units of the main camera.
  void FingerMovement();
  void OnBeginDrag(Engine::Vector2 screenPos) override;
  void OnDrag(Engine::Vector2 screenPos) override;
  void OnEndDrag(Engine::Vector2 screenPos) override;

  // Where an object of the reactor's screen lies in world units of the main camera (z 0).
  static Engine::Vector3 WorldOf(const Engine::GameObject& o);

  static void ResetStatics() { secondGardBed = nullptr; }

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Every slot's highlight: shown for rods of the level, all hidden for -1.
  void ShowSameLevel(int level) const;
  void EndDragAt();

  Engine::Vector2 pointerScreenPos_;
};
