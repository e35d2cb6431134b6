#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The research tree's record: the level of each research branch, its price and effect tables,
// the location-open flags and the reactor rods' research cap.
class DataBaseResearh : public Engine::Component {
 public:
  static inline DataBaseResearh* instance = nullptr;

  Engine::GameObject* colliderCanvas = nullptr;

  bool scienseResearched = false;
  bool compLineResearched = false;
  bool reactorResearchOpen = false;
  bool colliderResearchOpen = false;
  bool cardGeneratorOpen = false;

  // One picture per branch, read by the research card.
  std::vector<std::string> researchSprite;

  // Branch ids, given by StartBlock; the tree and the card select branches by them.
  int branch_AM = 0;
  int branch_AO = 0;
  int branch_AMer = 0;
  int branch_MKn = 0;
  int branch_OKn = 0;
  int branch_SUp = 0;
  int branch_Rctr = 0;
  int branch_Ntr = 0;
  int branch_SSp = 0;
  int branch_Crg = 0;
  int branch_AntColl = 0;
  int branch_PrtColl = 0;
  int branch_FirstMedal = 0;
  int branch_secondMedal = 0;
  int branch_thirdMedal = 0;
  int branch_fourthMedal = 0;
  int branch_RctrEcxo = 0;
  int branch_CmpLnPrft = 0;
  int branch_CmpLnPrest = 0;
  int branch_CmpLnOffline = 0;
  int branch_disc_StartGeneratorCard = 0;
  int branch_more_fragments = 0;
  int branch_more_Drawing = 0;
  static constexpr int branchCount = 23;

  int antimaterMining_lvl = 0;
  int antimaterOffline_lvl = 0;
  int autoMerges_lvl = 0;
  int moreKnowledge_lvl = 0;
  int offlineKnowledge_lvl = 0;
  int slotUp_lvl = 0;
  int reactor_lvl = 0;
  int reactorEcxo_lvl = 0;
  int neitrino_lvl = 0;
  int studySpeed_lvl = 0;
  int carriage_lvl = 0;
  int antimaterCollider_lvl = 0;
  int particleQuaColl_lvl = 0;
  int firstMedal_lvl = 0;
  int secondMedal_lvl = 0;
  int thirdMedal_lvl = 0;
  int fourthMedal_lvl = 0;
  int compLine_Profit_lvl = 0;
  int compLine_Prestige_lvl = 0;
  int compLine_Offline_lvl = 0;
  int disc_StartGeneratorCard_lvl = 0;
  int more_fragments_lvl = 0;
  int more_Drawing_lvl = 0;

  // ---- tiered branches: price of each level, first price, tier limits, per-level price factor,
  // price jump at a tier's start, per-level effect increment and the effect by level ----
  // 0: antimatter per second.
  std::vector<float> antimaterMinnig_Cost_Arr;
  int antimaterMining_firstPrise = 0;
  std::vector<int> antimaterMining_BlockLimit;
  std::vector<float> antimaterMining_BlockCoef, antimaterMining_BlockPriceUp, antimaterMining_BlockIcn;
  std::vector<float> antimaterMining_Inc_Arr;
  // 1: offline antimatter, percent.
  std::vector<float> antimaterOfline_Cost_Arr;
  int antimaterOffline_firstPrise = 0;
  std::vector<int> antimaterOffline_BlockLimit;
  std::vector<float> antimaterOffline_BlockCoef, antimaterOffline_BlockPriceUp, antimaterOffline_BlockIcn;
  std::vector<float> antimaterOffline_Inc_Arr;
  // 3: university knowledge.
  std::vector<float> moreKnowledge_Cost_Arr;
  int moreKnowledge_firstPrise = 0;
  std::vector<int> moreKnowledge_BlockLimit;
  std::vector<float> moreKnowledge_BlockCoef, moreKnowledge_BlockPriceUp;
  std::vector<int> moreKnowledge_BlockIcn;
  std::vector<int> moreKnowledge_Inc_Arr;
  // 4: offline knowledge, percent.
  std::vector<float> offlineKnowledge_Cost_Arr;
  int offlineKnowledge_firstPrise = 0;
  std::vector<int> offlineKnowledge_BlockLimit;
  std::vector<float> offlineKnowledge_BlockCoef, offlineKnowledge_BlockPriceUp, offlineKnowledge_BlockIcn;
  std::vector<float> offlineKnowledge_Inc_Arr;
  // 6: percent of the rods' multiplier.
  std::vector<float> reactor_Cost_Arr;
  int reactor_firstPrise = 0;
  std::vector<int> reactor_BlockLimit;
  std::vector<float> reactor_BlockCoef, reactor_BlockPriceUp, reactor_BlockIcn;
  std::vector<float> reactor_Inc_Arr{0};
  // 7: neutrinos, percent.
  std::vector<float> neitrino_Cost_Arr;
  int neitrino_firstPrise = 0;
  std::vector<int> neitrino_BlockLimit;
  std::vector<float> neitrino_BlockCoef, neitrino_BlockPriceUp, neitrino_BlockIcn;
  std::vector<float> neitrino_Inc_Arr;
  // 8: study speed, percent.
  std::vector<float> studySpeed_Cost_Arr;
  int studySpeed_firstPrise = 0;
  std::vector<int> studySpeed_BlockLimit;
  std::vector<float> studySpeed_BlockCoef, studySpeed_BlockPriceUp;
  std::vector<int> studySpeed_BlockIcn;
  std::vector<int> studySpeed_Inc_Arr;
  // 10: N13 per particle.
  std::vector<float> antimaterCollider_Cost_Arr;
  int antimaterCollide_firstPrise = 0;
  std::vector<int> antimaterCollide_BlockLimit;
  std::vector<float> antimaterCollide_BlockCoef, antimaterCollide_BlockPriceUp;
  std::vector<int> antimaterCollide_BlockIcn;
  std::vector<int> antimaterCollider_Inc_Arr{0};
  // 11: particles per shot.
  std::vector<float> particleQuaColl_Cost_Arr;
  int particleQuaColl_firstPrise = 0;
  std::vector<int> particleQuaColl_BlockLimit;
  std::vector<float> particleQuaColl_BlockCoef, particleQuaColl_BlockPriceUp;
  std::vector<int16_t> particleQuaColl_BlockIcn;
  std::vector<int16_t> particleQuaColl_Inc_Arr;
  // 17: data-centre profit, percent.
  std::vector<float> compLine_Profit_Cost_Arr;
  int compLine_Profit_firstPrise = 0;
  std::vector<int> compLine_Profit_BlockLimit;
  std::vector<float> compLine_Profit_BlockCoef, compLine_Profit_BlockPriceUp, compLine_Profit_BlockIcn;
  std::vector<float> compLine_Profit_Inc_Arr;
  // 18: transistors per prestige, percent.
  std::vector<float> compLine_Prestige_Cost_Arr;
  int compLine_Prestige_firstPrise = 0;
  std::vector<int> compLine_Prestige_BlockLimit;
  std::vector<float> compLine_Prestige_BlockCoef, compLine_Prestige_BlockPriceUp, compLine_Prestige_BlockIcn;
  std::vector<float> compLine_Prestige_Inc_Arr;
  // 19: share of the flops speed paid per offline second.
  std::vector<float> compLine_Offline_Cost_Arr;
  int compLine_Offline_firstPrise = 0;
  std::vector<int> compLine_Offline_BlockLimit;
  std::vector<float> compLine_Offline_BlockCoef, compLine_Offline_BlockPriceUp, compLine_Offline_BlockIcn;
  std::vector<float> compLine_Offline_Inc_Arr;
  // 20: divisor of the generator's start price, less one.
  std::vector<float> disc_StartGeneratorCard_Cost_Arr;
  int disc_StartGeneratorCard_firstPrise = 0;
  std::vector<int> disc_StartGeneratorCard_BlockLimit;
  std::vector<float> disc_StartGeneratorCard_BlockCoef, disc_StartGeneratorCard_BlockPriceUp,
      disc_StartGeneratorCard_BlockIcn;
  std::vector<float> disc_StartGeneratorCard_Inc_Arr;

  // ---- single branches ----
  // 2: auto-merge charges, the same number per level.
  std::vector<float> autoMerges_Cost_Arr;
  int autoMerges_FirstPrise = 0;
  float autoMerges_BlockCoef = 0;
  int autoMerges_Inc_Arr = 0;
  // 5: percent of energy production added by each level.
  std::vector<float> slotUp_Cost_Arr;
  std::vector<int> slotUp_Inc_Arr{25, 50, 75, 100, 125, 150, 175, 200, 225};
  // 9: carriages added per level.
  std::vector<float> carriage_Cost_Arr;
  std::vector<int> carriage_Inc_Arr;
  // 12 to 15: percent of a medal's reload time removed by each level.
  std::vector<float> firstMedal_Cost_Arr, secondMedal_Cost_Arr, thirdMedal_Cost_Arr, fourthMedal_Cost_Arr;
  std::vector<int> firstMedal_Inc_Arr, secondMedal_Inc_Arr, thirdMedal_Inc_Arr, fourthMedal_Inc_Arr;
  // 16: rod levels allowed, by level.
  std::vector<float> reactorEcxo_Cost_Arr;
  std::vector<int> reactorEcxo_Inc_Arr{4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37};
  // 21: module-destroy bonus per level.
  std::vector<float> more_fragments_Cost_Arr;
  int more_fragments_FirstPrise = 0;
  float more_fragments_BlockCoef = 0;
  float more_fragments_Inc = 0.075f;
  // 22: drawings per five atom levels added per level.
  std::vector<float> more_Drawing_Cost_Arr;
  int more_Drawing_FirstPrise = 0;
  float more_Drawing_BlockCoef = 0;
  int more_Drawing_Inc = 1;

  int maxExzoInReactor = 4;
  int reactorEcxo_ChangeToOneLvl = 3;
  static constexpr int carriageMaxLvl = 4;

  // Registers the instance, opens the lab and the module generator, zeroes the levels of a new
  // game, builds every table, clamps the levels the tables cannot hold and pushes the effects.
  void StartBlock();
  // A full reset: every branch back to level 0, the reactor locked, the effects pushed again.
  void ResetGame();
  // True (and the cap panel opens) when a rod of that level may not rise.
  bool CheckMaxExzoToReaxtor(int uranRodLvl);
  // Shows or hides the collider's screen by its flag; an open collider's box generator takes up
  // its level and rate, and the antimatter speed follows.
  void OpenCollider();
  // Called by the reactor's unlock paths; opening the reactor needs nothing here.
  void OpenReactor() {}
  // Fresh parameter and table arrays of every branch.
  void AppointData();
  // The price and effect tables of the tiered branches from their parameters.
  void AllCalculate_Cost_Profit();
  // Pushes the effect of every level held into the state the other locations read.
  void CalcNewValues();
  // Shows the first carriage_lvl + 1 carriages of the collider and hides the rest.
  void ShowCarriages();

  // Entry j is the price of level j + 1: the first price, then each tier's factor, the next
  // tier's jump at each limit.
  static void CalcCostArray(std::vector<float>& costArray, int firstPrise, const std::vector<int>& blockLimit,
                            const std::vector<float>& blockCoef, const std::vector<float>& blockPriceUP);
  // The effect at each level: the sum over levels 1..L of the increment of each level's tier.
  template <class T>
  static void CalcValueProfit(std::vector<T>& profitArray, const std::vector<int>& blockLimit,
                              const std::vector<T>& blockProfits);

  // The entry of a table at a level, the level held inside the table (a level the tables cannot
  // hold is logged once per read and read as the nearest entry).
  template <class T>
  static T At(const std::vector<T>& table, int level, const char* what);
  // Sum of the first n entries (n held inside the table).
  static int SumFirst(const std::vector<int>& table, int n);
  static void LogOutOfTable(const char* what, int level, int last);

  static void ResetStatics() { instance = nullptr; }

 private:
  void ZeroLevels();

 protected:
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

template <class T>
void DataBaseResearh::CalcValueProfit(std::vector<T>& profitArray, const std::vector<int>& blockLimit,
                                      const std::vector<T>& blockProfits) {
  if (profitArray.empty() || blockLimit.empty() || blockProfits.empty()) return;
  profitArray[0] = 0;
  size_t t = 0;
  for (size_t j = 1; j < profitArray.size(); ++j) {
    const int lim = blockLimit[std::min(t, blockLimit.size() - 1)];
    if (static_cast<int>(j) <= lim) {
      profitArray[j] = static_cast<T>(profitArray[j - 1] + blockProfits[t]);
    } else if (static_cast<int>(j) == lim + 1) {
      if (t + 1 < blockProfits.size()) ++t;
      profitArray[j] = static_cast<T>(profitArray[j - 1] + blockProfits[t]);
    }
  }
}

template <class T>
T DataBaseResearh::At(const std::vector<T>& table, int level, const char* what) {
  if (table.empty()) return T{};
  const int last = static_cast<int>(table.size()) - 1;
  if (level < 0 || level > last) {
    LogOutOfTable(what, level, last);
    level = std::clamp(level, 0, last);
  }
  return table[static_cast<size_t>(level)];
}
