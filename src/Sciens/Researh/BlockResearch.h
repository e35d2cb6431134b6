#pragma once
#include <vector>

class SlotReserch;

// One row of the research tree: the cells of a tiered branch, one per tier, in tier order.
class BlockResearch {
 public:
  std::vector<SlotReserch*> slotReserches;

  void StartData(int branch, int lvl, const std::vector<int>& maxLvl);
  void ClosedAllResearch();
  // After a purchase on slot (a cell of this row): the new branch level, and the next tier
  // opened once slot is complete.
  void ChangeLvl(SlotReserch* slot, int lvl);
  void CheckCost_Purch(const std::vector<float>& costArr);
};
