/*
 * Sets a rod to the current production level and adds its share to the field's filling; payment
 * and the count of rods are left to the caller.
 */
#include "Reactor/CreateRod.h"

#include "Main_Singlton/LnObj.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/UraniumRod.h"

void CreateRod::CreateRods() {
  AllSlotsReactorMerge* field = LnObj::sin ? LnObj::sin->allSlotsReactorMerge : nullptr;
  if (SlotForMerge* slot = field ? field->FirstFreeSlot() : nullptr) CreateRods(slot);
}

void CreateRod::CreateRods(SlotForMerge* slot) {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  if (!slot || !slot->uraniumRod || !db) return;
  const int lvl = db->rodProdLvl;
  // Comes before the filling is raised, so the rod already holds its level when the full-reactor
  // step can run. A level 0 rod adds 1.
  slot->uraniumRod->AppointData(lvl);
  if (AllSlotsReactorMerge* field = LnObj::sin ? LnObj::sin->allSlotsReactorMerge : nullptr)
    field->CalcTotalRoadFilling(lvl + 1);
}
