#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

// The ticket counters of the earlier leaderboard competition: shown by the rank lookup and
// refunded by LeaderBoardPanelOver. Not saved, so they are 0 in every run.
class LeaderBoardData : public Engine::Component {
 public:
  // The player's ticket count, shown by the rank query.
  static inline int64_t Bilets = 0;
  static inline int64_t bilets_readyForTransfer = 0;
  static inline int64_t bilets_readyForTransfer_SumNow = 0;
  static inline int64_t howQuanityBy = 1;
  // Tickets bought with each resource.
  static inline int64_t biletForAntimater = 0;
  static inline int64_t biletForNeitrino = 0;
  static inline int64_t biletForKnowledge = 0;
  static inline int64_t biletForQuants = 0;
  static inline int merge_For_Billet_Now = 0;
  static inline int ai_Billet_Now = 0;

  static constexpr int mergesPerStep = 100;
  static constexpr int aiPerStep = 10;

  // One merge and one neuron: the counters step round 0 to 99 and 0 to 9.
  void BilletForMerge();
  void BilletForAI();

  static void ResetStatics();

 protected:
  void Awake() override;

 private:
  // The competition's own weights, logged.
  int AtomCircleBilets();
  int ReactorCircleBilets();
  int DataCentrBilets();
  int LegendScienseBillet();
  int StarInAchiveBillet();
  int ResearchBillet();
};
