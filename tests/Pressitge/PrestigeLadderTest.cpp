// The neutrino ladder: steps bought with the run's energy, the price rising by 1.75 every ten
// steps, the ten-step jump that ignores the steps already taken at the current price, the medal
// that multiplies every step, and run energies far beyond a double.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Math-Text-UI/LargeNum.h"
#include "Medals/DataMedals.h"
#include "Pressitge/Prestige.h"
#include "Scenes/GameStatics.h"

namespace {

// A prestige alone in a scene: without a hub its loop only counts, so the ladder is climbed by
// hand.
class Ladder : public ::testing::Test {
 protected:
  Ladder() {
    RegisterGameStatics();
    scene = std::make_unique<Engine::Scene>(clock);
    prestige = scene->CreateObject("Prestige")->AddComponent<Prestige>();
    scene->Begin();
    scene->Frame();
  }
  ~Ladder() override {
    scene.reset();
    ResetGameStatics();
    Engine::Time::Reset();
  }

  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::unique_ptr<Engine::Scene> scene;
  Prestige* prestige = nullptr;
};

bool Same(LargeNum a, LargeNum b) { return a.vaL == b.vaL && a.poW == b.poW; }

TEST_F(Ladder, StartsAtOneMillionWithTenStepsAtThatPrice) {
  EXPECT_TRUE(Same(prestige->firstPrise, LargeNum(1.0f, 6)));
  EXPECT_TRUE(Same(prestige->sumForByPrestige, LargeNum(1.0f, 6)));
  EXPECT_EQ(prestige->increaseThreshold, 10);
  EXPECT_EQ(prestige->valueNow, 0.0f);
  EXPECT_EQ(prestige->coef, 1.75);
}

// Steps offered for a run energy reached at once, worked out by hand from the rule: single
// steps of 1e6 up to 1e7, then 1.75e6 each; beyond S + 10 P ten steps go at once.
TEST_F(Ladder, StepsForRunEnergyReachedAtOnce) {
  struct Case {
    double energy;
    int medal;
    float steps;
  };
  const Case cases[] = {
      {999999.0, 1, 0},   // just short of the first step
      {1e6, 1, 1},        // the first step needs exactly 1e6
      {9.99e6, 1, 9},     //
      {1e7, 1, 10},       // the tenth step needs 1e7 (its sum has the unnormalised mantissa 10)
      {1.09e7, 1, 10},    //
      {1.1e7, 1, 11},     // the eleventh at 1.1e7, the first at the new price
      {1.27e7, 1, 11},    //
      {1.275e7, 1, 12},   // the twelfth at 1.275e7
      {2.2e7, 1, 17},     // one jump to 1.1e7, then seven single steps at 1.75e6
      {2.9e7, 1, 21},     // two jumps to 2.85e7, then one step at 3.0625e6
      {5e7, 1, 28},       // two jumps, then eight single steps at 3.0625e6
      {1e7, 5, 50},       // the neutrino medal: five per step
      {5e7, 5, 140},      //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "energy " << c.energy << " medal " << c.medal);
    prestige->ResetGame();
    DataMedals::medalNeitrinoBust = c.medal;
    prestige->RaitingCalculate(LargeNum(c.energy));
    EXPECT_EQ(prestige->valueNow, c.steps);
    // Climbed as far as it goes: the next step is out of reach.
    EXPECT_TRUE(LargeNum(c.energy) < prestige->sumForByPrestige);
  }
  DataMedals::medalNeitrinoBust = 1;
}

TEST_F(Ladder, PriceRisesAfterExactlyTenSingleSteps) {
  const LargeNum million(1.0f, 6);
  LargeNum energy(0.0f, 0);
  for (int step = 1; step <= 10; ++step) {
    energy += million;
    prestige->RaitingCalculate(energy);
    EXPECT_EQ(prestige->valueNow, static_cast<float>(step));
    EXPECT_TRUE(Same(prestige->firstPrise, step < 10 ? million : LargeNum(1.75f, 6))) << "after step " << step;
    EXPECT_EQ(prestige->increaseThreshold, step < 10 ? 10 - step : 10);
  }
}

TEST_F(Ladder, TenStepJumpIgnoresStepsAlreadyTakenAtThePrice) {
  prestige->RaitingCalculate(LargeNum(3e6));
  ASSERT_EQ(prestige->valueNow, 3.0f);
  ASSERT_EQ(prestige->increaseThreshold, 7);
  // 4e6 + 10 x 1e6 = 1.4e7, then 1.4e7 + 10 x 1.75e6 = 3.15e7: two jumps keep 1e6 for thirteen
  // steps, the second jump ten at 1.75e6; then seven single steps at 3.0625e6 up to 5e7.
  prestige->RaitingCalculate(LargeNum(5e7));
  EXPECT_EQ(prestige->valueNow, 30.0f);
  EXPECT_TRUE(Same(prestige->firstPrise, LargeNum(3.0625f, 6)));
}

TEST_F(Ladder, EndOfGameEnergyClimbsInOnePassAndStaysPut) {
  const LargeNum endOfGame(5.0f, 1200);
  prestige->RaitingCalculate(endOfGame);
  const float offer = prestige->valueNow;
  EXPECT_GT(offer, 0.0f);
  EXPECT_TRUE(endOfGame < prestige->sumForByPrestige);
  prestige->RaitingCalculate(endOfGame);
  EXPECT_EQ(prestige->valueNow, offer);
  // Every step is a neutrino: a bigger energy never offers fewer.
  prestige->ResetGame();
  prestige->RaitingCalculate(LargeNum(5.0f, 1199));
  EXPECT_LE(prestige->valueNow, offer);
}

// A saved run energy with an absurd exponent would need billions of moves; each pass climbs a
// bounded stretch and the game goes on.
TEST_F(Ladder, AbsurdRunEnergyClimbsOnOverLaterPasses) {
  const LargeNum absurd(9.0f, std::numeric_limits<int32_t>::max() - 1);
  prestige->RaitingCalculate(absurd);
  const float first = prestige->valueNow;
  EXPECT_GT(first, 0.0f);
  EXPECT_LE(first, 10.0f * Prestige::maxClimbPerPass);
  prestige->RaitingCalculate(absurd);
  EXPECT_GT(prestige->valueNow, first);
}

}  // namespace
