// The gun event end to end against our real game server: the server announces an active event,
// the game opens the event's screen and a scripted player plays it through the screen's
// controls for ten minutes of game time; the score reaches the server and the rows around the
// player hold it; then the server announces the next event and the game throws the old one away.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "OnlineControl/EventCycleFixture.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"
#include "ServerProcess.h"

namespace {

using namespace EventCycleTest;
using M = MnPr_OnlineFirst;

constexpr int kActive = 432000;  // the game takes an event for five days long
constexpr int kPending = 120;

// Presses a control the way a tap does: only while it can be pressed.
bool Press(Engine::Button* b) {
  if (!b || !b->interactable || !b->gameObject()->activeInHierarchy()) return false;
  b->onClick.Invoke();
  return true;
}

TEST(EventLiveServer, APlayedEventReachesTheServersRowsAndTheNextEventStartsAfresh) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  ServerProcess server({"--active-seconds", std::to_string(kActive), "--pending-seconds", std::to_string(kPending)});
  ASSERT_TRUE(server.running());
  ASSERT_LT(server.Call("POST", "/test/players?count=9").status, 300);

  CycleScene s(server.Url(), {0, 0, "", ""});
  s.Settle();
  ASSERT_EQ(C::curentEventStatus, "ACTIVE");
  ASSERT_TRUE(M::eventWork);
  M* m = s.manager;
  BlockCells* block = m->blockCells;
  EnergoGunVisual* gunView = m->gun->gunVisual;
  ASSERT_NE(gunView, nullptr);

  // Into the event's screen; the scientist is hired for quants so blocks earn rating points.
  s.hub->transitionTo->OpenOnlineFisrt();
  ASSERT_TRUE(DataBaseOnlineFirst::locationOpen);
  s.hub->mnPr->quant = 1000;
  m->legendaryUps->HireLegendary_Quants();
  ASSERT_TRUE(OnlineFirstLegendary::legendaryOpen);
  EXPECT_EQ(s.hub->mnPr->quant, 750);

  int shots = 0, collects = 0;
  for (int frame = 0; frame < 6000; ++frame) {  // ten minutes in tenths of a second
    s.Step(0.1);
    if (s.http().pending() > 0) s.http().WaitForActivity(20);
    if (Press(gunView->fire_Bttn)) ++shots;
    if (!BlockCells::emptyCells && Press(block->getMevBttn)) ++collects;
    if (block->nextBlockBttn->activeSelf()) {
      Engine::Button* next = block->nextBlockBttn->GetComponent<Engine::Button>();
      Press(next);
    }
  }
  s.Settle();
  EXPECT_GT(shots, 20);
  EXPECT_GE(collects, 1);
  EXPECT_GT(M::score_Mev, 0.0);
  ASSERT_GE(M::score_MevPlus, 0.01);
  EXPECT_TRUE(M::playerInRate);
  // The screen shows what the player earned and the rating list in place of its explanation.
  EXPECT_FALSE(m->mainPanel->currentMev_Txt->text.empty());
  EXPECT_FALSE(m->mainPanel->currentRate_Txt->text.empty());
  EXPECT_TRUE(m->mainPanel->rateScrollPanel->activeSelf());
  EXPECT_FALSE(m->mainPanel->InfoRatePanel->activeSelf());

  // The server holds the player's score and places him among the others.
  const auto rows = server.Call("GET", std::string("/api/v1/") + kPlayerId + "/top?top=29&bottom=10");
  ASSERT_EQ(rows.status, 200);
  EXPECT_NE(rows.body.find(std::string("\"name\":\"Player 7\"")), std::string::npos) << rows.body;
  ASSERT_TRUE(LeaderBoardPanel::thisPalyer.has_value());
  EXPECT_NEAR(LeaderBoardPanel::thisPalyer->score, M::score_MevPlus, M::score_MevPlus * 0.5);
  EXPECT_EQ(LeaderBoardPanel::thisPalyer->usersCount, 10);

  // The event ends on the server; after the prize wait the next one is named and then starts:
  // the old event is gone, the rest of the game stays.
  const int quants = s.hub->mnPr->quant;
  server.Advance(kActive - 20);
  s.scene->SendApplicationFocus(false);
  s.scene->SendApplicationFocus(true);
  s.Settle();
  ASSERT_LE(C::curentTimeToEnd, 30);
  server.Advance(40);
  s.TicksSettled(C::curentTimeToEnd + 1);
  ASSERT_EQ(C::curentEventStatus, "PENDING");
  for (int i = 0; i < 300; ++i) s.Step(1.0);
  s.Settle();
  s.Wait(1.0);
  ASSERT_TRUE(C::thisEvent.has_value());
  ASSERT_EQ(C::thisEvent->data.id, 2);
  EXPECT_FALSE(M::eventWork);
  EXPECT_EQ(M::score_Mev, 0.0);
  EXPECT_EQ(M::score_MevPlus, 0.0);
  EXPECT_EQ(s.hub->save->SVM.saveOnlineFirst, "");
  const int toStart = C::curentTimeToStart;
  EXPECT_GT(toStart, 0);
  EXPECT_LE(toStart, kPending);
  server.Advance(kPending);
  s.TicksSettled(toStart + 2);
  ASSERT_EQ(C::curentEventStatus, "ACTIVE");
  EXPECT_TRUE(M::eventWork);
  EXPECT_EQ(M::score_Mev, 0.0);
  EXPECT_EQ(M::score_MevPlus, 0.0);
  EXPECT_FALSE(M::playerInRate);
  EXPECT_FALSE(OnlineFirstLegendary::legendaryOpen);
  EXPECT_EQ(BlockCells::blockLvl, 0);
  EXPECT_EQ(m->gun->freeShots_Counter, 0);
  EXPECT_GE(s.hub->mnPr->quant, quants);
}

// Ten minutes of the event against the server; the buyer also buys gun levels (with quants, so
// they outlast the prestige, and with MeV) and takes one prestige. Returns the score the server
// holds for the player.
double PlayTenMinutes(bool buyer) {
  ServerProcess server({"--active-seconds", std::to_string(kActive), "--pending-seconds", std::to_string(kPending)});
  if (!server.running()) return -1.0;
  CycleScene s(server.Url(), {0, 0, "", ""});
  s.Settle();
  if (!M::eventWork) return -1.0;
  M* m = s.manager;
  s.hub->transitionTo->OpenOnlineFisrt();
  s.hub->mnPr->quant = 1000;
  m->legendaryUps->HireLegendary_Quants();
  UpgradeGun& up = *m->gun->upgradeGun;
  if (buyer)
    for (int i = 0; i < 100; ++i) up.UpLvlGun_Quants();
  for (int frame = 0; frame < 6000; ++frame) {
    s.Step(0.1);
    if (s.http().pending() > 0) s.http().WaitForActivity(20);
    Press(m->gun->gunVisual->fire_Bttn);
    if (!BlockCells::emptyCells) Press(m->blockCells->getMevBttn);
    if (m->blockCells->nextBlockBttn->activeSelf()) Press(m->blockCells->nextBlockBttn->GetComponent<Engine::Button>());
    if (buyer) {
      up.UpLvlGun_Mev();
      if (frame == 1200) m->GetPrestigeSpeed();
    }
  }
  s.Settle();
  const auto score = server.Call("GET", std::string("/api/v1/") + kPlayerId + "/score");
  EXPECT_EQ(score.status, 200);
  // The server holds what the game uploaded last: at most the score reached.
  const double uploaded = std::stod(score.body);
  EXPECT_GT(uploaded, 0.0);
  EXPECT_LE(uploaded, M::score_MevPlus * (1.0 + 1e-9));
  return uploaded;
}

TEST(EventLiveServer, UpgradesAndAPrestigeMakeTheUploadedScoreGrowFaster) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  const double plain = PlayTenMinutes(false);
  ResetGameStatics();
  const double bought = PlayTenMinutes(true);
  ASSERT_GT(plain, 0.0);
  EXPECT_GT(bought, plain * 2.0) << plain << " without upgrades, " << bought << " with";
}

}  // namespace
