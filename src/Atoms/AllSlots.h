#pragma once
#include <vector>

#include "Engine/Core/Component.h"

class Atom;
class Slot;

// The main field: its slots and their atoms, in the order of the field's child objects.
class AllSlots : public Engine::Component {
 public:
  int slotQua = 0;
  std::vector<Slot*> slots;
  std::vector<Atom*> atoms;  // atoms[i] is slots[i]->atom

  // Builds the arrays from the child slots and lays out a new game (level 0 in slots 0 and 1).
  void StartBlock();
  // Shows each slot's placeholder while the science lab has not been visited.
  void OpenSlotUpLine();
  // Shows the slot-bonus research level on every slot's three bars.
  void FillingSlot(int Lvl);
  // Raises every non-empty atom below lvlNow to lvlNow.
  void ChangeAtomLvl(int lvlNow);
  // Prestige layout: one atom of the creation level in slot 0.
  void Reset_Prestige();
};
