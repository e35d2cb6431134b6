#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class ParticleSystem;
class Text;
}  // namespace Engine
class AllSlots;
class AtomCreater;
class InfoPanelAtoms;
class MergeToggle;
class Slot;
class Sorts;

// Merges two atoms of one level into a higher one: by two taps, by dragging one atom onto
// another, and by the auto-merge loop while charges are left. Taps and drags onto an empty slot
// move an atom, onto another level swap the two.
class Corefuser : public Engine::Component {
 public:
  AllSlots* allSlots = nullptr;
  AtomCreater* atomCreater = nullptr;  // taken from the same object when created
  Engine::Text* atomNameChoosenText = nullptr;
  Sorts* sorts = nullptr;
  Slot* slot1 = nullptr;
  Slot* slot2 = nullptr;
  Slot* slotSwipe1 = nullptr;
  Slot* slotSwipe2 = nullptr;
  Slot* slot_OpenInfoPanel = nullptr;
  InfoPanelAtoms* infoPanelAtoms = nullptr;
  InfoPanelAtoms* newInfoPanelAtoms = nullptr;
  MergeToggle* mergeToggle = nullptr;
  Engine::ParticleSystem* mergePS = nullptr;

  // The auto-merge loop runs.
  static inline bool autoMergeOn = false;
  // Auto-merge waits for the new-element panel to be closed.
  static inline bool standbyMode = false;

  // Tap handling (EventMaster.PressedSlot).
  void PressedSlots(Slot* slot);
  // The auto-merge switch.
  void StartAutoMerging();
  Engine::Routine IE_AutoMerge();
  void AppointText(bool on, int num);
  void ConturAtom(bool choosen, Slot* slots);
  void SortChange();
  void ResetSlot();
  void NewAtomInfo();
  void CancelSelect();
  void CancelSwipeSlots();
  void ResetDoubleClick();
  // The end of a drag that started on source.
  void EndSwipe(Slot* source);

  // The level two atoms of level L merge into: three rolls (always all three), raise of 1 to 4,
  // capped at the last level.
  int MergedLevel(int L) const;
  // Waits of the auto-merge around one merge, paced by the creation time.
  static float WaitBeforeMerge(float timeToCreate);
  static float WaitAfterMerge(float timeToCreate);

  static void ResetStatics();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // How the new-element panel is scheduled after a new highest level.
  enum class PanelBy { delayedCall, sourceSlot, autoMerge };
  // Everything a new highest level triggers (nothing when level is not above the highest).
  void NewHighestLevel(int level, PanelBy how, Slot* source, bool onScreen);
  // After every merge: one slot freed, outline of contour (may be none) hidden, antimatter,
  // particles at target, energy per second recomputed.
  void MergeTail(Slot* contour, Slot* target);
  void DrawingRoll();
  void PayMergeAntimatter();
  void PlayMergeParticles(Slot* target);
  void HideSameMarks();
  void OpenAtomInfo(int level);
  void DoubleTap(Slot* slot);
  bool PairStillHolds() const;
  void StopAutoMergeLoop();
  AllSlots* Field() const;

  Engine::RoutineHandle autoMergeRoutine_;
};
