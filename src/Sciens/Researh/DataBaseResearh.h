#pragma once
#include <algorithm>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The research tree's record: the level of each research branch, the effects of the levels,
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

  // Reactor research (branch 6): tier limits, per-level increments and the effect by level, in
  // percent of the rods' multiplier.
  std::vector<int> reactor_BlockLimit{25, 50, 75, 100, 125, 150, 175, 200};
  std::vector<float> reactor_BlockIcn{25, 75, 150, 250, 500, 1000, 2500, 5000};
  std::vector<float> reactor_Inc_Arr{0};
  // Collider antimatter research (branch 10).
  std::vector<int> antimaterCollide_BlockLimit{20, 35, 45, 52, 59, 66, 73, 80};
  std::vector<int> antimaterCollide_BlockIcn{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> antimaterCollider_Inc_Arr{0};
  // Slot bonus research (branch 5): percent of energy production added by each level.
  std::vector<int> slotUp_Inc_Arr{25, 50, 75, 100, 125, 150, 175, 200, 225};
  // Rod levels allowed, by reactor-rod research level (branch 16).
  std::vector<int> reactorEcxo_Inc_Arr{4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37};
  int maxExzoInReactor = 4;
  int reactorEcxo_ChangeToOneLvl = 3;
  static constexpr int carriageMaxLvl = 4;
  // Drawings per five atom levels added by each level of branch 22.
  int more_Drawing_Inc = 1;

  // Registers the instance, opens the lab and the module generator, zeroes the levels of a new
  // game and builds the effect tables of the branches above.
  void StartBlock();
  // A full reset: every branch back to level 0, the reactor locked, the effects recomputed.
  void ResetGame();
  // True (and the cap panel opens) when a rod of that level may not rise.
  bool CheckMaxExzoToReaxtor(int uranRodLvl);
  // Shows or hides the collider's screen by its flag; an open collider's box generator takes up
  // its level and rate, and the antimatter speed follows.
  void OpenCollider();
  // Called by the reactor's unlock paths; opening the reactor needs nothing here.
  void OpenReactor() {}

  // The effect at each level: the sum over levels 1..L of the increment of each level's tier.
  template <class T>
  static void CalcValueProfit(std::vector<T>& profitArray, const std::vector<int>& blockLimit,
                              const std::vector<T>& blockProfits);

  static void ResetStatics() { instance = nullptr; }

 private:
  void ZeroLevels();
  // The rod cap of the current level and the collider's screen.
  void ApplyEffects();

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
      profitArray[j] = profitArray[j - 1] + blockProfits[t];
    } else if (static_cast<int>(j) == lim + 1) {
      if (t + 1 < blockProfits.size()) ++t;
      profitArray[j] = profitArray[j - 1] + blockProfits[t];
    }
  }
}
