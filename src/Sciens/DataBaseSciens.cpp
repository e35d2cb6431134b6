/*
 * Fills the science lab's price, time and bonus tables from constants and growth formulas, and
 * later adjusts the values that research and cards affect. StartBlock registers the object and
 * puts every study time at its base value. TimeArrayRecalculation then derives the shortened times
 * from the base tables, and KnowUniverBonus refreshes the extra knowledge and the previews of
 * running university studies. Both have to run again after StartBlock, which discards what they
 * computed.
 */
#include "Sciens/DataBaseSciens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Card_Generator/TotalCardBonus.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Sciens/AllScienist.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Scientist.h"

namespace {

constexpr int kHireCost[12] = {100, 150, 450, 1250, 8500, 24000, 45000, 95000, 135000, 200000, 350000, 500000};
// The scientist card takes the length of this table as the number of levels: with 25 entries it
// refuses a study at level index 24, so the last price is not charged there.
constexpr int kStudyCost[DataBaseSciens::levels] = {75,   125,  250,  375,  500,  750,  1000, 1250, 1500,
                                                    1750, 2000, 2250, 2500, 2750, 3000, 3250, 3500, 4000,
                                                    4500, 5000, 6000, 7000, 8000, 9000, 10000};
constexpr int kStudySeconds[DataBaseSciens::levels] = {5,   10,  20,  30,  40,  60,  80,  100, 120,
                                                       140, 160, 180, 220, 260, 300, 340, 380, 420,
                                                       460, 500, 550, 600, 650, 700, 750};

constexpr int kLegendHire[DataBaseSciens::legendaries] = {300000,  600000,   1200000,  2500000, 5000000,
                                                          10000000, 10000000, 25000000, 50000000};
constexpr int kLegendHireQuants[DataBaseSciens::legendaries] = {150, 200, 250, 300, 400, 500, 500, 500, 500};
// Holds one entry more than there are legendary levels, 51 for 50. A list shorter than the bound
// would still compile and leave zero seconds at the end.
constexpr int kLegendStudySeconds[DataBaseSciens::legendaryLevels + 1] = {
    10,  20,  30,  40,  60,  80,  100, 120, 140, 160, 180,  200,  220,  240,  260,  280,  300,
    320, 340, 350, 360, 370, 380, 390, 400, 500, 600, 700,  800,  900,  950,  1000, 1050, 1100,
    1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500, 1550, 1600, 1650, 1700, 1750, 1800, 1850, 1900, 1950};

}  // namespace

void DataBaseSciens::StartBlock() {
  timerRwwBonus = 2700;
  lvlSciensNow = 0;
  knowStartValue = 1;
  know_Univer_Bonus = 0;
  // The first instance to start stays registered; a later one builds its own tables without
  // replacing it.
  if (!instanse) instanse = this;
  // A list that already has 18 names is kept, so a repeated start does not rebuild it.
  if (photoSciensSprt.size() != static_cast<size_t>(portraits)) {
    photoSciensSprt.clear();
    for (int k = 0; k < portraits; ++k) {
      char name[32];
      std::snprintf(name, sizeof name, "scientist_%02d", k);
      photoSciensSprt.emplace_back(name);
    }
  }
  costScientist.assign(std::begin(kHireCost), std::end(kHireCost));
  upScientist.assign(std::begin(kStudyCost), std::end(kStudyCost));
  // Level index l teaches l + 1.
  knowForUp.resize(levels);
  for (int l = 0; l < levels; ++l) knowForUp[static_cast<size_t>(l)] = static_cast<float>(l + 1);
  timeForUp_Base.assign(std::begin(kStudySeconds), std::end(kStudySeconds));
  timeForUp = timeForUp_Base;
  costOpenUniversitiSlot = 2000;
  // The vectors get their full length first because a span cannot grow them; ArrayCalculate can
  // only reach elements that exist.
  legendaryBust_Sceint.assign(legendaryLevels, 0);
  legendaryBust_Reactor.assign(legendaryLevels, 0);
  legendaryBust_Collider.assign(legendaryLevels, 0);
  Calc::ArrayCalculate(std::span<int>(legendaryBust_Sceint), 105, 1.05f);
  Calc::ArrayCalculate(std::span<int>(legendaryBust_Reactor), 115, 1.15f);
  Calc::ArrayCalculate(std::span<int>(legendaryBust_Collider), 132, 1.32f);
  legendaryBust_DataCentr.assign(legendaryLevels, 0.0f);
  legendaryBust_EnergoCard.assign(legendaryLevels, 0.0f);
  float chance = 1.0f;
  float drawings = 1.0f;
  for (int l = 0; l < legendaryLevels; ++l) {
    if (l > 0) {
      // Both rise in equal steps: level index 0 has 1 chance point and 1 drawing, index 10 has
      // about 4 points and 11 drawings.
      chance = chance + 0.3f;
      drawings = drawings + 1.0f;
    }
    legendaryBust_DataCentr[static_cast<size_t>(l)] = chance;
    legendaryBust_EnergoCard[static_cast<size_t>(l)] = drawings;
  }
  costLegendaruScientist.assign(std::begin(kLegendHire), std::end(kLegendHire));
  costLegendaruScientist_Quants.assign(std::begin(kLegendHireQuants), std::end(kLegendHireQuants));
  const size_t n = legendaryBust_Sceint.size();
  costUpAntimater_legendary.assign(n, 0.0f);
  costUpKnow_legendary.assign(n, 0.0f);
  costUpQUants_Legendary.assign(n, 0);
  costUpQUants_Legendary_Max.assign(n, 0);
  float antimatter = 4500.0f;
  float know = 1250000.0f;
  int quants = 9;
  for (size_t l = 0; l < n; ++l) {
    if (l > 0) {
      // Antimatter grows by 10.7% and knowledge by 16.25% a level, so index 1 costs about 4981.5
      // and 1453125.
      antimatter = antimatter * 1.107f;
      know = know * 1.1625f;
      // Two more quants a level, starting from 9 and capped at 55 when stored: index 22 costs 53,
      // index 23 and those after it 55.
      quants = quants + 2;
    }
    costUpAntimater_legendary[l] = antimatter;
    costUpKnow_legendary[l] = know;
    costUpQUants_Legendary[l] = std::min(quants, 55);
  }
  if (n > 0) {
    int sum = 0;
    for (int q : costUpQUants_Legendary) sum += q;
    // The last price is left out because level index 49 has no next level to pay for. The first
    // entry is therefore 2143, the second 2143 - 9 = 2134, and the subtraction ends at 0 for index
    // 49.
    costUpQUants_Legendary_Max[0] = sum - costUpQUants_Legendary[n - 1];
    for (size_t l = 1; l < n; ++l)
      costUpQUants_Legendary_Max[l] = costUpQUants_Legendary_Max[l - 1] - costUpQUants_Legendary[l - 1];
  }
  timeForUp_Legendary_Base.assign(std::begin(kLegendStudySeconds), std::end(kLegendStudySeconds));
  timeForUp_Legendary = timeForUp_Legendary_Base;
  if (photoLegendarySciensSprt.size() != static_cast<size_t>(legendaries)) {
    photoLegendarySciensSprt.clear();
    for (int k = 0; k < legendaries; ++k) {
      char name[32];
      // The ordinary portraits drawn for the legends too, from the second half of the set.
      std::snprintf(name, sizeof name, "scientist_%02d", (k + portraits / 2) % portraits);
      photoLegendarySciensSprt.emplace_back(name);
    }
  }
}

void DataBaseSciens::TimeArrayRecalculation() {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  const float percent = mn ? mn->studySpeed_Research : 0.0f;
  // Filled here when empty, so a recalculation that runs before StartBlock still has the base
  // times to work on.
  if (timeForUp_Base.empty()) timeForUp_Base.assign(std::begin(kStudySeconds), std::end(kStudySeconds));
  timeForUp.resize(timeForUp_Base.size());
  for (size_t l = 0; l < timeForUp_Base.size(); ++l) {
    // Computed from the base and not from the current times, so repeated calls do not shorten them
    // twice. At 25 percent a base of 10 gives 7.5, stored as 8.
    const float seconds = (100.0f - percent) / 100.0f * static_cast<float>(timeForUp_Base[l]);
    timeForUp[l] = static_cast<int>(std::ceil(seconds));
  }
  // The legends' times round down where the ordinary ones round up.
  if (timeForUp_Legendary_Base.empty())
    timeForUp_Legendary_Base.assign(std::begin(kLegendStudySeconds), std::end(kLegendStudySeconds));
  timeForUp_Legendary.resize(timeForUp_Legendary_Base.size());
  for (size_t l = 0; l < timeForUp_Legendary_Base.size(); ++l) {
    const float seconds = (100.0f - percent) / 100.0f * static_cast<float>(timeForUp_Legendary_Base[l]);
    // The same 25 percent turns a base of 10 into 7 here.
    timeForUp_Legendary[l] = static_cast<int>(std::trunc(seconds));
  }
}

void DataBaseSciens::KnowUniverBonus() {
  const LnObj* hub = LnObj::sin;
  const DataBaseResearh* research = DataBaseResearh::instance ? DataBaseResearh::instance
                                                              : (hub ? hub->dataBaseResearh : nullptr);
  const int fromResearch =
      research ? DataBaseResearh::At(research->moreKnowledge_Inc_Arr, research->moreKnowledge_lvl, "more knowledge")
               : 0;
  // The card bonus is a float cut to whole knowledge, so 2.9 adds 2. A missing source counts as 0,
  // and the sum still holds with either one absent.
  const float card = hub && hub->cardBonus ? hub->cardBonus->scient_moreUNiverKnow_14 : 0.0f;
  know_Univer_Bonus = fromResearch + static_cast<int>(std::trunc(card));
  // Only the previews change: stored profits keep the bonus of the studies that ended.
  if (!hub || !hub->allScienist) return;
  for (Scientist* s : hub->allScienist->scientists)
    if (s && s->univerSlot && s->univerSlot->filling) s->univerSlot->AppointText();
}
