/*
 * Builds the field's lists of slots and atoms from the child objects and applies changes that
 * touch the whole field: the starting layout, the research bars, a raise of low levels and the
 * prestige reset. Both lists are filled together, so one index names the same place in each.
 * StartBlock must run first, since the other methods walk these lists.
 */
#include "Atoms/AllSlots.h"

#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/Slot.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

void Fill(Engine::Image* image, float amount) {
  if (image != nullptr) image->SetFillAmount(amount);
}

void Show(Engine::Image* image, bool on) {
  if (image != nullptr) image->gameObject()->SetActive(on);
}

}  // namespace

void AllSlots::StartBlock() {
  slots.clear();
  atoms.clear();
  for (Engine::GameObject* child : gameObject()->children()) {
    Slot* slot = child->GetComponent<Slot>();
    // Children without a Slot are skipped, so ordinalNumber follows the count of real slots, not
    // the child index.
    if (slot == nullptr) continue;
    Fill(slot->progBarImg, 0.0f);
    slot->ordinalNumber = static_cast<int>(slots.size());
    slots.push_back(slot);
    // Pushed even when null, to keep both lists aligned.
    atoms.push_back(slot->atom);
  }
  slotQua = static_cast<int>(slots.size());

  for (int i = 0; i < slotQua; ++i) {
    if (atoms[static_cast<size_t>(i)] != nullptr) atoms[static_cast<size_t>(i)]->AtomData(i == 0 || i == 1 ? 0 : -1);
  }

  OpenSlotUpLine();
  FillingSlot(DataBaseResearh::instance != nullptr ? DataBaseResearh::instance->slotUp_lvl : 0);
}

void AllSlots::OpenSlotUpLine() {
  const bool labVisited = Engine::PlayerPrefs::HasKey("SciensFirstOpen");
  for (Slot* slot : slots) {
    if (slot != nullptr && slot->fakeSlotUp_Obj != nullptr) slot->fakeSlotUp_Obj->SetActive(!labVisited);
  }
}

void AllSlots::FillingSlot(int Lvl) {
  // Each bar covers three levels. Level 5 has part 2, so the first bar is full and the second
  // stands at 0.66; level 6 has part 0 and fills the second completely.
  const int part = Lvl % 3;
  Slot::filingSLot = part != 0 || Lvl == 0 ? static_cast<float>(part) * 0.33f : 1.0f;
  for (Slot* slot : slots) {
    if (slot == nullptr) continue;
    if (Lvl == 0) {
      Fill(slot->progBarImg, 0.0f);
      Show(slot->progBarImg1, false);
      Show(slot->progBarImg2, false);
    } else if (Lvl >= 1 && Lvl <= 3) {
      Fill(slot->progBarImg, Slot::filingSLot);
    } else if (Lvl >= 4 && Lvl <= 6) {
      Fill(slot->progBarImg, 1.0f);
      Show(slot->progBarImg1, true);
      Fill(slot->progBarImg1, Slot::filingSLot);
    } else if (Lvl >= 7 && Lvl <= 9) {
      Fill(slot->progBarImg1, 1.0f);
      Show(slot->progBarImg2, true);
      Fill(slot->progBarImg2, Slot::filingSLot);
    }
  }
}

void AllSlots::ChangeAtomLvl(int lvlNow) {
  for (Atom* atom : atoms) {
    // An empty atom's -1 is also below lvlNow, so without the Empty test this would fill free
    // slots.
    if (atom != nullptr && !atom->Empty() && atom->number < lvlNow) atom->AtomData(lvlNow);
  }
}

void AllSlots::Reset_Prestige() {
  AtomCreater::slotsFull = false;
  AtomCreater::atomQua = 0;
  for (size_t i = 0; i < atoms.size(); ++i) {
    if (atoms[i] == nullptr) continue;
    if (i == 0) {
      const int lvl = LnObj::sin != nullptr && LnObj::sin->mnPr != nullptr ? LnObj::sin->mnPr->atomLvlNow : 0;
      atoms[i]->AtomData(lvl);
      // Counted only when the level was valid and the slot really holds an atom now.
      if (!atoms[i]->Empty()) AtomCreater::atomQua = 1;
    } else {
      atoms[i]->AtomData(-1);
    }
  }
}
