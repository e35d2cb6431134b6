#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine
class FakEczo;
class UraniumRod;

// One slot of the reactor's rod field: open or closed, holding its rod.
class SlotForMerge : public Engine::Component {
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

  // The rod's object is active and the frame shown exactly while the slot is open.
  void AppointData_Reactor();
  // Holds a rod (level 0 or more).
  bool HasRod() const;

  static void ResetStatics() { secondGardBed = nullptr; }

 protected:
  void Start() override;
  void OnDestroy() override;
};
