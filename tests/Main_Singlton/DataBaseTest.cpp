/*
 * Checks the tables that DataBase offers by level, circle and menu number, in a scene that holds
 * nothing else. The profit table is empty until StartBlock fills it, whereas prices, pictures and
 * colours are read without that call. Prices, the instance and the main-scene flag are static and
 * outlive a scene, so the fixture resets them after each test. The last test covers enumeration
 * values and which platform object becomes the instance.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Scene.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/Enums.h"
#include "Main_Singlton/GamePlatform.h"

namespace {

struct DataBaseFixture : ::testing::Test {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>(clock);
  DataBase* db = scene->CreateObject("DataBase")->AddComponent<DataBase>();
  ~DataBaseFixture() override {
    // The scene is destroyed before the statics are reset, so no component is left alive to see
    // them cleared.
    scene.reset();
    DataBase::ResetStatics();
    GamePlatform::ResetStatics();
  }
};

TEST_F(DataBaseFixture, ProfitTableIsPowersOfTwoPointOneFive) {
  EXPECT_TRUE(db->atomsProfitArray.empty());
  // The last level is the table size minus one: -1 while empty, 2359 once the 20 circles of 118
  // levels are filled.
  EXPECT_EQ(db->LastLevel(), -1);
  db->StartBlock();
  ASSERT_EQ(db->atomsProfitArray.size(), 2360u);
  EXPECT_EQ(db->LastLevel(), 2359);
  EXPECT_EQ(DataBase::instanse, db);
  EXPECT_TRUE(DataBase::mainscene);

  const auto& t = db->atomsProfitArray;
  EXPECT_EQ(t[0].vaL, 1.0f);
  EXPECT_EQ(t[0].poW, 0);
  EXPECT_EQ(t[1].vaL, 2.15f);
  EXPECT_EQ(t[1].poW, 0);
  EXPECT_EQ(t[2].vaL, 2.15f * 2.15f);
  EXPECT_EQ(t[2].poW, 0);
  // Far beyond double range: about 1.7e784.
  EXPECT_EQ(t[2359].poW, 784);
  // 2359 x log10(2.15) is about 784.22, which leaves a mantissa near 1.7. The margin allows for
  // rounding that builds up over 2359 products.
  EXPECT_NEAR(t[2359].vaL, 1.7f, 0.1f);
  // Each entry is the previous one times 2.15 in big-number arithmetic.
  for (size_t i = 1; i < t.size(); ++i) {
    const LargeNum next = t[i - 1] * 2.15;
    // Asserted, so the loop stops at the first wrong entry instead of reporting the ones derived
    // from it.
    ASSERT_EQ(t[i].vaL, next.vaL) << i;
    ASSERT_EQ(t[i].poW, next.poW) << i;
  }
  // A level outside the table gives zero on both sides; 2360 is one past the last.
  EXPECT_EQ(db->BaseProfit(-1).vaL, 0.0f);
  EXPECT_EQ(db->BaseProfit(2360).vaL, 0.0f);
  EXPECT_EQ(db->BaseProfit(1).vaL, 2.15f);
}

TEST_F(DataBaseFixture, LocationPricesByMenuNumber) {
  const std::tuple<int, double, int> rows[] = {
      {0, 5e7, 100}, {1, 0, 150}, {2, 1e15, 200}, {3, 7.5e20, 350}, {4, 0, 100}};
  for (const auto& [menu, energy, quants] : rows) {
    EXPECT_EQ(DataBase::LocAccess_Cost_En[static_cast<size_t>(menu)], energy) << menu;
    EXPECT_EQ(DataBase::LocAccess_Cost_Qu[static_cast<size_t>(menu)], quants) << menu;
  }
  // Changes a shared price on purpose, to show that ResetStatics restores the original.
  DataBase::LocAccess_Cost_En[0] = 1;
  DataBase::ResetStatics();
  EXPECT_EQ(DataBase::LocAccess_Cost_En[0], 5e7);
  EXPECT_FALSE(DataBase::mainscene);
  EXPECT_EQ(DataBase::instanse, nullptr);
}

TEST_F(DataBaseFixture, PicturesAndColoursCoverEveryCircleAndLevel) {
  ASSERT_EQ(db->atomsColorSprt.size(), 20u);
  EXPECT_EQ(db->atomsColorSprt[0], "atom_cycle_00");
  EXPECT_EQ(db->atomsColorSprt[19], "atom_cycle_19");
  EXPECT_EQ(db->atomsSprt.size(), 118u);
  EXPECT_EQ(std::set<std::string>(db->atomsColorSprt.begin(), db->atomsColorSprt.end()).size(), 20u);

  std::set<std::tuple<float, float, float>> discs;
  // A tuple has the ordering a set needs. Alpha is left out, so two discs that differ only in
  // alpha would count as one.
  for (const Engine::Color& c : DataBase::cycleColors) discs.insert({c.r, c.g, c.b});
  EXPECT_EQ(discs.size(), 20u);

  ASSERT_EQ(db->colors_Atomas.size(), 2360u);
  // The symbol reads on its circle's disc: clearly lighter or darker.
  auto luminance = [](Engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  for (int level = 0; level < 2360; ++level) {
    const float ink = luminance(db->colors_Atomas[static_cast<size_t>(level)]);
    // Level 117 is the last on circle 0 and level 118 the first on circle 1.
    const float disc = luminance(DataBase::cycleColors[static_cast<size_t>(level / 118)]);
    ASSERT_GT(std::abs(ink - disc), 0.25f) << level;
    ASSERT_EQ(db->colors_Atomas[static_cast<size_t>(level)].a, 1.0f);
  }
  // Hydrogen (s block) and helium's neighbour boron (p block) are told apart.
  EXPECT_NE(db->colors_Atomas[0], db->colors_Atomas[4]);
}

TEST_F(DataBaseFixture, EnumerationsAndPlatform) {
  // Pins the underlying numbers: an enumerator inserted ahead of one of these would shift it and
  // fail here.
  EXPECT_EQ(static_cast<int>(Enums::Locations::energoCard), 4);
  EXPECT_EQ(static_cast<int>(Enums::GamePlatform::rustore), 2);
  EXPECT_EQ(static_cast<int>(Enums::BonusStatus::end), 2);
  auto* first = scene->CreateObject("Platform")->AddComponent<GamePlatform>();
  auto* second = scene->CreateObject("Platform2")->AddComponent<GamePlatform>();
  first->StartBlock();
  second->StartBlock();
  // The first object started stays the instance; starting a second does not replace it.
  EXPECT_EQ(GamePlatform::instance, first);
  EXPECT_EQ(first->platform, Enums::GamePlatform::googlePlay);
}

}  // namespace
