#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine
class ByUransRods;
class SlotForMerge;

// The reactor's tap selection: the first and the second rod slot chosen, and what a chosen pair
// does (merge, move or swap).
class MergeRods : public Engine::Component {
 public:
  static inline MergeRods* instance = nullptr;
  // Empty while nothing is chosen.
  static inline SlotForMerge* slot1 = nullptr;
  static inline SlotForMerge* slot2 = nullptr;
  ByUransRods* byUransRods = nullptr;
  // Moved to the slot a merge lands in and played there.
  Engine::ParticleSystem* mergePS = nullptr;

  // A tap on a rod slot (each slot's button passes itself).
  void PressedSlots(SlotForMerge* slot);
  // Shows or hides the slot's highlight.
  void ConturRod(bool bl, SlotForMerge* slot);
  void ResetSlot();
  // Hides the highlights of the chosen slots and empties the selection.
  static void ResetAllChosing();
  // The merge particles at the object's place.
  void StartParticles(Engine::GameObject* target);

  // Two rods of the same level become one of the next level in `into`; `from` is emptied. The
  // caller has checked the levels, the top level and the research cap.
  static void MergePair(SlotForMerge* from, SlotForMerge* into);
  // Whether rods of level l may merge: below the top level and under the research cap (the cap
  // test opens its panel when reached).
  static bool MayMerge(int l);

  static void ResetStatics() {
    instance = nullptr;
    slot1 = nullptr;
    slot2 = nullptr;
  }

 protected:
  void Start() override;
  void OnDestroy() override;
};
