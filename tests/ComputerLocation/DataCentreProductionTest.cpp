// Flops production on the fixed step, driven frame by frame on the manual clock.
#include <gtest/gtest.h>

#include <vector>

#include "DataCentreScene.h"

namespace {

using DataCentreTest::Plays;
using DataCentreTest::SmallScene;
using DataCentreTest::Step;

TEST(DataCentreProduction, AFreshLinePaysOnTheStepItsTimerReachesTheFillTime) {
  SmallScene s;
  ComputerLineProgress& c = *s.comp;
  c.allOpenLine = 2;
  // The timer as the fixed steps add it up.
  double timer = 0;
  int steps = 0;
  while (timer + Step() < 5) {
    timer += Step();
    ++steps;
  }
  s.FixedSteps(steps);
  EXPECT_EQ((*c.timeFil_Now)[0], timer);
  EXPECT_EQ(c.flops, 0.0);

  s.FixedSteps(1);
  EXPECT_EQ(c.flops, 4.0);
  // The excess over 5 s stays for the next fill.
  EXPECT_EQ((*c.timeFil_Now)[0], timer + Step() - 5);
  // The second line runs beside it; a closed one does not.
  EXPECT_EQ((*c.timeFil_Now)[1], timer + Step());
  EXPECT_EQ((*c.timeFil_Now)[2], 0.0);
  // What was paid reached the top bar through the hub.
  EXPECT_FALSE(s.hub->infoTxt->technoRes->text.empty());
}

TEST(DataCentreProduction, TheScreenOnlyDecidesTheSoundNotTheFlops) {
  struct Case {
    bool shown;
    int plays;
  };
  for (const Case k : {Case{false, 0}, Case{true, 2}}) {
    SCOPED_TRACE(k.shown);
    SmallScene s;
    s.db->computerLockationOpen = k.shown;
    s.FixedSteps(2 * 251);
    EXPECT_EQ(s.comp->flops, 8.0);
    EXPECT_EQ(Plays("CompFCoinUp"), k.plays);
  }
}

TEST(DataCentreProduction, NothingRunsWhileTheDataCentreIsLocked) {
  SmallScene s;
  s.research->compLineResearched = false;
  s.FixedSteps(600);
  EXPECT_EQ(s.comp->flops, 0.0);
  EXPECT_EQ(*s.comp->timeFil_Now, std::vector<double>(9, 0.0));
}

TEST(DataCentreProduction, AFastLineEarnsItsFlopsPerSecond) {
  // Surpluses of the speed boost that give a fill time below one step and one between the step
  // and the fast-line mark.
  for (double surplus : {1e14, 1e12}) {
    SCOPED_TRACE(surplus);
    SmallScene s;
    ComputerLineProgress& c = *s.comp;
    (*c.speed_Bust)[0] = 5 + surplus;
    c.CalcSpeed();
    s.hub->Flops_Speed();
    ASSERT_TRUE(c.bigestSpeed[0]);
    const double fill = c.speed_Now[0];
    const double profit = c.profit_Now[0];

    const int steps = 50;
    s.FixedSteps(steps);

    // At most one fill per step; below a step each fill is paid for a whole step at the line's
    // rate, and the timer keeps what each step had beyond the fill time.
    double flops = 0;
    double timer = 0;
    for (int i = 0; i < steps; ++i) {
      timer += Step();
      if (timer < fill) continue;
      timer -= fill;
      flops += fill < static_cast<double>(0.02f) ? profit * static_cast<double>(0.02f) / fill : profit;
    }
    EXPECT_EQ(c.flops, flops);
    EXPECT_EQ((*c.timeFil_Now)[0], timer);
    // Over a second the line earns its flops per second, to within one fill.
    EXPECT_NEAR(c.flops, c.flops_speed * steps * Step(), profit * static_cast<double>(0.02f) / fill + profit);
  }
}

TEST(DataCentreProduction, StoredTimeCompletesOneFillPerStep) {
  SmallScene s;
  ComputerLineProgress& c = *s.comp;
  (*c.timeFil_Now)[0] = 12;
  s.FixedSteps(3);
  EXPECT_EQ(c.flops, 8.0);
  EXPECT_EQ((*c.timeFil_Now)[0], 12 + Step() - 5 + Step() - 5 + Step());
}

}  // namespace
