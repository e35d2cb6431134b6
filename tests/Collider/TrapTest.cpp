/*
 * Checks a trap's state rules: what Start does with loaded values, how the profit setter caps at
 * the volume, and what a reset, a volume raise and a splash leave behind. The volume comes from
 * the trap's level times the technology factor, and the full flag, bar and images follow from
 * profit against that volume. Tests write fields directly and then call Start, the setter or an
 * AllTraps method to bring the rest in line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ColliderScene.h"
#include "Engine/UI/Image.h"

namespace {

TEST(Trap, StartStepRepairsWhatASaveCanHold) {
  ColliderScene s;
  // The factor doubles each volume: 30 becomes 60 at level 0, and 240 becomes 480 at level 3.
  s.comp->upPrgs.trapCollider_UpTecno = 2.0;
  struct Case {
    bool open;
    int level;
    double savedProfit;
    int level_after;
    double profit;
    double volume;
    bool full;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& k : std::vector<Case>{
           {true, 0, 0, 0, 1, 60, false},           // an open trap never starts empty
           {true, 3, 100, 3, 100, 480, false},
           {true, 0, 60, 0, 60, 60, true},          // exactly at its volume: full
           {true, 0, 5000, 0, 60, 60, true},        // more than fits: held at the volume
           {true, 0, nan, 0, 1, 60, false},         // unreadable profit counts as none
           {true, 0, -7, 0, 1, 60, false},
           {true, 40, 10, 27, 10, 8192000000.0, false},  // level beyond the table: the last
           {true, -2, 10, 0, 10, 60, false},
           {false, 5, 42, 0, 0, 60, false},         // a closed trap is emptied to level 0
       }) {
    Trap& t = s.trap(3);
    t.workedTrap = k.open;
    t.levelVolume = k.level;
    t.profit = k.savedProfit;
    // The flag starts as the opposite of the expected value, so Start has to set it in every row.
    t.filledVolume = !k.full;
    t.Start();
    SCOPED_TRACE(testing::Message() << k.open << " " << k.level << " " << k.savedProfit);
    EXPECT_EQ(t.levelVolume, k.level_after);
    EXPECT_EQ(t.profit, k.profit);
    EXPECT_EQ(t.volumeTrap, k.volume);
    EXPECT_EQ(t.filledVolume, k.full);
    EXPECT_EQ(t.trapIsFull->activeSelf(), k.full);
    EXPECT_EQ(t.workedTrapImg->activeSelf(), k.open);
    EXPECT_EQ(t.splash->activeSelf(), !k.open);
    EXPECT_EQ(t.profitTxt->enabled(), k.open);
  }
}

TEST(Trap, LastLevelTakesItsColourAndAResetGivesTheStandardOneBack) {
  ColliderScene s;
  Trap& t = s.OpenTrap(2, 27, 5);
  EXPECT_EQ(t.trapMainImg->color, t.maxLvlClr);
  s.w.allTraps->ResetGame();
  EXPECT_EQ(t.trapMainImg->color, t.standartClr);
  // One level below the last still has the standard colour; only level 27 changes it.
  Trap& lower = s.OpenTrap(4, 26, 5);
  EXPECT_EQ(lower.trapMainImg->color, lower.standartClr);
}

TEST(Trap, ProfitSetterHoldsTheTrapAtItsVolume) {
  ColliderScene s;
  struct Case {
    double before;
    double value;
    double profit;
    bool full;
    double fitted;
    float bar;
  };
  // The fitted amount is recorded only when the trap fills: going from 29 to 34 stores 30, so 30 -
  // 29 = 1 fitted. Reaching exactly 30 also counts as full. Otherwise the field keeps the 0 set
  // before the call. The bar is profit / volume, so 1.5 / 30 gives 0.05.
  for (const Case& k : std::vector<Case>{{29, 34, 30, true, 1, 1.0f},
                                         {29, 30, 30, true, 1, 1.0f},
                                         {10, 25, 25, false, 0, 25.0f / 30.0f},
                                         {1, 1.5, 1.5, false, 0, 0.05f}}) {
    Trap& t = s.OpenTrap(5, 0, k.before);
    t.oneAtomIncreaseIfFilling = 0;
    t.Profit(k.value);
    SCOPED_TRACE(testing::Message() << k.before << " -> " << k.value);
    EXPECT_EQ(t.Profit(), k.profit);
    EXPECT_EQ(t.filledVolume, k.full);
    EXPECT_EQ(t.oneAtomIncreaseIfFilling, k.fitted);
    EXPECT_EQ(t.trapIsFull->activeSelf(), k.full);
    EXPECT_FLOAT_EQ(t.trapBar->fillAmount(), k.bar);
  }
}

TEST(Trap, ResetOpensOnlyTheNewGameTrap) {
  ColliderScene s;
  s.comp->upPrgs.trapCollider_UpTecno = 1.5;
  for (int i = 0; i < 16; ++i) s.OpenTrap(i, 20, 1000);
  s.collider().allOpenTraps = 16;
  s.w.allTraps->ResetGame();
  EXPECT_EQ(s.collider().allOpenTraps, 1);
  for (int i = 0; i < 16; ++i) {
    const Trap& t = s.trap(i);
    const bool open = i == AllTraps::openTrapOfNewGame;
    SCOPED_TRACE(i);
    EXPECT_EQ(t.workedTrap, open);
    EXPECT_EQ(t.levelVolume, 0);
    EXPECT_EQ(t.profit, open ? 1.0 : 0.0);
    // The reset clears levels and profits but not the technology factor, so level 0 holds 30 x 1.5
    // = 45.
    EXPECT_EQ(t.volumeTrap, 45.0);
    EXPECT_FALSE(t.filledVolume);
    EXPECT_FALSE(t.trapIsFull->activeSelf());
    EXPECT_EQ(t.splash->activeSelf(), !open);
    EXPECT_EQ(t.workedTrapImg->activeSelf(), open);
  }
}

TEST(Trap, WhenEveryOpenTrapIsFullAutoModeEnds) {
  ColliderScene s;
  s.w.allTraps->ResetGame();
  Trap& a = s.OpenTrap(0, 0, 1);
  // Two traps are open here, trap 0 and the new game's trap. The test sets this count by hand to
  // match them.
  s.collider().allOpenTraps = 2;
  s.pm().autoColliderStatus = true;

  a.Profit(100);  // one of two open traps full
  EXPECT_FALSE(s.w.allTraps->CheckTraps());
  EXPECT_TRUE(s.pm().autoColliderStatus);

  // Filling the second trap is not enough by itself in this test; CheckTraps is then called, and
  // auto mode is found off after it returns true.
  s.trap(AllTraps::openTrapOfNewGame).Profit(100);
  EXPECT_TRUE(s.w.allTraps->CheckTraps());
  EXPECT_FALSE(s.pm().autoColliderStatus);
}

TEST(Trap, RaisingTheVolumeOfAllTrapsMakesFullTrapsTakeHitsAgain) {
  ColliderScene s;
  // The profit of 30 stays while the volume goes from 30 to 60, so the trap is half full and open
  // to hits.
  Trap& t = s.OpenTrap(1, 0, 30);
  ASSERT_TRUE(t.filledVolume);
  s.comp->upPrgs.trapCollider_UpTecno = 2.0;
  s.w.allTraps->Up_VolumeAllTraps();
  EXPECT_EQ(t.volumeTrap, 60.0);
  EXPECT_FALSE(t.filledVolume);
  EXPECT_FALSE(t.trapIsFull->activeSelf());
  EXPECT_FLOAT_EQ(t.trapBar->fillAmount(), 0.5f);
}

TEST(Trap, SplashHidesAfterATenthOfASecond) {
  ColliderScene s;
  s.Begin();
  s.ShowCollider();
  Trap& t = s.OpenTrap(6, 0, 1);
  t.SplashON();
  EXPECT_TRUE(t.splash->activeSelf());
  s.Step(0.05);
  EXPECT_TRUE(t.splash->activeSelf());
  // The two steps add up to 0.11 seconds, just past the 0.1 at which the splash goes.
  s.Step(0.06);
  EXPECT_FALSE(t.splash->activeSelf());
}

}  // namespace
