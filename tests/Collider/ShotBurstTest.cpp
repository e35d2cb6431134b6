#include <gtest/gtest.h>

#include <vector>

#include "ShotField.h"

namespace {

// Rows are counted from the top; the emitter sits below the bottom row (traps 12 to 15).
bool InBottomRow(int trap) { return trap >= 12; }

TEST(ShotBurst, ABurstHitsTheSameTrapsForTheSameSeed) {
  auto run = [](unsigned seed) {
    ShotField f(true, seed);
    f.SetAllTraps(true);
    f.burst->Fire(100, 1);
    EXPECT_LT(f.Fly(), 400);
    return f.Profits();
  };
  const std::vector<double> first = run(5);
  EXPECT_EQ(run(5), first);
  int reached = 0;
  for (double p : first) reached += p > 1 ? 1 : 0;
  // The burst fans out over the field rather than into one trap.
  EXPECT_GE(reached, 3);
}

TEST(ShotBurst, EveryParticleHitsOnceAndNeverPassesThroughTheFirstTrapAtAnySpeed) {
  for (float speed : {900.0f, 6000.0f, 30000.0f}) {
    SCOPED_TRACE(speed);
    ShotField f;
    f.SetAllTraps(true);
    f.burst->speed = speed;
    f.burst->Fire(120, 1);
    EXPECT_LT(f.Fly(), 400);
    // Every particle aims into the grid and no gap lets one through: one hit each, no more.
    EXPECT_EQ(f.ProfitSum(), 16 + 120.0);
    // The bottom row shields the rows above it; a hit there went through a trap.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f.trap(i).profit, 1.0) << "trap " << i;
  }
}

TEST(ShotBurst, AParticleTouchingTwoTrapsAtOnceReportsOneHit) {
  ShotField f;
  f.SetAllTraps(true);
  // Straight up into the gap between the two middle traps of the bottom row, narrower than a
  // particle: it touches both in the same step.
  f.burst->aim = Engine::Rect{-0.01f, 1000.0f, 0.02f, 0.01f};
  f.burst->Fire(10, 1);
  f.Fly();
  EXPECT_EQ(f.trap(13).profit + f.trap(14).profit, 2 + 10.0);
  EXPECT_EQ(f.ProfitSum(), 16 + 10.0);
}

TEST(ShotBurst, ParticlesThatMissEveryTrapLeaveTheFieldAndAreUsedAgain) {
  ShotField f;
  f.SetAllTraps(false);
  f.burst->Fire(20, 1);
  EXPECT_EQ(f.burst->inFlight(), 20);
  EXPECT_LT(f.Fly(), 150);
  EXPECT_EQ(f.burst->inFlight(), 0);
  EXPECT_EQ(f.ProfitSum(), 0.0);
  f.burst->Fire(20, 1);
  f.Fly();
  EXPECT_EQ(f.burst->pool().size(), 20u);
  for (const ShotParticle* p : f.burst->pool()) EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST(ShotBurst, OnAHiddenScreenTheBurstSettlesAtOnceOnTheSameTraps) {
  ShotField hidden(false, 9);
  hidden.SetAllTraps(true);
  hidden.burst->Fire(40, 1);
  EXPECT_EQ(hidden.burst->inFlight(), 0);
  EXPECT_TRUE(hidden.burst->pool().empty());
  EXPECT_EQ(hidden.ProfitSum(), 16 + 40.0);
  for (int i = 0; i < 16; ++i) {
    if (!InBottomRow(i)) {
      EXPECT_EQ(hidden.trap(i).profit, 1.0) << "trap " << i;
    }
  }
  // A closed trap lets the paths through to the open one behind it.
  ShotField behind(false, 9);
  behind.SetAllTraps(false);
  behind.OpenTrap(1, DataBaseCollider::lastVolumeLevel, 1);
  behind.collider().allOpenTraps = 1;
  behind.burst->Fire(200, 1);
  EXPECT_GT(behind.trap(1).profit, 1.0);
}

}  // namespace
