#pragma once
#include <array>

#include "Card_Generator/DataBaseCardGenerator.h"

class SlotForEnergoCard;
struct SaveMain;

// The three card slots in slot order: binds their cards to the save record at load, marks the
// selected slot and totals the card levels.
class AllCardCells {
 public:
  std::array<SlotForEnergoCard*, DataBaseCardGenerator::allcard_MaxQuanity> allSlots{};

  // Completes the record's card data where it is missing or short, then gives every slot its
  // saved state, the slot card the record's own value array, and selects slot 0.
  void LoadData();
  // The same on a given record.
  void LoadData(SaveMain& r);
  void MarkSelectedCard(const SlotForEnergoCard* lithingSlot);
  // Sum of cardLvl + 1 over the slots: an empty slot counts 0.
  int TotalCardLvl() const;
  void ResetCard();

  // Makes the record's card arrays whole: three slot flags, levels and kind counts, and value
  // arrays of 33 entries each (missing entries as an empty, closed slot).
  static void RepairCardRecord(SaveMain& r);
};
