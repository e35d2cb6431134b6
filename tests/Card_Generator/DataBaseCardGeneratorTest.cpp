/*
 * Checks the generator's constant tables for agreement with each other, without building a scene.
 * Chances, value ranges, offered kinds and points are indexed by level or kind, and a slip in one
 * table would give cards with missing or impossible values. Totals and single prices are pinned as
 * well, so an accidental edit shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Card_Generator/DataBaseCardGenerator.h"

namespace {

using G = DataBaseCardGenerator;

// Searches the level's list of kinds; the level must be a valid index, from 0 to
// maxLvl_energo_Card - 1.
bool Offered(int kind, int lvl) {
  const auto& options = G::bonusOptions[static_cast<size_t>(lvl)];
  return std::find(options.begin(), options.end(), kind) != options.end();
}

TEST(CardTables, ChanceRowsSumToAHundredSaveTwo) {
  for (int g = 0; g < G::maxGeneratorLvl; ++g) {
    const auto& row = G::probability_CardGenerations[static_cast<size_t>(g)];
    const double sum = std::accumulate(row.begin(), row.end(), 0.0);
    // Rows 23 and 25 are expected at their own sums of 99.98 and 100.2; the narrow tolerance would
    // catch a change of 0.01 in a row.
    const double expected = g == 23 ? 99.98 : g == 25 ? 100.2 : 100.0;
    EXPECT_NEAR(sum, expected, 1e-4) << "generator level " << g;
  }
  // A level-14 card first becomes possible at generator level 24.
  for (int g = 0; g < G::maxGeneratorLvl; ++g)
    EXPECT_EQ(G::probability_CardGenerations[static_cast<size_t>(g)][14] > 0, g >= 24) << g;
}

TEST(CardTables, ValueRangesExistExactlyWhereAKindIsOffered) {
  for (int kind = 0; kind < G::quaDifferentBonuses; ++kind) {
    for (int lvl = 0; lvl < G::maxLvl_energo_Card; ++lvl) {
      const auto& r = G::bonusValue[static_cast<size_t>(kind)][static_cast<size_t>(lvl)];
      // A pair of zeros stands for no range.
      const bool hasRange = r[0] != 0 || r[1] != 0;
      // This holds in both directions: an offered kind up to 25 needs a range, and a kind that is
      // not offered, or lies above 25, must have none.
      EXPECT_EQ(hasRange, kind <= 25 && Offered(kind, lvl)) << "kind " << kind << " level " << lvl;
      if (hasRange) {
        EXPECT_LE(r[0], r[1]) << "kind " << kind << " level " << lvl;
      }
    }
  }
  for (int lvl = 0; lvl < G::maxLvl_energo_Card; ++lvl) {
    const auto& options = G::bonusOptions[static_cast<size_t>(lvl)];
    EXPECT_TRUE(std::is_sorted(options.begin(), options.end())) << lvl;
    // A card cannot call for more kinds than its level offers.
    EXPECT_LE(G::bonusQuanityInCard[static_cast<size_t>(lvl)], static_cast<int>(options.size())) << lvl;
  }
  // Kinds 15 and 16 share the same ranges at all levels.
  EXPECT_EQ(G::bonusValue[15], G::bonusValue[16]);
}

TEST(CardTables, FirstCardLevelOfferingAKind) {
  struct Case {
    int kind;
    int firstLvl;
  };
  for (Case c :
       {Case{13, 11}, Case{18, 10}, Case{20, 10}, Case{17, 8}, Case{7, 6}, Case{5, 5}, Case{0, 3}, Case{2, 0}}) {
    int first = -1;
    // The loop stops at the first hit, and -1 would mean that the kind is offered nowhere.
    for (int lvl = 0; lvl < G::maxLvl_energo_Card && first < 0; ++lvl)
      if (Offered(c.kind, lvl)) first = lvl;
    EXPECT_EQ(first, c.firstLvl) << "kind " << c.kind;
  }
  EXPECT_EQ(G::bonusOptions[11].size(), 26u);
}

TEST(CardTables, PointsAndPrices) {
  // Destroy points run along the Fibonacci numbers.
  EXPECT_EQ(G::detsrtoyCardPoint[0], 1.0f);
  EXPECT_EQ(G::detsrtoyCardPoint[1], 2.0f);
  // From level 2 on, each entry is the sum of the two before it: 1 + 2 = 3, then 2 + 3 = 5.
  for (size_t l = 2; l < G::detsrtoyCardPoint.size(); ++l)
    EXPECT_EQ(G::detsrtoyCardPoint[l], G::detsrtoyCardPoint[l - 1] + G::detsrtoyCardPoint[l - 2]) << l;
  // The last entry is left out of the sum of points needed to reach the top. The total is below
  // 2^24, so a float can hold it exactly.
  const float toTop = std::accumulate(G::generator_lv_Up_Points.begin(), G::generator_lv_Up_Points.end() - 1, 0.0f);
  EXPECT_EQ(toTop, 3501860.0f);
  EXPECT_EQ(G::costToOpenCardSlot[1], 25000);
  EXPECT_EQ(G::costToOpenCardSlot[2], 500000);
  EXPECT_EQ(G::timeForGeneration.front(), 30);
  EXPECT_EQ(G::timeForGeneration.back(), 4220);
  EXPECT_EQ(G::costUpgradeCard_OneLvl[13], 149);
}

}  // namespace
