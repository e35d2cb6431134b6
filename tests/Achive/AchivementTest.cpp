/*
 * Checks the achievement rules one at a time: table sizes, when a block can be claimed, how the
 * bar fills, when the dot appears, and how stored points are accepted. Most tests pass a block, a
 * current value and a threshold straight to ManageAchiveBlock, so they need no started scene. The
 * tests on science points call Begin instead, after writing the store, because the points are
 * judged while the scene starts.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "Achive/AchBlock.h"
#include "Achive/CircleChangeObj.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/HubScene.h"

namespace {

class Tracks : public ::testing::Test {
 protected:
  // No track blocks are wired here. Tests that need one make it themselves, and the others run the
  // same code without it.
  Tracks() {
    s.mn->StartBlock();
    ach.achiveON = s.Panel("dot");
    ach.achiveON->SetActive(false);
    ach.achivePanel = s.Panel("panel");
  }
  AchBlock* Block(const std::string& name) {
    auto* b = s.Make<AchBlock>(name);
    b->getBonus = s.Make<Engine::Button>(name + "Button");
    b->progressBar = s.Make<Engine::Image>(name + "Bar");
    return b;
  }
  HubScene s;
  Achivement& ach = *s.ach;
};

TEST_F(Tracks, TablesHold574Levels) {
  const size_t lengths[] = {ach.tapsArr.size(),          ach.openAtomsArr.size(),     ach.atomsCreatorArr.size(),
                            ach.timerArr.size(),         ach.prestigeArr.size(),      ach.anitmaterArr.size(),
                            ach.knowArr.size(),          ach.energyArr.size(),        ach.coughtParticlesArr.size(),
                            ach.resetProgressArr.size(), ach.reactorMultArr.size(),   ach.technoPointArr.size(),
                            ach.colliderMultArr.size(),  ach.cardGenLVL_Arr.size(),   ach.createdCard_Arr.size()};
  // The order must match the list above entry by entry. The sum, 574, is also the highest stored
  // score that is kept as it is.
  const size_t expected[] = {21, 130, 23, 48, 35, 32, 28, 40, 25, 38, 44, 35, 26, 29, 20};
  for (size_t i = 0; i < 15; ++i) EXPECT_EQ(lengths[i], expected[i]) << i;
  EXPECT_EQ(std::accumulate(std::begin(lengths), std::end(lengths), size_t{0}), 574u);
  // Entries 16 and 17 lie on either side of a change of circle: the label test below expects 1 for
  // 118 and 2 for 128.
  EXPECT_EQ(ach.openAtomsArr[16], 118);
  EXPECT_EQ(ach.openAtomsArr[17], 128);
  EXPECT_EQ(ach.openAtomsArr.back(), 1770);
  EXPECT_EQ(ach.energyArr.back().poW, 1000);
  EXPECT_EQ(ach.scientStatus_Array[7], 68);
  EXPECT_EQ(ach.scientStatus_Array[44], 623);
  // This is 1e14 rounded to the nearest float and then widened to double, so comparing with a
  // plain 1e14 would fail.
  EXPECT_EQ(ach.colliderMultArr[15], 100000000376832.0);
}

TEST_F(Tracks, ThresholdReachedIsClaimableAndOnlyRaisesTheDot) {
  AchBlock* taps = Block("taps");
  ach.ManageAchiveBlock(taps, 199, 200);
  EXPECT_FALSE(ach.achiveON->activeSelf());
  EXPECT_FALSE(taps->getBonus->interactable);
  EXPECT_FLOAT_EQ(taps->progressBar->fillAmount(), 199.0f / 200.0f);
  // Reaching the threshold exactly is enough: 199 of 200 leaves the button locked, 200 of 200
  // unlocks it.
  ach.ManageAchiveBlock(taps, 200, 200);
  EXPECT_TRUE(ach.achiveON->activeSelf());
  EXPECT_TRUE(taps->getBonus->interactable);
  // A later refresh below the threshold never hides the dot; the readiness check does.
  ach.ManageAchiveBlock(taps, 0, 200);
  EXPECT_TRUE(ach.achiveON->activeSelf());
  s.mn->tapsAll_Achive = 0;
  ach.CheckReadyAch();
  EXPECT_FALSE(ach.achiveON->activeSelf());
}

TEST_F(Tracks, VisualsOnlyWhileThePanelIsShownButTheDotAlways) {
  AchBlock* b = Block("know");
  ach.achivePanel->SetActive(false);
  // Switched off by hand, so that a button still off after the call shows that the hidden panel
  // was not touched, although 600 of 500 is ready to claim.
  b->getBonus->interactable = false;
  ach.ManageAchiveBlock(b, 600.0f, 500.0f);
  EXPECT_FALSE(b->getBonus->interactable);
  EXPECT_TRUE(ach.achiveON->activeSelf());
}

// The level equals the table's size, 26, so it points past the last entry. ColliderMult_Lvl
// returns 25 instead, and the same call marks the block as filled and hides its button. It has to
// run before ManageAchiveBlock, which then ignores even a value far above the threshold.
TEST_F(Tracks, AFilledBlockNoLongerRaisesTheDot) {
  AchBlock* b = Block("collider");
  ach.colliderGameBlock = b;
  ach.colliderMult_Lvl = static_cast<int>(ach.colliderMultArr.size());
  EXPECT_EQ(ach.ColliderMult_Lvl(), static_cast<int>(ach.colliderMultArr.size()) - 1);
  EXPECT_TRUE(b->isBlockFill);
  EXPECT_FALSE(b->getBonus->gameObject()->activeSelf());
  ach.ManageAchiveBlock(b, 1e40, 1e30);
  EXPECT_FALSE(ach.achiveON->activeSelf());
}

TEST_F(Tracks, EnergyBarIsCappedAndEmptyAtZero) {
  AchBlock* b = Block("energy");
  ach.ManageAchiveBlock(b, LargeNum(0.0), LargeNum(5000.0));
  EXPECT_EQ(b->progressBar->fillAmount(), 0.0f);
  ach.ManageAchiveBlock(b, LargeNum(2500.0), LargeNum(5000.0));
  EXPECT_FLOAT_EQ(b->progressBar->fillAmount(), 0.5f);
  // A score far beyond the goal must give exactly 1, not a huge ratio.
  ach.ManageAchiveBlock(b, LargeNum(1.0f, 500), LargeNum(5000.0));
  EXPECT_EQ(b->progressBar->fillAmount(), 1.0f);
}

// The label is the threshold divided by 118 and rounded up: 118 gives 1, 128 gives 2, 236 is still
// 2 and 1770 gives 15. The block is null, so the circle must be updated without one.
TEST_F(Tracks, ResearchThresholdDrivesTheCircleLabel) {
  auto* circle = s.Make<CircleChangeObj>("circle");
  circle->cyrcleNumTxt = s.Label("circleText");
  ach.cyrcleAtomsTarget = circle;
  s.mn->maxAtomsLVL = 117;
  struct Case {
    int threshold;
    const char* shown;
  };
  for (const Case& c : {Case{10, "1"}, Case{118, "1"}, Case{128, "2"}, Case{236, "2"}, Case{1770, "15"}}) {
    ach.ManageAchiveBlock(nullptr, s.mn->maxAtomsLVL + 1, c.threshold, 0);
    EXPECT_EQ(circle->cyrcleNumTxt->text, c.shown) << c.threshold;
  }
  EXPECT_TRUE(circle->ExternalControl);
}

// 600 is more than the 574 levels in the tables, so the stored score is dropped and counted again
// from the levels: 3 + 2 + 15 = 20.
TEST_F(Tracks, SciencePointsAreCountedAgainWhenImpossiblyHigh) {
  Engine::PlayerPrefs::SetInt("taps", 3);
  Engine::PlayerPrefs::SetInt("energyA", 2);
  Engine::PlayerPrefs::SetInt("scienPoints", 600);
  s.Begin();
  EXPECT_EQ(ach.taps_Lvl, 3);
  EXPECT_EQ(ach.sciencPoints, 3 + 2 + 15);
}

TEST_F(Tracks, SciencePointsUpToTheTotalStayAsStored) {
  Engine::PlayerPrefs::SetInt("taps", 3);
  // The limit itself is still accepted, although a count from the stored levels would give far
  // less.
  Engine::PlayerPrefs::SetInt("scienPoints", 574);
  s.Begin();
  EXPECT_EQ(ach.sciencPoints, 574);
}

TEST_F(Tracks, RankBlockFillsAtTheLastRank) {
  AchBlock* rank = Block("rank");
  s.mn->scienistStatusNow = static_cast<MnPr::SceinistStatus>(42);
  // 1000 points are above the table's 623, yet a filled rank block must not raise the dot.
  ach.ManageAchiveBlock_Sciens(rank, 1000, ach.RankThreshold());
  EXPECT_TRUE(rank->isBlockFill);
  EXPECT_FALSE(ach.achiveON->activeSelf());
}

}  // namespace
