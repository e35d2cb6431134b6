// The leaderboard score from the progress of every location, its report every 600 signed-in
// seconds and by the HUD button, and the button following the sign-in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Achive/Achivement.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "LeaderBoard/LeaderBoardMain.h"
#include "LeaderBoardFixture.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/GPServises.h"
#include "Main_Singlton/GamesServiceSettings.h"
#include "Main_Singlton/MnPr.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AllScienist.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

using LeaderBoardTest::LeaderBoardScene;

// Checks LeaderBoardMain from two sides: the score that CalcAllLD_Points adds up from the hub's
// objects and a few static fields, and the moments at which that score is sent. Time is simulated
// by raising the main timer event, and sign-in happens only when a test completes or refuses it
// through the recording service. That service keeps its calls as strings in order, so "report 600"
// means a score of 600, not 600 seconds. A test must set its progress before the tick or press
// that reports it.
class LeaderBoardScore : public LeaderBoardScene {
 protected:
  // One raise counts as one second for the board, so 600 of them make a full report interval
  // without any waiting.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) EventMaster::timerMain_Event.Raise();
  }
  Engine::Button& Button() const { return *board->leaderBoard_GO->GetComponent<Engine::Button>(); }
};

TEST_F(LeaderBoardScore, TheScoreSumsEveryLocationsProgress) {
  ASSERT_NE(board, nullptr);
  LnObj& hub = game->hub();
  struct Case {
    const char* name;
    // Changes the progress only when the loop calls it, after the state has been put back to that
    // of a new game.
    std::function<void()> set;
    long long score;
  };
  // The worked example of one circle, reactor level 3, 2 restarts, a legend at level 4, 10 stars,
  // 12 research levels, 1003 atoms and 7 neurons.
  auto example = [&hub] {
    // At the rates seen in the other cases and tests, one circle gives 7000, three reactor levels
    // 18000, 5 + 4 + 3 research levels 300 and seven neurons 2100, together 27400. The remaining
    // 4575 of the expected 31975 come from the restarts, the legend, the stars and the atoms.
    MnPr::cyrcleNum = 1;
    ReactorProgress::ReactorLvl = 3;
    hub.computerLinePr->allCompleted = 2;
    LegendaryScientist& seat = *hub.allScienist->legendaryScientists.at(0);
    seat.haveScient = true;
    seat.levelNow = 4;
    hub.achivement->sciencPoints = 10;
    hub.dataBaseResearh->neitrino_lvl = 5;
    hub.dataBaseResearh->reactor_lvl = 4;
    hub.dataBaseResearh->compLine_Offline_lvl = 3;
    hub.mnPr->allAtomsCreated_Achive = 1003;
    AI::neironReady = 7;
  };
  const Case cases[] = {
      {"new game", [] {}, 0},
      {"worked example", example, 31975},
      // Each neuron counts for the neurons and again for the modules.
      {"one neuron", [] { AI::neironReady = 1; }, 300},
      {"four atoms make no point", [&hub] { hub.mnPr->allAtomsCreated_Achive = 4; }, 0},
      // An empty seat keeps its level field; only hired legends count.
      {"empty legendary seat",
       [&hub] {
         LegendaryScientist& seat = *hub.allScienist->legendaryScientists.at(1);
         seat.haveScient = false;
         seat.levelNow = 9;
       },
       0},
      {"the module generator's research is not counted",
       [&hub] {
         // Six levels in all, which would add 150 at 25 points each if these three branches
         // counted.
         hub.dataBaseResearh->disc_StartGeneratorCard_lvl = 3;
         hub.dataBaseResearh->more_fragments_lvl = 2;
         hub.dataBaseResearh->more_Drawing_lvl = 1;
       },
       0},
      {"the last reactor level and every research branch at 1",
       [&hub] {
         // Reactor levels give 6000 each and research levels 25 each: 144000 + 500 = 144500. The
         // list names the 20 branches that count, so a branch left out of the sum lowers the
         // result by 25.
         ReactorProgress::ReactorLvl = 24;
         DataBaseResearh& r = *hub.dataBaseResearh;
         for (int* lvl : {&r.antimaterMining_lvl, &r.neitrino_lvl, &r.antimaterOffline_lvl, &r.autoMerges_lvl,
                          &r.slotUp_lvl, &r.moreKnowledge_lvl, &r.offlineKnowledge_lvl, &r.studySpeed_lvl,
                          &r.reactorEcxo_lvl, &r.reactor_lvl, &r.firstMedal_lvl, &r.secondMedal_lvl,
                          &r.thirdMedal_lvl, &r.fourthMedal_lvl, &r.carriage_lvl, &r.particleQuaColl_lvl,
                          &r.antimaterCollider_lvl, &r.compLine_Profit_lvl, &r.compLine_Prestige_lvl,
                          &r.compLine_Offline_lvl})
           *lvl = 1;
       },
       24 * 6000 + 20 * 25},
  };
  // The state of a new game, to start every case from.
  const int circles = MnPr::cyrcleNum;
  const int reactor = ReactorProgress::ReactorLvl;
  const int restarts = hub.computerLinePr->allCompleted;
  const int stars = hub.achivement->sciencPoints;
  const int atoms = hub.mnPr->allAtomsCreated_Achive;
  const int neurons = AI::neironReady;
  DataBaseResearh& r = *hub.dataBaseResearh;
  // The 20 counted branches and the 3 uncounted ones. A field that a case changes must be listed
  // here, or its value would carry over into the cases after it.
  const std::vector<int*> levels{
      &r.antimaterMining_lvl,  &r.neitrino_lvl,        &r.antimaterOffline_lvl, &r.autoMerges_lvl,
      &r.slotUp_lvl,           &r.moreKnowledge_lvl,   &r.offlineKnowledge_lvl, &r.studySpeed_lvl,
      &r.reactorEcxo_lvl,      &r.reactor_lvl,         &r.firstMedal_lvl,       &r.secondMedal_lvl,
      &r.thirdMedal_lvl,       &r.fourthMedal_lvl,     &r.carriage_lvl,         &r.particleQuaColl_lvl,
      &r.antimaterCollider_lvl, &r.compLine_Profit_lvl, &r.compLine_Prestige_lvl, &r.compLine_Offline_lvl,
      &r.disc_StartGeneratorCard_lvl, &r.more_fragments_lvl, &r.more_Drawing_lvl};
  std::vector<int> research;
  // Saved in the same order as the pointers, so research[i] belongs to levels[i] when the loop
  // restores them.
  for (int* l : levels) research.push_back(*l);
  // With a base of zero, each expected score is exactly what its case adds.
  ASSERT_EQ(board->CalcAllLD_Points(), 0) << "a new game";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MnPr::cyrcleNum = circles;
    ReactorProgress::ReactorLvl = reactor;
    hub.computerLinePr->allCompleted = restarts;
    hub.achivement->sciencPoints = stars;
    hub.mnPr->allAtomsCreated_Achive = atoms;
    AI::neironReady = neurons;
    for (size_t i = 0; i < levels.size(); ++i) *levels[i] = research[i];
    // Every seat is emptied, not only those used by the cases; otherwise the legend hired in the
    // worked example would add points to all later ones.
    for (LegendaryScientist* seat : hub.allScienist->legendaryScientists) {
      seat->haveScient = false;
      seat->levelNow = -1;
    }
    c.set();
    EXPECT_EQ(board->CalcAllLD_Points(), c.score);
  }
}

TEST_F(LeaderBoardScore, NothingCountsOrReportsBeforeTheSignInThenEvery600SignedInSeconds) {
  ASSERT_NE(board, nullptr);
  ASSERT_NE(board->leaderBoard_GO, nullptr);
  EXPECT_FALSE(board->leaderBoard_GO->activeSelf());
  // More than a full interval, yet the counter stays at 0: seconds before the sign-in are not
  // saved up for the first report.
  Ticks(700);
  EXPECT_EQ(board->currentTimer, 0);
  EXPECT_TRUE(service->calls.empty());

  // The sign-in shows the button at once.
  service->CompleteSignIn();
  ASSERT_TRUE(GPServises::auth_GooglePlayServises);
  EXPECT_TRUE(board->leaderBoard_GO->activeSelf());
  // Signing in shows the button but does not count as a second.
  EXPECT_EQ(board->currentTimer, 0);

  // Two neurons at 300 points each give the 600 in the first report.
  AI::neironReady = 2;
  // One second short of the interval, to show that the report comes on the 600th tick and not
  // before.
  Ticks(599);
  EXPECT_EQ(service->Reports(), 0);
  EXPECT_EQ(board->currentTimer, 599);
  Ticks(1);
  ASSERT_EQ(service->calls, std::vector<std::string>{"report 600"});
  // The counter starts again from 0 after a report, so the next one needs another 600 ticks.
  EXPECT_EQ(board->currentTimer, 0);
  Ticks(599);
  EXPECT_EQ(service->Reports(), 1);
  // Read at the moment of the report, not cached.
  AI::neironReady = 3;
  Ticks(1);
  EXPECT_EQ(service->calls, (std::vector<std::string>{"report 600", "report 900"}));
}

TEST_F(LeaderBoardScore, TheButtonReportsThenOpensTheViewAndLeavesTheCountAlone) {
  ASSERT_NE(board, nullptr);
  service->CompleteSignIn();
  Ticks(100);
  MnPr::cyrcleNum = 2;
  ASSERT_TRUE(Button().Press());
  // The order matters: the score of two circles, 2 x 7000, is reported first, so the view opens
  // after the new result has been sent.
  EXPECT_EQ(service->calls, (std::vector<std::string>{"report 14000", "show " + std::string(GamesServiceSettings::leaderboardId)}));
  // The press leaves the counter where it was, so only 500 more ticks are needed for the timed
  // report, which is the second one after the button's.
  EXPECT_EQ(board->currentTimer, 100);
  Ticks(500);
  EXPECT_EQ(service->Reports(), 2);
}

TEST_F(LeaderBoardScore, ARefusedSignInKeepsTheButtonHiddenAndTheTimerSilent) {
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(service->pendingSignIn);
  // The callback is taken out of the service before it is called with false, so it is no longer
  // held there as pending.
  auto done = std::move(service->pendingSignIn);
  done(false);
  EXPECT_FALSE(board->leaderBoard_GO->activeSelf());
  // Two full intervals pass, and neither may produce a call to the service.
  Ticks(1200);
  EXPECT_TRUE(service->calls.empty());
}

}  // namespace
