/*
 * Runs the operations that concern the whole set of traps and compares the list with the open-trap
 * count held in the shared collider state. A reset rewrites that count from the traps themselves,
 * so the fullness check that reads it later works from a matching number. Null slots in the list
 * are skipped.
 */
#include "Collider/AllTraps.h"

#include "Collider/DataBaseCollider.h"
#include "Collider/Trap.h"
#include "Main_Singlton/LnObj.h"

namespace {

DataBaseCollider* Collider() {
  if (DataBaseCollider::instance) return DataBaseCollider::instance;
  return LnObj::sin ? LnObj::sin->dataBaseCollider : nullptr;
}

}  // namespace

bool AllTraps::CheckTraps() const {
  const DataBaseCollider* c = Collider();
  if (!c) return false;
  int full = 0;
  for (const Trap* t : all_traps)
    if (t && t->workedTrap && t->filledVolume) ++full;
  // With three traps open, two full ones give false and the third turns the result true.
  return full == c->allOpenTraps;
}

void AllTraps::Up_VolumeAllTraps() {
  for (Trap* t : all_traps) {
    if (!t) continue;
    t->CalckVolumeAndONeAtomIncrese();
    t->filledVolume = false;
  }
}

void AllTraps::ResetGame() {
  int open = 0;
  for (size_t i = 0; i < all_traps.size(); ++i) {
    if (!all_traps[i]) continue;
    const bool openTrap = i == static_cast<size_t>(openTrapOfNewGame);
    all_traps[i]->ResetGame(openTrap);
    if (openTrap) ++open;
  }
  // Counted from the traps really opened: a missing trap at the opening index stores 0, not 1.
  if (DataBaseCollider* c = Collider()) c->allOpenTraps = open;
}

void AllTraps::LoadTraps() {
  for (Trap* t : all_traps)
    if (t) t->Start();
}
