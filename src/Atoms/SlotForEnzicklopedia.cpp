#include "Atoms/SlotForEnzicklopedia.h"

#include "Atoms/InfoPanelAtoms.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"

void SlotForEnzicklopedia::ResetStatics() { infoPanelAtoms = nullptr; }

void SlotForEnzicklopedia::TakePanelFromHub() {
  if (infoPanelAtoms == nullptr && LnObj::sin != nullptr) infoPanelAtoms = LnObj::sin->infoPanelAtoms;
}

void SlotForEnzicklopedia::Awake() {
  coef = 0;
  TakePanelFromHub();
}

int SlotForEnzicklopedia::LevelToOpen(int maxLvlNow) const {
  if (maxLvlNow < slotNum || slotNum < 0) return -1;
  const int cycle = maxLvlNow / DataBase::cyrcleLength;
  int level = slotNum + cycle * DataBase::cyrcleLength;
  // Not yet reached in the run's cycle: the previous cycle's colour, as the slot shows it.
  if (level > maxLvlNow) level -= DataBase::cyrcleLength;
  return level;
}

void SlotForEnzicklopedia::OpenInfoPanel() {
  const MnPr* mn = LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr;
  if (mn == nullptr) return;
  const int L = mn->maxAtomsLVL_Now;
  coef = L / DataBase::cyrcleLength;
  const int level = LevelToOpen(L);
  if (level < 0) return;
  // The hub is registered only in the start-up, after the slots were created.
  TakePanelFromHub();
  if (infoPanelAtoms != nullptr) infoPanelAtoms->StartBlock_AtomInfo(level);
}
