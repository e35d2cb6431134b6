/*
 * Checks how upgrade levels turn into bonus values, without a scene. An UpTechnoProgress is built
 * from nine levels and works out its bonuses from its tables, where level -1 means no purchase and
 * level n takes in entries 0 to n. Auto-merge is the exception: its level picks a single entry,
 * the next grant. The last test calls the static rules directly on small tables to fix what they
 * do at and beyond the ends.
 */
#include "ComputerLocation/UpTechnoProgress.h"

#include <gtest/gtest.h>

TEST(UpTechnoProgress, NewGameIsNeutral) {
  UpTechnoProgress up;
  EXPECT_EQ(up.energy_UpTecno, 1.0);
  EXPECT_EQ(up.knowledge_UpTecno, 1.0f);
  EXPECT_EQ(up.neitrino_UpTecno, 1.0f);
  EXPECT_EQ(up.antimater_UpTecno, 0.0f);
  EXPECT_EQ(up.trapCollider_UpTecno, 1.0);
  EXPECT_EQ(up.chargeCollider_UpTecno, 1.0f);
  EXPECT_EQ(up.cardGenerationSpeed_UpTecno, 1.0f);
  EXPECT_EQ(up.drawingCost_UpTecno, 1.0);
  // Not a bonus in force but the grant that the first purchase will pay out.
  EXPECT_EQ(up.autoMerge_UpTechno, 300.0f);
}

TEST(UpTechnoProgress, TablesAndCaps) {
  UpTechnoProgress up;
  // Refers to the table inside up instead of copying it, so up must outlive the rows.
  struct Row { const std::vector<float>& table; int cap; size_t length; float last; };
  const Row rows[] = {
      {up.energy_UpTecno_Icn, up.energy_UpTecno_MaxLv, 60, 35},
      {up.knowledge_UpTecno_Icn, up.knowledge_UpTecno_MaxLv, 45, 900},
      {up.neitrino_UpTecno_Icn, up.neitrino_UpTecno_MaxLv, 60, 700},
      {up.antimater_UpTecno_Icn, up.antimater_UpTecno_MaxLv, 30, 5},
      {up.autoMerge_UpTechno_Icn, up.autoMerge_UpTechno_MaxLv, 26, 800},
      {up.trapCollider_UpTecno_Icn, up.trapCollider_UpTecno_MaxLv, 30, 19},
      {up.chargeCollider_UpTecno_Icn, up.chargeCollider_UpTecno_MaxLv, 100, 100000},
      {up.cardGenerationSpeed_UpTecno_Inc, up.cardGenerationSpeed_UpTecno_MaxLv, 39, 1000},
      {up.drawingCost_UpTecno_Inc, up.drawingCost_UpTecno_MaxLv, 50, 2},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.table.size(), r.length);
    // The cap is the last valid index, for example 59 for 60 entries.
    EXPECT_EQ(r.cap, static_cast<int>(r.length) - 1);
    EXPECT_EQ(r.table.back(), r.last);
  }
}

TEST(UpTechnoProgress, FirstEntryAndWorkedValues) {
  UpTechnoProgress zero(0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(zero.energy_UpTecno, 3.0);
  EXPECT_EQ(zero.knowledge_UpTecno, 1.25f);
  EXPECT_EQ(zero.neitrino_UpTecno, 1.3f);
  EXPECT_EQ(zero.antimater_UpTecno, 5.0f);
  EXPECT_EQ(zero.trapCollider_UpTecno, 2.0);
  EXPECT_EQ(zero.chargeCollider_UpTecno, 2.0f);
  EXPECT_EQ(zero.cardGenerationSpeed_UpTecno, 1.5f);
  EXPECT_EQ(zero.drawingCost_UpTecno, 2.0);

  // The arguments run energy, knowledge, neutrino, antimatter, auto-merge, trap, charge,
  // generation speed, drawing cost. Level 2 gives 3 × 4 × 5 = 60, level 1 gives 1 + 0.25 + 0.30 =
  // 1.55, level 3 gives four entries of 5, and level 9 gives ten halvings, 2^10 = 1024. Auto-merge
  // at 1 reads entry 1 alone, 320.
  UpTechnoProgress some(2, 1, -1, 3, 1, -1, -1, -1, 9);
  EXPECT_EQ(some.energy_UpTecno, 60.0);
  EXPECT_EQ(some.knowledge_UpTecno, 1.55f);
  EXPECT_EQ(some.antimater_UpTecno, 20.0f);
  EXPECT_EQ(some.drawingCost_UpTecno, 1024.0);
  EXPECT_EQ(some.autoMerge_UpTechno, 320.0f);
}

TEST(UpTechnoProgress, CapValuesInSinglePrecision) {
  UpTechnoProgress up;
  // One below MaxLv is the highest level the shop reaches for these rows, as its cap counts
  // purchases from level -1.
  UpTechnoProgress cap(up.energy_UpTecno_MaxLv - 1, up.knowledge_UpTecno_MaxLv - 1, up.neitrino_UpTecno_MaxLv - 1,
                       up.antimater_UpTecno_MaxLv - 1, 0, up.trapCollider_UpTecno_MaxLv - 1,
                       up.chargeCollider_UpTecno_MaxLv - 1, up.cardGenerationSpeed_UpTecno_MaxLv - 1,
                       up.drawingCost_UpTecno_MaxLv - 1);
  // A product this large is beyond a float's range, and it is compared as a ratio because the
  // expected figure has four digits.
  EXPECT_NEAR(cap.energy_UpTecno / 6.313e77, 1.0, 1e-3);
  EXPECT_EQ(cap.knowledge_UpTecno, 182.25f);
  EXPECT_EQ(cap.neitrino_UpTecno, 168.8f);
  EXPECT_EQ(cap.antimater_UpTecno, 145.0f);
  EXPECT_NEAR(cap.trapCollider_UpTecno / 2.639e26, 1.0, 1e-3);
  EXPECT_EQ(cap.chargeCollider_UpTecno, 26278.0f);
  EXPECT_EQ(cap.cardGenerationSpeed_UpTecno, 129.2f);
  // 2^49, from 49 purchases that each double the divisor; a double holds it exactly.
  EXPECT_EQ(cap.drawingCost_UpTecno, 562949953421312.0);
}

TEST(UpTechnoProgress, RulesNeverReadOutsideTheTable) {
  const std::vector<float> t = {2, 3, 4};
  const std::vector<float> empty;
  for (int level : {-1, -2, -100}) {
    EXPECT_EQ(UpTechnoProgress::CalcBonusResult_X(t, level), 1.0);
    EXPECT_EQ(UpTechnoProgress::CalcBonusResult_Percent(t, level), 1.0f);
    EXPECT_EQ(UpTechnoProgress::CalcBonusResult_Sum(t, level), 0.0f);
    EXPECT_EQ(UpTechnoProgress::CalcBonusResult_Division(t, level), 1.0f);
  }
  // Level 2 is the last entry, and higher levels give the same result. X multiplies, 2 × 3 × 4 =
  // 24; Percent gives 1 + 9 / 100; Sum gives 9; Division adds the entries to 1, giving 10.
  for (int level : {2, 3, 1000}) {
    EXPECT_EQ(UpTechnoProgress::CalcBonusResult_X(t, level), 24.0);
    EXPECT_EQ(UpTechnoProgress::CalcBonusResult_Percent(t, level), 1.09f);
    EXPECT_EQ(UpTechnoProgress::CalcBonusResult_Sum(t, level), 9.0f);
    EXPECT_EQ(UpTechnoProgress::CalcBonusResult_Division(t, level), 10.0f);
  }
  // With no entries the result is the neutral value, the same as for a negative level.
  EXPECT_EQ(UpTechnoProgress::CalcBonusResult_X(empty, 5), 1.0);
  EXPECT_EQ(UpTechnoProgress::CalcBonusResult_Sum(empty, 5), 0.0f);
  // Past the 26th auto-merge purchase nothing more is granted.
  UpTechnoProgress spent(-1, -1, -1, -1, 26, -1, -1, -1, -1);
  EXPECT_EQ(spent.autoMerge_UpTechno, 0.0f);
}
