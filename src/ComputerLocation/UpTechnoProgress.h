#pragma once
#include <cstdint>
#include <vector>

// The nine techno-point upgrades: levels, their increment tables and the aggregate factors that
// the formulas of the other locations read directly.
class UpTechnoProgress {
 public:
  double energy_UpTecno = 1;
  float knowledge_UpTecno = 1;
  float neitrino_UpTecno = 1;
  float antimater_UpTecno = 0;
  float autoMerge_UpTechno = 0;
  double trapCollider_UpTecno = 1;
  float chargeCollider_UpTecno = 1;
  float cardGenerationSpeed_UpTecno = 1;
  double drawingCost_UpTecno = 1;

  int32_t energy_UpTecno_Lv = -1;
  int32_t knowledge_UpTecno_Lv = -1;
  int32_t neitrino_UpTecno_Lv = -1;
  int32_t antimater_UpTecno_Lv = -1;
  int32_t autoMerge_UpTechno_Lv = 0;
  int32_t trapCollider_UpTecno_Lv = -1;
  int32_t chargeCollider_UpTecno_Lv = -1;
  int32_t cardGenerationSpeed_UpTecno_Lv = -1;
  int32_t drawingCost_UpTecno_Lv = -1;

  std::vector<float> energy_UpTecno_Icn;
  std::vector<float> knowledge_UpTecno_Icn;
  std::vector<float> neitrino_UpTecno_Icn;
  std::vector<float> antimater_UpTecno_Icn;
  std::vector<float> autoMerge_UpTechno_Icn;
  std::vector<float> trapCollider_UpTecno_Icn;
  std::vector<float> chargeCollider_UpTecno_Icn;
  std::vector<float> cardGenerationSpeed_UpTecno_Inc;
  std::vector<float> drawingCost_UpTecno_Inc;

  int32_t energy_UpTecno_MaxLv = 0;
  int32_t knowledge_UpTecno_MaxLv = 0;
  int32_t neitrino_UpTecno_MaxLv = 0;
  int32_t antimater_UpTecno_MaxLv = 0;
  int32_t autoMerge_UpTechno_MaxLv = 0;
  int32_t trapCollider_UpTecno_MaxLv = 0;
  int32_t chargeCollider_UpTecno_MaxLv = 0;
  int32_t cardGenerationSpeed_UpTecno_MaxLv = 0;
  int32_t drawingCost_UpTecno_MaxLv = 0;

  int32_t energy_UpTecno_Cost = 3;
  int32_t knowledge_UpTecno_Cost = 5;
  int32_t neitrino_UpTecno_Cost = 4;
  int32_t antimater_UpTecno_Cost = 7;
  int32_t autoMerge_UpTechno_Cost = 1;
  int32_t trapCollider_UpTecno_Cost = 2;
  int32_t chargeCollider_UpTecno_Cost = 3;
  int32_t cardGenerationSpeed_UpTecno_Cost = 4;
  int32_t drawingCost_UpTecno_Cost = 4;

  // A new game: nothing bought (auto-merge counts purchases, so it starts at 0).
  UpTechnoProgress() : UpTechnoProgress(-1, -1, -1, -1, 0, -1, -1, -1, -1) {}
  UpTechnoProgress(int32_t energyLvl, int32_t knowLvl, int32_t neitrinoLvl, int32_t antimaterLvl,
                   int32_t autoMergeLvl, int32_t trapLvl, int32_t chargeCollLvl, int32_t cardGenerSpeedLvl,
                   int32_t drawingCostLv);

  // Entries 0..level are in force; a level below 0 selects none, one past the end the whole table.
  static double CalcBonusResult_X(const std::vector<float>& table, int32_t level);
  static float CalcBonusResult_Percent(const std::vector<float>& table, int32_t level);
  static float CalcBonusResult_Sum(const std::vector<float>& table, int32_t level);
  static float CalcBonusResult_Division(const std::vector<float>& table, int32_t level);

  // The amount the next auto-merge purchase adds at this purchase count; 0 once the table is spent.
  static float AutoMergeEntry(const std::vector<float>& table, int32_t level);

  // Writes the nine levels into the save record (the hub's Save), where the record keeps them.
  void SaveProgress() const;
};
