/*
 * Passes progress on to the achievement blocks: each method looks up the threshold for the stored
 * achievement level and hands it over with the block and the current count. Without a hub or with
 * a level outside the table, the block is left as it is.
 */
#include "Atoms/FieldAchive.h"

#include <string>
#include <vector>

#include "Achive/Achivement.h"
#include "Engine/Debug.h"
#include "Main_Singlton/LnObj.h"

namespace {

Achivement* Ach() { return LnObj::sin != nullptr ? LnObj::sin->achivement : nullptr; }

// False (and a log line) when the stored level does not index the table.
bool Threshold(const std::vector<int>& table, int level, const char* track, int& out) {
  // On false, out is not written, so callers must test the result before using the cost.
  if (level < 0 || level >= static_cast<int>(table.size())) {
    Engine::Debug::LogWarning(std::string("Уровень достижения вне таблицы: ") + track + " " + std::to_string(level));
    return false;
  }
  out = table[static_cast<size_t>(level)];
  return true;
}

}  // namespace

void FieldAchive::Taps(int tapsAll_Achive) {
  Achivement* ach = Ach();
  int cost = 0;
  if (ach != nullptr && Threshold(ach->tapsArr, ach->Taps_Lvl(), "taps", cost))
    ach->ManageAchiveBlock(ach->tapsAchiveBlock, tapsAll_Achive, cost);
}

void FieldAchive::AtomsCreated(int allAtomsCreated_Achive) {
  Achivement* ach = Ach();
  int cost = 0;
  if (ach != nullptr && Threshold(ach->atomsCreatorArr, ach->AtomsCreator_Lvl(), "atomcreat", cost))
    ach->ManageAchiveBlock(ach->createAtomsBlock, allAtomsCreated_Achive, cost);
}

void FieldAchive::OpenAtoms(int maxAtomsLVL) {
  Achivement* ach = Ach();
  int cost = 0;
  // Levels start at 0, so a record of 0 already means one open element, hence the + 1.
  if (ach != nullptr && Threshold(ach->openAtomsArr, ach->OpenAtoms_Lvl(), "research", cost))
    ach->ManageAchiveBlock(ach->openAtomAchiveBlock, maxAtomsLVL + 1, cost);
}
