/*
 * Picks the level of the atom offered as a reward and shows its picture and symbol. Each enable
 * works out the offer again from the run's highest level and stores it in
 * GetAtomReward::atomNum_Ads, which the grant reads later.
 */
#include "Ads/RewBlocks/SlotAtomRew.h"

#include "Ads/RewBlocks/GetAtomReward.h"
#include "Atoms/AtomNames.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"

namespace {

struct Step {
  int upTo;  // highest level of the band
  int below;
};

// How far below the run's highest level the offer lies, band by band.
constexpr Step kSteps[] = {{117, 1},   {235, 2},   {351, 3},    {410, 4},    {469, 5},   {539, 6},  {589, 7},
                           {719, 8},   {999, 9},   {1249, 10},  {1499, 11},  {2499, 12}};

}  // namespace

int SlotAtomRew::OfferedLevel(int maxLvlNow) {
  // A saved level below 0 is no run at all.
  if (maxLvlNow <= 0) return 0;
  int below = 1;
  // The first band that reaches the level wins, so kSteps must stay in ascending order. Level 300
  // falls in the band up to 351 and gives 300 - 3 = 297.
  for (const Step& s : kSteps) {
    if (maxLvlNow <= s.upTo) {
      below = s.below;
      break;
    }
  }
  const int level = maxLvlNow - below;
  // Integer division rounds down to a multiple of cyrcleLength; a lower offer is raised to it.
  const int cycleStart = maxLvlNow / DataBase::cyrcleLength * DataBase::cyrcleLength;
  return level < cycleStart ? cycleStart : level;
}

void SlotAtomRew::OnEnable() { CheckButtons(); }

void SlotAtomRew::CheckButtons() {
  LnObj* hub = LnObj::sin;
  const int maxNow = hub && hub->mnPr ? hub->mnPr->maxAtomsLVL_Now : 0;
  const int level = OfferedLevel(maxNow);
  GetAtomReward::atomNum_Ads = level;

  const DataBase* db = hub && hub->dataBase ? hub->dataBase : DataBase::instanse;
  const int cycle = level / DataBase::cyrcleLength;
  if (image && db && cycle < static_cast<int>(db->atomsColorSprt.size()))
    image->sprite = db->atomsColorSprt[static_cast<size_t>(cycle)];
  if (atomTxt) atomTxt->text = AtomNames::Symbol(level);
}
