/*
 * Keeps the cells of one branch in step with its level: a cell is complete, open or closed
 * depending on its own limit and the limit of the cell before it. StartData sets the whole row,
 * ChangeLvl updates it after a purchase, and CheckCost_Purch marks what the knowledge held can pay
 * for.
 */
#include "Sciens/Researh/BlockResearch.h"

#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Sciens/Researh/SlotReserch.h"

void BlockResearch::StartData(int branch, int lvl, const std::vector<int>& maxLvl) {
  for (size_t i = 0; i < slotReserches.size() && i < maxLvl.size(); ++i) {
    SlotReserch* cell = slotReserches[i];
    if (!cell) continue;
    cell->GetDatas(branch, lvl, maxLvl[i]);
    cell->block_lvl = static_cast<int>(i);
    // The first cell has no predecessor and is never closed. With limits 5, 10, 15 and level 7,
    // cell 0 is complete, cell 1 open and cell 2 closed.
    if (i == 0) {
      if (lvl < maxLvl[0]) cell->OpenStatus();
      else cell->BlockComplete();
    } else if (lvl >= maxLvl[i]) {
      cell->BlockComplete();
    } else if (lvl >= maxLvl[i - 1]) {
      cell->OpenStatus();
    } else {
      cell->Closed();
    }
  }
}

void BlockResearch::ClosedAllResearch() {
  for (SlotReserch* cell : slotReserches)
    if (cell) cell->Closed();
}

void BlockResearch::ChangeLvl(SlotReserch* slot, int lvl) {
  if (!slot) return;
  slot->ChahgeLvl(lvl);
  const size_t next = static_cast<size_t>(slot->block_lvl) + 1;
  if (slot->block_lvl < 0 || next >= slotReserches.size() || !slotReserches[next]) return;
  SlotReserch* following = slotReserches[next];
  following->ChahgeLvl(lvl);
  if (slot->IsComplete()) following->OpenStatus();
}

void BlockResearch::CheckCost_Purch(const std::vector<float>& costArr) {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!mn) return;
  for (SlotReserch* cell : slotReserches) {
    if (!cell || !cell->workingBlock) continue;
    if (cell->curent_lvl < 0 || static_cast<size_t>(cell->curent_lvl) >= costArr.size()) continue;
    cell->ShowCanResearch(mn->knowledge >= costArr[static_cast<size_t>(cell->curent_lvl)]);
  }
}
