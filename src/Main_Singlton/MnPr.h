#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Math-Text-UI/LargeNum.h"

// The player's main resource state and the game's heartbeat: a loop on real time that fires once a
// second, pays antimatter and knowledge, counts the time in game, runs the local-save countdown and
// raises the per-second event on which every atom's energy income hangs.
class MnPr : public Engine::Component {
 public:
  enum class SceinistStatus : int32_t {
    Schoolboy, Student, Bachelor, Specialist, GrandStudent, Head_Laboratory, FullDoctor, AssociateProfessor,
    Rector, FullProfessor, Academician, ProfessorAcademy,
    Archimedes, Copernicus, Galileo, Kepler, Newton, Lomonosov, Lavoisier, Faraday, Darwin, Mendeleev, Maxwell,
    Pasteur, Tesla, Curie, Planck, Rutherford, Einstein, Bohr, Noether, Schrodinger, Heisenberg, Fermi, Dirac,
    Pauli, Landau, Feynman, Kurchatov, Sakharov, Turing, Hawking, Higgs
  };
  static constexpr int statusCount = 43;

  static inline int cyrcleNum = 0;
  static inline int timeForCircle = 0;

  int maxAtomsLVL = 0;
  int maxAtomsLVL_Now = 0;
  LargeNum enegry_scoreAll{0.0f, 0};
  LargeNum enegry_scoreNow{0.0f, 0};
  float antimatterScore = 0;
  float prestigeScore = 0;
  float neitrinoBonus_Research = 0;
  float totalNeitrinoBonus = 0;
  int atomLvlNow = 0;
  LargeNum moneySpeed{0.0f, 0};
  double moneySpeed_SlotBonus = 0;
  float bustForAntimaterUps = 0;
  float bustForRewardUps = 0;
  float antimatterSpeed = 0;
  float antimatterSpeed_Research = 0;
  float antimatterOffline = 0;
  float antimatterForMerge = 0;
  SceinistStatus scienistStatusNow = SceinistStatus::Schoolboy;
  // Base antimatter per second by rank (45 entries); empty until the first StartBlock.
  std::vector<float> antimaterProfitArray;
  float timeToCreate = 0;
  int chanceTwoCreate = 0;
  int chanceCreatLvlPlusAtom = 0;
  int offlineTime = 0;
  float chanceMergeLvlPlus = 0;
  int prestigeIncrease = 0;
  int weightprestigeIncrease = 0;
  int energyProfit_rwrdBonus = 0;
  int antimaterProfit_rwrdBonus = 0;
  int creationTime_rwrdBonus = 0;
  int tapsAll = 0;
  int tapsAll_Achive = 0;
  int autoMerging = 0;
  int allAtomsCreated_Achive = 0;
  int timeInGame_Achive = 0;
  float prestigeScore_Achive = 0;
  float antimatterScore_Achive = 0;
  int caugthPParticlesAll = 0;
  int resetGameAll = 0;
  double rodsBonus = 0;
  double rodsBonus_Research = 0;
  float knowledge = 0;
  float knowledgeAchive = 0;
  float studySpeed_Research = 0;
  float knowledgeSpeed = 0;
  float knowledgeOffline = 0;
  int bonus_Legendary_Sciens = 0;
  int bonus_Legendary_Reactor = 0;

 private:
  float saveTimer = 0;

 public:
  double colliderMultiplier = 0;
  double bonus_Legendary_Collider = 0;
  int quant = 0;
  int quantAchive = 0;
  int online_BonusPoints = 0;

  static constexpr float savePeriod = 30;
  // Seconds in game after which the review prompt is offered once.
  static constexpr int reviewAfterSeconds = 1800;

  // New-game values (without a saved game) and every value derived from the shop levels.
  void StartBlock();
  // Energy per second := the sum of the field's atom profits, and its HUD text.
  void ChangeMoneySpeed();
  // A new run after prestige: the run's energy and highest level, and the creation values.
  void Restart_Prestige();
  // The one-second heartbeat on real time (t is always 1).
  Engine::Routine AntimaterMinimg(float t);

  float SaveTimer() const { return saveTimer; }
  int ScientistRank() const { return static_cast<int>(scienistStatusNow); }

  static void ResetStatics();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ApplyNewGameValues();
  void RecalcCreationValues();
  void RecalcOfflineTime();
  void TickOnce(float t);
};
