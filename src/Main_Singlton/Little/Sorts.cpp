/*
 * Moves levels between atoms, not the atoms themselves: SortedLevels copies the field's numbers
 * into atomsNum and sorts them, then SortAtoms or AutoSortAtoms writes them back in slot order.
 * Corefuser::autoMergeOn decides which of the two may act, and the corefuser is told once the
 * writing is done.
 */
#include "Main_Singlton/Little/Sorts.h"

#include <algorithm>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/Corefuser.h"
#include "Atoms/FieldSound.h"
#include "Main_Singlton/LnObj.h"

bool Sorts::SortedLevels() {
  const LnObj* hub = linkObject ? linkObject : LnObj::sin;
  if (!hub || !hub->allSlots) return false;
  const std::vector<Atom*>& atoms = hub->allSlots->atoms;
  atomsNum.resize(atoms.size());
  // A null atom counts as -1 and so sorts behind level 0: 3, 5, 0, null becomes 5, 3, 0, -1.
  for (std::size_t i = 0; i < atoms.size(); ++i) atomsNum[i] = atoms[i] ? atoms[i]->number : -1;
  std::sort(atomsNum.begin(), atomsNum.end());
  std::reverse(atomsNum.begin(), atomsNum.end());
  return true;
}

void Sorts::SortAtoms() {
  if (Corefuser::autoMergeOn) return;
  FieldSound::Play("button");
  if (!SortedLevels()) return;
  const std::vector<Atom*>& atoms = (linkObject ? linkObject : LnObj::sin)->allSlots->atoms;
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    if (!atoms[i]) continue;
    atoms[i]->number = atomsNum[i];
    atoms[i]->AtomData(atomsNum[i]);
  }
  if (corefuser) corefuser->SortChange();
}

void Sorts::AutoSortAtoms() {
  if (!Corefuser::autoMergeOn) return;
  if (!SortedLevels()) return;
  const std::vector<Atom*>& atoms = (linkObject ? linkObject : LnObj::sin)->allSlots->atoms;
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    if (!atoms[i] || atoms[i]->number == atomsNum[i]) continue;
    atoms[i]->number = atomsNum[i];
    atoms[i]->AtomData(atomsNum[i]);
  }
  if (corefuser) corefuser->SortChange();
}
