/*
 * Owns the levels of the research branches, builds their price and value tables, and passes the
 * resulting bonuses on to the rest of the game. StartBlock fixes the order: AppointData sets sizes
 * and parameters, AllCalculate_Cost_Profit fills the tables, the levels are limited to them, and
 * CalcNewValues writes the bonuses into MnPr, the collider, the medals and the computer line.
 * CalcNewValues starts from the levels each time, so it can be run again after a level changes.
 * ResetGame clears the levels but keeps the tables, which do not depend on them.
 */
#include "Sciens/Researh/DataBaseResearh.h"

#include <algorithm>

#include "Card_Generator/CardProgress.h"
#include "Collider/AntimaterCreator.h"
#include "Collider/Carriage.h"
#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Sciens/DataBaseSciens.h"


namespace {

LnObj* Hub() { return LnObj::sin; }

// The singleton comes first and the hub's reference second; with neither the result is null, so
// callers test it. Lab and Medals follow the same pattern.
DataBaseCollider* Collider() {
  if (DataBaseCollider::instance) return DataBaseCollider::instance;
  return Hub() ? Hub()->dataBaseCollider : nullptr;
}

DataBaseSciens* Lab() {
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return Hub() ? Hub()->dataBaseSciens : nullptr;
}

DataMedals* Medals() {
  if (DataMedals::instanse) return DataMedals::instanse;
  return Hub() ? Hub()->dataMedals : nullptr;
}

// Prices that grow by one constant factor, without blocks. First 1990 and factor 1.375 give 1990,
// 2736.25, about 3762.3 and so on. The size n must be at least 1, because the first entry is
// written unconditionally.
template <class T>
std::vector<T> Geometric(int first, float factor, size_t n) {
  std::vector<T> v(n, 0.0f);
  v[0] = static_cast<float>(first);
  for (size_t i = 1; i < n; ++i) v[i] = v[i - 1] * factor;
  return v;
}


}  // namespace

// Only reports the bad level; choosing the nearest entry is left to the caller.
void DataBaseResearh::LogOutOfTable(const char* what, int level, int last) {
  Engine::Debug::LogError(std::string("DataBaseResearh: ") + what + " level " + std::to_string(level) +
                          " is outside 0.." + std::to_string(last) + "; the nearest is used");
}

// Total of the first n entries, for tables that hold the gain of each single level. With entries
// of 10 and n = 3 the result is 30; a negative n gives 0 and an n past the end gives the whole
// sum.
int DataBaseResearh::SumFirst(const std::vector<int>& table, int n) {
  const int count = std::clamp(n, 0, static_cast<int>(table.size()));
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += table[static_cast<size_t>(i)];
  return sum;
}

void DataBaseResearh::StartBlock() {
  scienseResearched = true;
  cardGeneratorOpen = true;
  // The first instance to start keeps the static pointer; later ones do not replace it.
  if (!instance) instance = this;

  // The position in this list is the branch number, and it matches the numbers over the tables in
  // AppointData: branch_AM is 0, branch_more_Drawing is 22. The list must hold exactly branchCount
  // pointers, since a shorter one would leave null entries for the loop to write through.
  int* ids[branchCount] = {&branch_AM,         &branch_AO,          &branch_AMer,
                           &branch_MKn,        &branch_OKn,         &branch_SUp,
                           &branch_Rctr,       &branch_Ntr,         &branch_SSp,
                           &branch_Crg,        &branch_AntColl,     &branch_PrtColl,
                           &branch_FirstMedal, &branch_secondMedal, &branch_thirdMedal,
                           &branch_fourthMedal, &branch_RctrEcxo,   &branch_CmpLnPrft,
                           &branch_CmpLnPrest, &branch_CmpLnOffline, &branch_disc_StartGeneratorCard,
                           &branch_more_fragments, &branch_more_Drawing};
  for (int i = 0; i < branchCount; ++i) *ids[i] = i;

  // Without this key in PlayerPrefs the branches start from zero; otherwise the levels already
  // present are kept.
  if (!Engine::PlayerPrefs::HasKey("SVM")) ZeroLevels();

  AppointData();
  AllCalculate_Cost_Profit();

  // This has to follow AppointData, because before it the tables have no entries to measure
  // against. The limit is the size and not size - 1, since these levels count how many entries are
  // summed: nine slot entries allow level 9, and a level of 12 becomes 9.
  slotUp_lvl = std::min(slotUp_lvl, static_cast<int>(slotUp_Inc_Arr.size()));
  firstMedal_lvl = std::min(firstMedal_lvl, static_cast<int>(firstMedal_Inc_Arr.size()));
  secondMedal_lvl = std::min(secondMedal_lvl, static_cast<int>(secondMedal_Inc_Arr.size()));
  thirdMedal_lvl = std::min(thirdMedal_lvl, static_cast<int>(thirdMedal_Inc_Arr.size()));
  fourthMedal_lvl = std::min(fourthMedal_lvl, static_cast<int>(fourthMedal_Inc_Arr.size()));

  CalcNewValues();
  OpenCollider();
  if (DataMedals* medals = Medals()) medals->TimersChange();
  if (Hub() && Hub()->medalManag) Hub()->medalManag->TimerChange();
}

void DataBaseResearh::ResetGame() {
  ZeroLevels();
  // ZeroLevels leaves these two alone, so a new game has to clear them itself.
  more_fragments_lvl = more_Drawing_lvl = 0;
  reactorResearchOpen = false;
  OpenCollider();
  CalcNewValues();
  // Called directly because CalcNewValues runs it only for a study speed level above 0, and that
  // level has just been set to 0. Without this call the times would keep the old game's bonus.
  if (DataBaseSciens* lab = Lab()) lab->TimeArrayRecalculation();
  if (DataMedals* medals = Medals()) medals->TimersChange();
  if (Hub() && Hub()->medalManag) Hub()->medalManag->TimerChange();
}

// Clears the branch levels except more_fragments_lvl and more_Drawing_lvl, which ResetGame
// handles. StartBlock uses it as well, so a level added here is also cleared on a start without
// the saved key.
void DataBaseResearh::ZeroLevels() {
  antimaterMining_lvl = antimaterOffline_lvl = autoMerges_lvl = moreKnowledge_lvl = offlineKnowledge_lvl = 0;
  slotUp_lvl = reactor_lvl = reactorEcxo_lvl = neitrino_lvl = studySpeed_lvl = carriage_lvl = 0;
  antimaterCollider_lvl = particleQuaColl_lvl = 0;
  firstMedal_lvl = secondMedal_lvl = thirdMedal_lvl = fourthMedal_lvl = 0;
  compLine_Profit_lvl = compLine_Prestige_lvl = compLine_Offline_lvl = disc_StartGeneratorCard_lvl = 0;
}

// Sets the parameters and sizes of the tables. Those assigned zeros are only reserved here and get
// their contents in AllCalculate_Cost_Profit; the others are final. In the block-based branches
// the limit, factor, price jump and gain lists run in parallel, one entry per block, and the last
// limit equals the number of prices.
void DataBaseResearh::AppointData() {
  // 0
  antimaterMinnig_Cost_Arr.assign(200, 0.0f);
  antimaterMining_firstPrise = 2490;
  antimaterMining_BlockLimit = {25, 50, 75, 100, 125, 150, 175, 200};
  antimaterMining_BlockCoef = {1.07f, 1.08f, 1.09f, 1.11f, 1.128f, 1.1375f, 1.15f, 1.175f};
  // The leading 1 is a placeholder: CalcCostArray reads the jump of the block being entered, so it
  // begins with the second entry.
  antimaterMining_BlockPriceUp = {1, 3, 3.3f, 3.7f, 4, 4.25f, 4.5f, 4.75f};
  antimaterMining_BlockIcn = {0.02f, 0.05f, 0.09f, 0.16f, 0.24f, 0.28f, 0.33f, 0.39f};
  // One entry longer than the price table, because level 0 needs a value too: 200 purchases lead
  // to levels 0 to 200.
  antimaterMining_Inc_Arr.assign(201, 0.0f);
  // 1
  antimaterOfline_Cost_Arr.assign(175, 0.0f);
  antimaterOffline_firstPrise = 385;
  antimaterOffline_BlockLimit = {25, 50, 75, 100, 125, 150, 175};
  antimaterOffline_BlockCoef = {1.07f, 1.08f, 1.09f, 1.11f, 1.15f, 1.155f, 1.16f};
  antimaterOffline_BlockPriceUp = {1, 3.75f, 4, 4.25f, 5, 5, 5};
  antimaterOffline_BlockIcn = {0.01f, 0.03f, 0.07f, 0.11f, 0.16f, 0.21f, 0.27f};
  antimaterOffline_Inc_Arr.assign(176, 0.0f);
  // 2
  autoMerges_FirstPrise = 1990;
  autoMerges_BlockCoef = 1.375f;
  // A single factor for the whole branch, so the table is complete here and
  // AllCalculate_Cost_Profit does not touch it.
  autoMerges_Cost_Arr = Geometric<float>(autoMerges_FirstPrise, autoMerges_BlockCoef, 100);
  autoMerges_Inc_Arr = 100;
  // 3
  moreKnowledge_Cost_Arr.assign(61, 0.0f);
  moreKnowledge_firstPrise = 12500;
  moreKnowledge_BlockLimit = {15, 27, 36, 42, 49, 56, 61};
  moreKnowledge_BlockCoef = {1.12f, 1.14f, 1.16f, 1.18f, 1.25f, 1.5f, 2};
  moreKnowledge_BlockPriceUp = {1, 4, 3, 2.75f, 2.5f, 4, 5};
  moreKnowledge_BlockIcn = {1, 2, 3, 4, 5, 7, 9};
  moreKnowledge_Inc_Arr.assign(62, 0);
  // 4
  offlineKnowledge_Cost_Arr.assign(175, 0.0f);
  offlineKnowledge_firstPrise = 695;
  offlineKnowledge_BlockLimit = {25, 50, 75, 100, 125, 150, 175};
  offlineKnowledge_BlockCoef = {1.07f, 1.08f, 1.09f, 1.11f, 1.15f, 1.175f, 1.2f};
  offlineKnowledge_BlockPriceUp = {1, 3.75f, 4, 4.25f, 5, 4, 5};
  offlineKnowledge_BlockIcn = {0.02f, 0.05f, 0.08f, 0.11f, 0.14f, 0.18f, 0.22f};
  offlineKnowledge_Inc_Arr.assign(176, 0.0f);
  // 5
  slotUp_Cost_Arr = {7500, 21500, 62000, 185000, 540000, 1500000, 3500000, 8000000, 24000000};
  // Gains of single levels, not totals: CalcNewValues adds up the first slotUp_lvl of them, so
  // level 3 gives 25 + 50 + 75 = 150.
  slotUp_Inc_Arr = {25, 50, 75, 100, 125, 150, 175, 200, 225};
  // 6
  reactor_Cost_Arr.assign(200, 0.0f);
  reactor_firstPrise = 750000;
  reactor_BlockLimit = {25, 50, 75, 100, 125, 150, 175, 200};
  reactor_BlockCoef = {1.07f, 1.08f, 1.09f, 1.1f, 1.12f, 1.15f, 1.18f, 1.2f};
  reactor_BlockPriceUp = {1, 3, 3, 3.5f, 3.5f, 4, 4.5f, 5};
  reactor_BlockIcn = {25, 75, 150, 250, 500, 1000, 2500, 5000};
  reactor_Inc_Arr.assign(201, 0.0f);
  // 7
  neitrino_Cost_Arr.assign(200, 0.0f);
  neitrino_firstPrise = 1250;
  neitrino_BlockLimit = {25, 50, 75, 100, 125, 150, 175, 200};
  neitrino_BlockCoef = {1.09f, 1.1f, 1.11f, 1.12f, 1.15f, 1.15f, 1.1525f, 1.155f};
  neitrino_BlockPriceUp = {1, 3.75f, 4, 4.5f, 5, 5, 5, 5};
  neitrino_BlockIcn = {10, 25, 35, 50, 75, 100, 150, 200};
  neitrino_Inc_Arr.assign(201, 0.0f);
  // 8
  studySpeed_Cost_Arr.assign(42, 0.0f);
  studySpeed_firstPrise = 375;
  studySpeed_BlockLimit = {14, 25, 34, 39, 42};
  studySpeed_BlockCoef = {1.12f, 1.14f, 1.16f, 1.18f, 1.2f};
  studySpeed_BlockPriceUp = {1, 3.25f, 4, 4.5f, 5};
  studySpeed_BlockIcn = {1, 2, 3, 4, 5};
  studySpeed_Inc_Arr.assign(43, 0);
  // 9
  carriage_Cost_Arr = {2000000, 30000000, 40000000, 60000000, 80000000};
  carriage_Inc_Arr = {1, 1, 1, 1, 1};
  // 10
  antimaterCollider_Cost_Arr.assign(80, 0.0f);
  antimaterCollide_firstPrise = 1750000;
  antimaterCollide_BlockLimit = {20, 35, 45, 52, 59, 66, 73, 80};
  antimaterCollide_BlockCoef = {1.07f, 1.08f, 1.09f, 1.1f, 1.15f, 1.35f, 1.5f, 2};
  antimaterCollide_BlockPriceUp = {1, 3, 3.25f, 3.75f, 4, 5, 5, 5};
  antimaterCollide_BlockIcn = {1, 2, 3, 4, 5, 6, 7, 8};
  antimaterCollider_Inc_Arr.assign(81, 0);
  // 11
  particleQuaColl_Cost_Arr.assign(80, 0.0f);
  particleQuaColl_firstPrise = 1580000;
  particleQuaColl_BlockLimit = {20, 35, 45, 52, 59, 66, 73, 80};
  particleQuaColl_BlockCoef = {1.072f, 1.081f, 1.093f, 1.11f, 1.155f, 1.35f, 1.5f, 2};
  particleQuaColl_BlockPriceUp = {1, 3, 3.25f, 3.5f, 3.75f, 4.5f, 5, 5};
  particleQuaColl_BlockIcn = {1, 2, 3, 4, 5, 6, 7, 8};
  particleQuaColl_Inc_Arr.assign(81, 0);
  // 12 to 15
  firstMedal_Cost_Arr = {100000000, 150000000, 200000000, 250000000, 300000000, 350000000, 400000000};
  secondMedal_Cost_Arr = {750000000, 850000000, 950000000, 1150000000, 1250000000, 1350000000, 1450000000};
  thirdMedal_Cost_Arr = {1.75e9f, 2e9f, 2.25e9f, 2.5e9f, 2.75e9f, 3e9f, 3.75e9f};
  fourthMedal_Cost_Arr = {5e9f, 6e9f, 7e9f, 8e9f, 9e9f, 1e10f, 1.1e10f};
  // Each level adds 10 and CalcNewValues sums them, so a medal at level 7 gets 70.
  firstMedal_Inc_Arr.assign(7, 10);
  secondMedal_Inc_Arr.assign(7, 10);
  thirdMedal_Inc_Arr.assign(7, 10);
  fourthMedal_Inc_Arr.assign(7, 10);
  // 16: the last price is never asked (the cell ends one entry before).
  reactorEcxo_Cost_Arr = {750000,   1000000,  1750000,  2500000,  3500000,  5000000,
                          7500000,  10000000, 25000000, 50000000, 75000000, 10000000};
  // Totals, not gains: the entry at the current level is itself the rod maximum, 4 at level 0 and
  // 3 more with each level.
  reactorEcxo_Inc_Arr = {4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37};
  // 17
  compLine_Profit_Cost_Arr.assign(200, 0.0f);
  compLine_Profit_firstPrise = 97500;
  compLine_Profit_BlockLimit = {25, 50, 75, 100, 125, 150, 175, 200};
  compLine_Profit_BlockCoef = {1.08f, 1.09f, 1.1f, 1.11f, 1.125f, 1.135f, 1.15f, 1.175f};
  compLine_Profit_BlockPriceUp = {1, 3.5f, 3.8f, 4.25f, 4.75f, 5, 5, 5};
  compLine_Profit_BlockIcn = {5, 7.5f, 10, 12.5f, 15, 18, 24, 32};
  compLine_Profit_Inc_Arr.assign(201, 0.0f);
  // 18
  compLine_Prestige_Cost_Arr.assign(200, 0.0f);
  compLine_Prestige_firstPrise = 85000;
  compLine_Prestige_BlockLimit = {25, 50, 75, 100, 125, 150, 175, 200};
  compLine_Prestige_BlockCoef = {1.07f, 1.08f, 1.09f, 1.1f, 1.15f, 1.15f, 1.18f, 1.21f};
  compLine_Prestige_BlockPriceUp = {1, 3.5f, 3.8f, 4.25f, 4.75f, 5, 5, 5};
  compLine_Prestige_BlockIcn = {2, 4, 6, 9, 15, 20, 26, 34};
  compLine_Prestige_Inc_Arr.assign(201, 0.0f);
  // 19
  compLine_Offline_Cost_Arr.assign(43, 0.0f);
  compLine_Offline_firstPrise = 75500;
  compLine_Offline_BlockLimit = {14, 26, 35, 40, 43};
  compLine_Offline_BlockCoef = {1.08f, 1.16f, 1.25f, 1.5f, 2};
  compLine_Offline_BlockPriceUp = {1, 5, 6, 8, 10};
  compLine_Offline_BlockIcn = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f};
  compLine_Offline_Inc_Arr.assign(44, 0.0f);
  // 20
  disc_StartGeneratorCard_Cost_Arr.assign(200, 0.0f);
  disc_StartGeneratorCard_firstPrise = 1250000;
  disc_StartGeneratorCard_BlockLimit = {25, 50, 75, 100, 125, 150, 175, 200};
  disc_StartGeneratorCard_BlockCoef = {1.07f, 1.08f, 1.09f, 1.1f, 1.12f, 1.15f, 1.18f, 1.2f};
  disc_StartGeneratorCard_BlockPriceUp = {1, 3.75f, 4, 4.25f, 4.5f, 4.75f, 5, 5.5f};
  disc_StartGeneratorCard_BlockIcn = {0.04f, 0.08f, 0.16f, 0.32f, 0.64f, 1.28f, 2.56f, 5.12f};
  disc_StartGeneratorCard_Inc_Arr.assign(201, 0.0f);
  // 21, 22: the last entry of each is never a price (the cells end at 99).
  more_fragments_FirstPrise = 15000;
  more_fragments_BlockCoef = 1.18f;
  // Starts 15000, 17700, 20886, each price 1.18 times the one before.
  more_fragments_Cost_Arr = Geometric<float>(more_fragments_FirstPrise, more_fragments_BlockCoef, 100);
  more_fragments_Inc = 0.075f;
  more_Drawing_FirstPrise = 115000;
  more_Drawing_BlockCoef = 1.2f;
  more_Drawing_Cost_Arr = Geometric<float>(more_Drawing_FirstPrise, more_Drawing_BlockCoef, 100);
  more_Drawing_Inc = 1;

  // Equal to the step between neighbouring entries of reactorEcxo_Inc_Arr, so the two have to be
  // changed together.
  reactorEcxo_ChangeToOneLvl = 3;
}

// Builds prices block by block: inside a block each price is the previous one times the block's
// factor, and the first price of the next block uses the jump instead. For antimatter mining,
// entry 0 is 2490, entry 1 is 2664.3, entry 25 is entry 24 times 3, and from entry 26 the factor
// is 1.08 until entry 50 jumps by 3.3. The limits must rise, and the last must reach the table's
// size, because entries beyond it are not written.
void DataBaseResearh::CalcCostArray(std::vector<float>& costArray, int firstPrise, const std::vector<int>& blockLimit,
                                    const std::vector<float>& blockCoef, const std::vector<float>& blockPriceUP) {
  if (costArray.empty() || blockLimit.empty() || blockCoef.empty()) return;
  costArray[0] = static_cast<float>(firstPrise);
  size_t t = 0;
  for (size_t j = 1; j < costArray.size(); ++j) {
    // The index is held to the last block, so lists of unequal length are not read past their end.
    const int lim = blockLimit[std::min(t, blockLimit.size() - 1)];
    const float coef = blockCoef[std::min(t, blockCoef.size() - 1)];
    if (static_cast<int>(j) < lim) {
      costArray[j] = costArray[j - 1] * coef;
    } else if (static_cast<int>(j) == lim) {
      if (t + 1 < blockPriceUP.size()) {
        costArray[j] = costArray[j - 1] * blockPriceUP[t + 1];
        // Advanced after the jump is applied, so entry lim already belongs to the new block and
        // the next entry uses its factor.
        ++t;
      } else {
        // With no further jump listed, the price goes on with the factor of the current block.
        costArray[j] = costArray[j - 1] * coef;
      }
    }
  }
}

// Fills the block-based branches, prices and values separately, from the parameters set by
// AppointData, which must have run first. Branches whose prices are listed outright or come from
// Geometric are absent here. A new block-based branch needs both calls, or its tables stay at
// zero.
void DataBaseResearh::AllCalculate_Cost_Profit() {
  CalcCostArray(antimaterMinnig_Cost_Arr, antimaterMining_firstPrise, antimaterMining_BlockLimit,
                antimaterMining_BlockCoef, antimaterMining_BlockPriceUp);
  CalcValueProfit(antimaterMining_Inc_Arr, antimaterMining_BlockLimit, antimaterMining_BlockIcn);
  CalcCostArray(antimaterOfline_Cost_Arr, antimaterOffline_firstPrise, antimaterOffline_BlockLimit,
                antimaterOffline_BlockCoef, antimaterOffline_BlockPriceUp);
  CalcValueProfit(antimaterOffline_Inc_Arr, antimaterOffline_BlockLimit, antimaterOffline_BlockIcn);
  CalcCostArray(moreKnowledge_Cost_Arr, moreKnowledge_firstPrise, moreKnowledge_BlockLimit, moreKnowledge_BlockCoef,
                moreKnowledge_BlockPriceUp);
  CalcValueProfit(moreKnowledge_Inc_Arr, moreKnowledge_BlockLimit, moreKnowledge_BlockIcn);
  CalcCostArray(offlineKnowledge_Cost_Arr, offlineKnowledge_firstPrise, offlineKnowledge_BlockLimit,
                offlineKnowledge_BlockCoef, offlineKnowledge_BlockPriceUp);
  CalcValueProfit(offlineKnowledge_Inc_Arr, offlineKnowledge_BlockLimit, offlineKnowledge_BlockIcn);
  CalcCostArray(reactor_Cost_Arr, reactor_firstPrise, reactor_BlockLimit, reactor_BlockCoef, reactor_BlockPriceUp);
  CalcValueProfit(reactor_Inc_Arr, reactor_BlockLimit, reactor_BlockIcn);
  CalcCostArray(neitrino_Cost_Arr, neitrino_firstPrise, neitrino_BlockLimit, neitrino_BlockCoef,
                neitrino_BlockPriceUp);
  CalcValueProfit(neitrino_Inc_Arr, neitrino_BlockLimit, neitrino_BlockIcn);
  CalcCostArray(studySpeed_Cost_Arr, studySpeed_firstPrise, studySpeed_BlockLimit, studySpeed_BlockCoef,
                studySpeed_BlockPriceUp);
  CalcValueProfit(studySpeed_Inc_Arr, studySpeed_BlockLimit, studySpeed_BlockIcn);
  CalcCostArray(antimaterCollider_Cost_Arr, antimaterCollide_firstPrise, antimaterCollide_BlockLimit,
                antimaterCollide_BlockCoef, antimaterCollide_BlockPriceUp);
  CalcValueProfit(antimaterCollider_Inc_Arr, antimaterCollide_BlockLimit, antimaterCollide_BlockIcn);
  CalcCostArray(particleQuaColl_Cost_Arr, particleQuaColl_firstPrise, particleQuaColl_BlockLimit,
                particleQuaColl_BlockCoef, particleQuaColl_BlockPriceUp);
  CalcValueProfit(particleQuaColl_Inc_Arr, particleQuaColl_BlockLimit, particleQuaColl_BlockIcn);
  CalcCostArray(compLine_Profit_Cost_Arr, compLine_Profit_firstPrise, compLine_Profit_BlockLimit,
                compLine_Profit_BlockCoef, compLine_Profit_BlockPriceUp);
  CalcValueProfit(compLine_Profit_Inc_Arr, compLine_Profit_BlockLimit, compLine_Profit_BlockIcn);
  CalcCostArray(compLine_Prestige_Cost_Arr, compLine_Prestige_firstPrise, compLine_Prestige_BlockLimit,
                compLine_Prestige_BlockCoef, compLine_Prestige_BlockPriceUp);
  CalcValueProfit(compLine_Prestige_Inc_Arr, compLine_Prestige_BlockLimit, compLine_Prestige_BlockIcn);
  CalcCostArray(compLine_Offline_Cost_Arr, compLine_Offline_firstPrise, compLine_Offline_BlockLimit,
                compLine_Offline_BlockCoef, compLine_Offline_BlockPriceUp);
  CalcValueProfit(compLine_Offline_Inc_Arr, compLine_Offline_BlockLimit, compLine_Offline_BlockIcn);
  CalcCostArray(disc_StartGeneratorCard_Cost_Arr, disc_StartGeneratorCard_firstPrise,
                disc_StartGeneratorCard_BlockLimit, disc_StartGeneratorCard_BlockCoef,
                disc_StartGeneratorCard_BlockPriceUp);
  CalcValueProfit(disc_StartGeneratorCard_Inc_Arr, disc_StartGeneratorCard_BlockLimit,
                  disc_StartGeneratorCard_BlockIcn);
}

// Turns the current levels into the values other systems read. Targets that do not exist yet are
// skipped, so the method has to run again once they do. Values are assigned or rebuilt from zero,
// not added to what is there, so repeated calls do not pile up bonuses.
void DataBaseResearh::CalcNewValues() {
  LnObj* hub = Hub();
  MnPr* mn = hub ? hub->mnPr : nullptr;
  if (mn) {
    mn->antimatterSpeed_Research = At(antimaterMining_Inc_Arr, antimaterMining_lvl, "antimatter mining");
    // The constant 0.15 comes on top of the researched value.
    mn->antimatterOffline = At(antimaterOffline_Inc_Arr, antimaterOffline_lvl, "offline antimatter") + 0.15f;
  }
  if (DataBaseSciens* lab = Lab()) lab->KnowUniverBonus();
  if (mn) {
    mn->knowledgeOffline = At(offlineKnowledge_Inc_Arr, offlineKnowledge_lvl, "offline knowledge");
    // Cleared before the sum below; otherwise each call would add the whole bonus again.
    mn->moneySpeed_SlotBonus = 0;
    const int slots = std::clamp(slotUp_lvl, 0, static_cast<int>(slotUp_Inc_Arr.size()));
    for (int i = 0; i < slots; ++i) mn->moneySpeed_SlotBonus += slotUp_Inc_Arr[static_cast<size_t>(i)];
    // The hub needs no test of its own here, since mn can be non-null only when the hub exists.
    if (hub->cardBonus) hub->ReactorEczoPower();
  }
  maxExzoInReactor = At(reactorEcxo_Inc_Arr, reactorEcxo_lvl, "rod maximum");
  if (mn) {
    mn->neitrinoBonus_Research = At(neitrino_Inc_Arr, neitrino_lvl, "neutrino");
    mn->studySpeed_Research = static_cast<float>(At(studySpeed_Inc_Arr, studySpeed_lvl, "study speed"));
    // At level 0 there is no study bonus to apply, so the recalculation is left out; ResetGame,
    // which returns to level 0, calls it itself.
    if (studySpeed_lvl > 0)
      if (DataBaseSciens* lab = Lab()) lab->TimeArrayRecalculation();
  }
  ShowCarriages();
  if (DataBaseCollider* collider = Collider()) {
    collider->CalcVolumeN13();
    // The base shot has 5 particles and the researched value is added before the result is
    // narrowed to 16 bits, so table values must leave room for that.
    collider->oneGoAntimater =
        static_cast<int16_t>(At(particleQuaColl_Inc_Arr, particleQuaColl_lvl, "particles per shot") + 5);
  }
  if (DataMedals* medals = Medals()) {
    // Medal tables hold gains per level, hence the sum, where the branches above read one entry at
    // their level.
    medals->speedBust_firstM = SumFirst(firstMedal_Inc_Arr, firstMedal_lvl);
    medals->speedBust_secondM = SumFirst(secondMedal_Inc_Arr, secondMedal_lvl);
    medals->speedBust_thirdM = SumFirst(thirdMedal_Inc_Arr, thirdMedal_lvl);
    medals->speedBust_fourthM = SumFirst(fourthMedal_Inc_Arr, fourthMedal_lvl);
  }
  if (ComputerLineProgress* comp = hub ? hub->computerLinePr : nullptr) {
    comp->Calc_ProfitResearchBonus();
    comp->Calc_PrestigeResearchBonus();
    comp->flops_offline = At(compLine_Offline_Inc_Arr, compLine_Offline_lvl, "offline flops");
  }
  // The generator's panel works the destroy points out only at its own start and at a new game:
  // after a reload the old game's factor would stay until the next start.
  if (CardProgress* cards = hub ? hub->cardProgress : nullptr) cards->CalcPointForDestroyCard();
}

// The first carriage is free: the comparison includes the level itself, so level 0 shows carriage
// 0 and level 2 shows carriages 0, 1 and 2. Carriages above the level are hidden, which also takes
// them away after a reset.
void DataBaseResearh::ShowCarriages() {
  LnObj* hub = Hub();
  AntimaterCreator* creator = hub ? hub->antimaterCreator : nullptr;
  if (!creator) return;
  for (size_t k = 0; k < creator->allCarriage.size(); ++k)
    if (Carriage* carriage = creator->allCarriage[k])
      carriage->gameObject()->SetActive(static_cast<int>(k) <= carriage_lvl);
}

// Tells whether a rod is at its maximum, and opens the info panel if so. Rod levels count from 0,
// so with a maximum of 4 the levels 0 to 2 return false and level 3 returns true. The result does
// not depend on the panel being there.
bool DataBaseResearh::CheckMaxExzoToReaxtor(int uranRodLvl) {
  if (uranRodLvl < maxExzoInReactor - 1) return false;
  if (OpenClosePanels::instance) OpenClosePanels::instance->OpenMaxExzoInfoPanel();
  return true;
}

// Brings the collider's canvas and antimatter profit in line with colliderResearchOpen. While the
// research is closed it hides the canvas and leaves the profit as it was.
void DataBaseResearh::OpenCollider() {
  if (!colliderResearchOpen) {
    if (colliderCanvas) colliderCanvas->SetActive(false);
    return;
  }
  if (colliderCanvas) colliderCanvas->SetActive(true);
  LnObj* hub = Hub();
  DataBaseCollider* collider = Collider();
  if (!collider) return;
  // The box generator takes up the level its filling has reached.
  collider->CalcGeneratorLvl();
  const std::vector<float>& profits = collider->generator_Profit_Arr;
  // Before the first generator level, or without a profit table, a fixed 0.1 is used, so entry 0
  // of the table is not read here.
  if (collider->generatorLvl <= 0 || profits.empty()) {
    collider->collider_AntimaterProfit = 0.1f;
  } else {
    const int last = static_cast<int>(profits.size()) - 1;
    // A level past the table uses the last profit: with 10 entries, level 12 reads entry 9.
    collider->collider_AntimaterProfit = profits[static_cast<size_t>(std::min(collider->generatorLvl, last))];
  }
  // Before the resource state has its tables (at the research state's start) there is no rate
  // to recompute yet.
  if (hub && hub->mnPr && hub->cardBonus && hub->infoTxt && !hub->mnPr->antimaterProfitArray.empty())
    hub->Antimater_Speed();
}
