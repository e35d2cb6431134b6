/*
 * Checks what the achievements show after a start, a second start and a full reset, with blocks,
 * stars and labels in place. The fixture wires those objects into the scene's Achivement. Each
 * test then writes levels and points to PlayerPrefs, sets the rank on the game state where it
 * matters, and lets Start, Begin or ResetGame read them. The writes have to come before that call,
 * since the checks look at what it took over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Achive/AchBlock.h"
#include "Achive/StarsBlock.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/HubScene.h"

namespace {

// The achievements with every block, the rank's stars and labels in place.
class AchivementStart : public ::testing::Test {
 protected:
  AchivementStart() {
    s.mn->StartBlock();
    ach.achiveON = s.Panel("dot");
    ach.achiveON->SetActive(false);
    ach.achivePanel = s.Panel("panel");
    ach.statusTxt = s.Label("status");
    ach.statusTxt1 = s.Label("status1");
    ach.sciensStatusBlock = Block("rank");
    AchBlock** tracks[] = {&ach.tapsAchiveBlock,        &ach.openAtomAchiveBlock,        &ach.createAtomsBlock,
                           &ach.timeInGameBlock,        &ach.prestigeGameBlock,          &ach.antimaterGameBlock,
                           &ach.knowGameBlock,          &ach.energyBlock,                &ach.caughtParticlesBlock,
                           &ach.resetProgressGameBlock, &ach.reactorMultiplierGameBlock, &ach.technoPointGameBlock,
                           &ach.colliderGameBlock,      &ach.cardGeneratorLvlGameBlock,  &ach.createdCardinGenGameBlock};
    // Each entry is the address of a pointer field, so the assignment puts the new block into
    // Achivement itself. The same block also goes into the list that the reset test walks.
    for (AchBlock** t : tracks) {
      *t = Block("track");
      blocks.push_back(*t);
    }
    blocks.push_back(ach.sciensStatusBlock);
    stars = s.Make<StarsBlock>("stars");
    // Fifteen stars are enough for the widest rank step tried below, from 68 to 83 points.
    for (int i = 0; i < 15; ++i) {
      stars->allStars.push_back(s.Panel("star"));
      stars->allStarsImg.push_back(stars->allStars.back()->AddComponent<Engine::Image>());
    }
    ach.starsBlock = stars;
  }
  AchBlock* Block(const std::string& name) {
    auto* b = s.Make<AchBlock>(name);
    b->getBonus = s.Make<Engine::Button>(name + "Button");
    b->progressBar = s.Make<Engine::Image>(name + "Bar");
    return b;
  }
  int StarsShown() const {
    int n = 0;
    for (auto* o : stars->allStars) n += o->activeSelf() ? 1 : 0;
    return n;
  }
  // Goes by colour alone and ignores whether the star is shown, so a hidden star left in openClr
  // would be counted too.
  int StarsLit() const {
    int n = 0;
    for (auto* img : stars->allStarsImg) n += img->color == stars->openClr ? 1 : 0;
    return n;
  }
  HubScene s;
  // Bound to an object inside the scene, so s must stay declared above it: members are initialised
  // in the order of their declaration.
  Achivement& ach = *s.ach;
  StarsBlock* stars = nullptr;
  std::vector<AchBlock*> blocks;
};

// The stars shown equal the width of the rank's step, and the lit ones are the points gained
// inside it. For Student with 4 points that is 5 - 2 = 3 shown and 4 - 2 = 2 lit. The three cases
// restart one Achivement, so each start has to replace the previous picture.
TEST_F(AchivementStart, StarsFollowTheRankStep) {
  struct Case {
    MnPr::SceinistStatus rank;
    int points;
    int shown;
    int lit;
  };
  // Rank 0 steps 2 points, rank 1 runs from 2 to 5, rank 8 from 68 to 83.
  for (const Case& c : {Case{MnPr::SceinistStatus::Schoolboy, 1, 2, 1},
                        Case{MnPr::SceinistStatus::Student, 4, 3, 2},
                        Case{MnPr::SceinistStatus::Rector, 70, 15, 2}}) {
    Engine::PlayerPrefs::SetInt("scienPoints", c.points);
    s.mn->scienistStatusNow = c.rank;
    ach.Start();
    EXPECT_EQ(StarsShown(), c.shown) << c.points;
    EXPECT_EQ(StarsLit(), c.lit) << c.points;
  }
}

TEST_F(AchivementStart, StartingAgainReadsTheStoreAndKeepsOneSubscription) {
  s.Begin();
  // This is the baseline for the second start: without exactly one subscription here, the same
  // count further down would prove nothing.
  ASSERT_EQ(EventMaster::generatorCardChangeLvl_Event.CountFor(&ach), 1);
  // A cloud load has written the copy's levels.
  Engine::PlayerPrefs::SetInt("taps", static_cast<int>(ach.tapsArr.size()));
  // Level 4 lies inside the know table, so it comes back unchanged. The taps level equals its
  // table's size, one past the last index, and that is what marks a track as filled and hides its
  // claim button.
  Engine::PlayerPrefs::SetInt("knowA", 4);
  Engine::PlayerPrefs::SetInt("scienPoints", 40);
  ach.Start();
  EXPECT_EQ(EventMaster::generatorCardChangeLvl_Event.CountFor(&ach), 1);
  EXPECT_EQ(ach.know_Lvl, 4);
  EXPECT_EQ(ach.sciencPoints, 40);
  EXPECT_TRUE(ach.tapsAchiveBlock->isBlockFill);
  EXPECT_FALSE(ach.tapsAchiveBlock->getBonus->gameObject()->activeSelf());
}

// Two tracks and the rank block are filled first, so the reset has to bring back hidden buttons
// and cleared flags, not just zero the numbers.
TEST_F(AchivementStart, AFullResetStartsEveryTrackAgain) {
  Engine::PlayerPrefs::SetInt("taps", static_cast<int>(ach.tapsArr.size()));
  Engine::PlayerPrefs::SetInt("energyA", static_cast<int>(ach.energyArr.size()));
  Engine::PlayerPrefs::SetInt("research", 30);
  Engine::PlayerPrefs::SetInt("scienPoints", 623);
  s.mn->scienistStatusNow = MnPr::SceinistStatus::Higgs;
  s.Begin();
  ASSERT_TRUE(ach.tapsAchiveBlock->isBlockFill);
  ASSERT_TRUE(ach.sciensStatusBlock->isBlockFill);

  // The loader has wiped the store and set the first rank; the counters are still the old
  // game's until the resource state starts again.
  Engine::PlayerPrefs::DeleteAll();
  s.mn->scienistStatusNow = MnPr::SceinistStatus::Schoolboy;
  // A high tap count is left standing on purpose: with the level back at 0 it could raise the dot
  // again, yet the dot must be off after the reset.
  s.mn->tapsAll_Achive = 1000000;
  ach.achiveON->SetActive(true);
  ach.ResetGame();

  const int levels[] = {ach.taps_Lvl,          ach.openAtoms_Lvl,     ach.atomsCreator_Lvl, ach.timer_Lvl,
                        ach.prestige_Lvl,      ach.anitmater_Lvl,     ach.know_Lvl,         ach.energy_Lvl,
                        ach.coughtParticles_Lvl, ach.resetProgress_Lvl, ach.reactorMult_Lvl, ach.technoPoint_Lvl,
                        ach.colliderMult_Lvl,  ach.cardGenLVL_Lvl,    ach.createdCard_Lvl};
  for (int lvl : levels) EXPECT_EQ(lvl, 0);
  EXPECT_EQ(ach.sciencPoints, 0);
  // The list holds the fifteen tracks and the rank block, which was added last in the fixture.
  for (const AchBlock* b : blocks) {
    EXPECT_FALSE(b->isBlockFill);
    EXPECT_TRUE(b->getBonus->gameObject()->activeSelf());
  }
  EXPECT_FALSE(ach.achiveON->activeSelf());
  // Rank 0 spans 2 points, so two stars are shown, and with 0 points neither is lit.
  EXPECT_EQ(StarsShown(), 2);
  EXPECT_EQ(StarsLit(), 0);
  EXPECT_EQ(ach.statusTxt->text, s.hub->td->sciensStatus[static_cast<size_t>(Language::langv)][0]);
  // The reset must not write the level back as a side effect, or the wiped store would hold a key
  // again.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("taps"));
}

}  // namespace
