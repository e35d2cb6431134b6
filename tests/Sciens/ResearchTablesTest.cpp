// The research price and effect tables against the values worked out by hand from the first
// prices, factors, jumps and increments, in single precision.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Main_Singlton/HubScene.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

// value written with as many significant digits as the expected text has (7 unless shorter).
std::string Digits(double value, int significant) {
  // %g drops trailing zeros and turns to exponent form once the decimal exponent reaches the
  // number of digits asked for. With 7 digits 2163930 stays plain while 11412840 becomes
  // 1.141284e+07, so the expected texts have to be written in the same way.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*g", significant, value);
  return buf;
}

struct TieredCase {
  int id;
  // A pointer to member names the price array without needing a scene, so the rows can be listed
  // first and applied to the live tables later with r.*c.cost.
  const std::vector<float> DataBaseResearh::*cost;
  int levels;
  // Prices count from index 0, so the tier's limit is also the index of the next tier's first
  // price: after 25 levels, cost[25] buys level 26.
  int tier2;  // index of the first price of tier 2 (the first tier's limit)
  const char* level2;
  const char* tier2First;
  const char* last;
  // The effect as text (float branches) or as the integer value.
  const char* endTier1;
  const char* tier2Effect;
  const char* lastEffect;
};

// Effect arrays hold either float or int. The constexpr branch prints floats at 7 digits and
// integers in full, so a long integer is never rounded before it is compared.
template <class T>
std::string EffectText(const std::vector<T>& v, size_t i) {
  if constexpr (std::is_floating_point_v<T>)
    return Digits(v[i], 7);
  else
    return std::to_string(v[i]);
}

// The arrays differ in element type, so one pointer-to-member type can't cover them and a switch
// with a generic lambda picks the array instead. Nothing here checks the indexes; the caller
// checks the length first. An id without a case gives an empty list, which can't equal the three
// expected texts.
std::vector<std::string> Effects(const DataBaseResearh& r, int id, size_t a, size_t b, size_t c) {
  const auto pick = [&](const auto& v) {
    return std::vector<std::string>{EffectText(v, a), EffectText(v, b), EffectText(v, c)};
  };
  switch (id) {
    case 0: return pick(r.antimaterMining_Inc_Arr);
    case 1: return pick(r.antimaterOffline_Inc_Arr);
    case 3: return pick(r.moreKnowledge_Inc_Arr);
    case 4: return pick(r.offlineKnowledge_Inc_Arr);
    case 6: return pick(r.reactor_Inc_Arr);
    case 7: return pick(r.neitrino_Inc_Arr);
    case 8: return pick(r.studySpeed_Inc_Arr);
    case 10: return pick(r.antimaterCollider_Inc_Arr);
    case 11: return pick(r.particleQuaColl_Inc_Arr);
    case 17: return pick(r.compLine_Profit_Inc_Arr);
    case 18: return pick(r.compLine_Prestige_Inc_Arr);
    case 19: return pick(r.compLine_Offline_Inc_Arr);
    case 20: return pick(r.disc_StartGeneratorCard_Inc_Arr);
    default: return {};
  }
}

// Needs the same ids as Effects. An id left out here gives 0, which never equals levels + 1, so
// the test stops before Effects indexes anything.
size_t EffectLength(const DataBaseResearh& r, int id) {
  switch (id) {
    case 0: return r.antimaterMining_Inc_Arr.size();
    case 1: return r.antimaterOffline_Inc_Arr.size();
    case 3: return r.moreKnowledge_Inc_Arr.size();
    case 4: return r.offlineKnowledge_Inc_Arr.size();
    case 6: return r.reactor_Inc_Arr.size();
    case 7: return r.neitrino_Inc_Arr.size();
    case 8: return r.studySpeed_Inc_Arr.size();
    case 10: return r.antimaterCollider_Inc_Arr.size();
    case 11: return r.particleQuaColl_Inc_Arr.size();
    case 17: return r.compLine_Profit_Inc_Arr.size();
    case 18: return r.compLine_Prestige_Inc_Arr.size();
    case 19: return r.compLine_Offline_Inc_Arr.size();
    case 20: return r.disc_StartGeneratorCard_Inc_Arr.size();
    default: return 0;
  }
}

TEST(ResearchTables, TieredPricesAndEffectsMatchTheHandWorkedValues) {
  using R = DataBaseResearh;
  // Branch 0 as an example: 2490 x 1.07 gives 2664.3 for level 2, and 25 steps of 0.02 give
  // 0.5000001 at the end of tier 1. The next level adds 0.05 and makes 0.5500001.
  const TieredCase cases[] = {
      {0, &R::antimaterMinnig_Cost_Arr, 200, 25, "2664.3", "37890.62", "5.619142e+16", "0.5000001", "0.5500001", "38.99998"},
      {1, &R::antimaterOfline_Cost_Arr, 175, 25, "411.95", "7323.239", "3.061452e+14", "0.25", "0.28", "21.50001"},
      {3, &R::moreKnowledge_Cost_Arr, 61, 15, "14000", "244355.6", "2.221268e+12", "15", "17", "219"},
      {4, &R::offlineKnowledge_Cost_Arr, 175, 25, "743.65", "13219.87", "1.506056e+15", "0.5000001", "0.5500001", "20"},
      {6, &R::reactor_Cost_Arr, 200, 25, "802500.1", "1.141284e+07", "3.421557e+19", "625", "700", "237500"},
      {7, &R::neitrino_Cost_Arr, 200, 25, "1362.5", "37083.22", "5.992185e+17", "250", "275", "16125"},
      {8, &R::studySpeed_Cost_Arr, 42, 14, "420", "5318.008", "1.624031e+07", "14", "16", "98"},
      {10, &R::antimaterCollider_Cost_Arr, 80, 20, "1872500", "1.898679e+07", "1.334691e+16", "20", "22", "290"},
      {11, &R::particleQuaColl_Cost_Arr, 80, 20, "1693760", "1.776149e+07", "1.106409e+16", "20", "22", "290"},
      {17, &R::compLine_Profit_Cost_Arr, 200, 25, "105300", "2163930", "9.586261e+18", "125", "132.5", "3100"},
      {18, &R::compLine_Prestige_Cost_Arr, 200, 25, "90950.01", "1509031", "3.018691e+19", "50", "54", "2900"},
      {19, &R::compLine_Offline_Cost_Arr, 43, 14, "81540", "1026658", "3.043758e+11", "0.14", "0.16", "1"},
      {20, &R::disc_StartGeneratorCard_Cost_Arr, 200, 25, "1337500", "2.377675e+07", "2.153625e+20", "1", "1.08", "254.9998"},
  };
  HubScene s;
  const DataBaseResearh& r = *s.research;
  for (const TieredCase& c : cases) {
    SCOPED_TRACE("branch " + std::to_string(c.id));
    const std::vector<float>& cost = r.*c.cost;
    // Both lengths are asserted, not just expected, because the lines below index up to the last
    // element. A wrong length ends the whole test, so the rows after it aren't checked.
    ASSERT_EQ(cost.size(), static_cast<size_t>(c.levels));
    // One entry more than the prices: effects are indexed by the level reached, with level 0
    // included, while the last level has no further price.
    ASSERT_EQ(EffectLength(r, c.id), static_cast<size_t>(c.levels) + 1);
    EXPECT_EQ(Digits(cost[1], 7), c.level2);
    EXPECT_EQ(Digits(cost[static_cast<size_t>(c.tier2)], 7), c.tier2First);
    EXPECT_EQ(Digits(cost.back(), 7), c.last);
    const size_t t = static_cast<size_t>(c.tier2);
    EXPECT_EQ(Effects(r, c.id, t, t + 1, static_cast<size_t>(c.levels)),
              (std::vector<std::string>{c.endTier1, c.tier2Effect, c.lastEffect}));
  }
  // Branch 0's tier jump: level 26 costs three times level 25, and the factor runs on after it.
  EXPECT_EQ(r.antimaterMinnig_Cost_Arr[25], r.antimaterMinnig_Cost_Arr[24] * 3.0f);
  // Exact equality holds only if each price is the previous float times the factor. Working from
  // the first price with a power could round differently in the last place.
  EXPECT_EQ(r.antimaterMinnig_Cost_Arr[26], r.antimaterMinnig_Cost_Arr[25] * 1.08f);
  EXPECT_EQ(Digits(r.antimaterMinnig_Cost_Arr[24], 7), "12630.21");
  EXPECT_EQ(r.antimaterMinnig_Cost_Arr[0], 2490.0f);
  // Summed step by step in single precision, 25 x 0.01 ends one unit in the last place above
  // 0.25 and 25 x 0.02 one above 0.5.
  EXPECT_EQ(Digits(r.antimaterOffline_Inc_Arr[25], 9), "0.25000003");
  // Nine significant digits tell any two floats apart. At the usual seven, 0.25000003 would print
  // as 0.25 and the rounding step would not show.
  EXPECT_EQ(Digits(r.antimaterOffline_Inc_Arr[26], 9), "0.280000031");
  EXPECT_EQ(Digits(r.antimaterMining_Inc_Arr[25], 9), "0.50000006");
}

TEST(ResearchTables, SingleBranchesKeepTheirArraysAndGeometricPrices) {
  HubScene s;
  const DataBaseResearh& r = *s.research;
  struct Geometric {
    const char* what;
    // A reference into the scene's tables, so the rows must not outlive s.
    const std::vector<float>& cost;
    float first;
    const char* second;
    size_t far;
    const char* farValue;
  };
  const Geometric geometric[] = {{"auto-merge", r.autoMerges_Cost_Arr, 1990, "2736.25", 99, "9.79085e+16"},
                                 {"fragments", r.more_fragments_Cost_Arr, 15000, "17700", 98, "1.6616e+11"},
                                 {"drawings", r.more_Drawing_Cost_Arr, 115000, "138000", 98, "6.61396e+12"}};
  for (const Geometric& g : geometric) {
    SCOPED_TRACE(g.what);
    ASSERT_EQ(g.cost.size(), 100u);
    EXPECT_EQ(g.cost[0], g.first);
    EXPECT_EQ(Digits(g.cost[1], 7), g.second);
    const std::string far = g.farValue;
    // Counting the characters before the exponent and taking off the point gives the precision:
    // 9.79085e+16 has 7, so 6 digits are compared. The expected text therefore needs both a point
    // and an exponent.
    const int digits = static_cast<int>(far.find('e'));  // one digit before the point, the point
    EXPECT_EQ(Digits(g.cost[g.far], digits - 1), far);
  }
  // A single number in spite of its name, unlike the per-level arrays around it.
  EXPECT_EQ(r.autoMerges_Inc_Arr, 100);
  EXPECT_EQ(r.slotUp_Cost_Arr.size(), 9u);
  EXPECT_EQ(r.slotUp_Cost_Arr.back(), 24000000.0f);
  EXPECT_EQ(r.carriage_Cost_Arr, (std::vector<float>{2e6f, 3e7f, 4e7f, 6e7f, 8e7f}));
  EXPECT_EQ(r.fourthMedal_Cost_Arr.back(), 1.1e10f);
  EXPECT_EQ(r.thirdMedal_Cost_Arr[2], 2.25e9f);
  // Seven equal entries of 10, one gain per level and not a running sum like the tiered effects.
  EXPECT_EQ(r.firstMedal_Inc_Arr, std::vector<int>(7, 10));
  ASSERT_EQ(r.reactorEcxo_Cost_Arr.size(), 12u);
  EXPECT_EQ(r.reactorEcxo_Cost_Arr.back(), 10000000.0f);
  // 37 is the starting cap of 4 plus eleven steps of 3.
  EXPECT_EQ(r.reactorEcxo_Inc_Arr.back(), 37);
  EXPECT_FLOAT_EQ(r.more_fragments_Inc, 0.075f);
  EXPECT_EQ(r.more_Drawing_Inc, 1);
  EXPECT_EQ(r.reactorEcxo_ChangeToOneLvl, 3);
}

TEST(ResearchTables, EveryStartBuildsFreshTablesAndNumbersTheBranches) {
  HubScene s;
  DataBaseResearh& r = *s.research;
  // One price is spoiled and one effect added, so a second start that kept or extended the old
  // arrays would show up as a negative price or a length other than 201.
  r.antimaterMinnig_Cost_Arr[3] = -1;
  r.antimaterMining_Inc_Arr.push_back(99);
  r.StartBlock();
  EXPECT_EQ(Digits(r.antimaterMinnig_Cost_Arr[1], 7), "2664.3");
  EXPECT_GT(r.antimaterMinnig_Cost_Arr[3], 0.0f);
  EXPECT_EQ(r.antimaterMining_Inc_Arr.size(), 201u);
  // Listed in the expected numbering, so ids[i] == i proves the ids are distinct and without gaps.
  // These numbers are the ids used in the tiered rows, for example 20 for
  // branch_disc_StartGeneratorCard. A new branch must be added here as well, since the loop reads
  // up to branchCount.
  const int ids[] = {r.branch_AM,         r.branch_AO,           r.branch_AMer,
                     r.branch_MKn,        r.branch_OKn,          r.branch_SUp,
                     r.branch_Rctr,       r.branch_Ntr,          r.branch_SSp,
                     r.branch_Crg,        r.branch_AntColl,      r.branch_PrtColl,
                     r.branch_FirstMedal, r.branch_secondMedal,  r.branch_thirdMedal,
                     r.branch_fourthMedal, r.branch_RctrEcxo,    r.branch_CmpLnPrft,
                     r.branch_CmpLnPrest, r.branch_CmpLnOffline, r.branch_disc_StartGeneratorCard,
                     r.branch_more_fragments, r.branch_more_Drawing};
  for (int i = 0; i < DataBaseResearh::branchCount; ++i) EXPECT_EQ(ids[i], i);
}

}  // namespace
