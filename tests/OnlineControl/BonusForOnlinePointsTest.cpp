/*
 * Drives the online bonus lines from an idle new game through resuming from saved JSON to running
 * out. The timers, levels and factors are static fields of BonusForOnlinePoints, so a test can
 * plant them directly, but they also survive from one step to the next until StartBlock or
 * ResetStatics rewrites them. After StartBlock the shop holds one subscription to timerMain_Event,
 * and raising that event by hand stands for time passing. The fixture's hub scene receives the
 * resulting factor, and the medal panel shows whether a line is still running.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Debug.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/HubScene.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"

namespace {

class OnlineBonus : public ::testing::Test {
 protected:
  // The medal panel is assigned before the tests call StartBlock, because they read its active
  // state as the marker for a running line.
  OnlineBonus() {
    s.mn->StartBlock();
    s.hub->dataGetPrizeOnline = s.Make<DataBaseGetPrizeOnline>("prizes");
    shop = s.Make<BonusForOnlinePoints>("bonus");
    shop->medalOnline = s.Panel("medal");
  }
  HubScene s;
  BonusForOnlinePoints* shop = nullptr;
};

TEST_F(OnlineBonus, NewGameLeavesEveryLineIdle) {
  // Running values are planted first, so the idle state has to come from StartBlock and not from
  // untouched defaults. Idle is timer 0, level -1 and a neutral factor, which is 0 for
  // handleChance_Multip and 1 for the others checked here.
  BonusForOnlinePoints::energy_Timer = 30;
  BonusForOnlinePoints::energy_WorkNum = 2;
  shop->StartBlock();
  EXPECT_EQ(BonusForOnlinePoints::energy_Timer, 0);
  EXPECT_EQ(BonusForOnlinePoints::energy_WorkNum, -1);
  EXPECT_EQ(BonusForOnlinePoints::energy_Multip, 1.0f);
  EXPECT_EQ(BonusForOnlinePoints::handleChance_Multip, 0.0f);
  EXPECT_EQ(BonusForOnlinePoints::knowledge_MultAfter, 1.0f);
  EXPECT_FALSE(shop->medalOnline->activeSelf());
  EXPECT_EQ(EventMaster::timerMain_Event.CountFor(shop), 1);
}

TEST_F(OnlineBonus, SavedLinesResumeWithTheirFactors) {
  BonusForOnlinePoints::energy_Timer = 100;
  BonusForOnlinePoints::energy_WorkNum = 1;
  BonusForOnlinePoints::knowledge_Timer = 50;
  BonusForOnlinePoints::knowledge_WorkNum = 0;
  BonusForOnlinePoints::knowledge_MultAfter = 1.2f;
  const std::string saved = BonusForOnlinePoints::SaveDataToJson();
  const auto j = nlohmann::ordered_json::parse(saved);
  // An ordered parse keeps the keys as written; a plain json object would sort them and hide a
  // change of order.
  EXPECT_EQ(j.size(), 19u);
  EXPECT_EQ(j.begin().key(), "antimater_inc_Timer");
  EXPECT_EQ(j["energy_Timer"], 100);

  // Without this reset the fields set above would still hold 100, and the checks would pass even
  // if loading did nothing.
  BonusForOnlinePoints::ResetStatics();
  shop->StartBlock(saved);
  EXPECT_EQ(BonusForOnlinePoints::energy_Timer, 100);
  // The test sets just the timer and the level, so the 250 has to be derived from level 1.
  EXPECT_EQ(BonusForOnlinePoints::energy_Multip, 250.0f);
  EXPECT_EQ(BonusForOnlinePoints::knowledge_Multip, 1.2f);
  // The knowledge factor already folded into the scientists is not applied twice.
  EXPECT_EQ(BonusForOnlinePoints::knowledge_MultAfter, 1.2f);
  EXPECT_TRUE(shop->medalOnline->activeSelf());
}

TEST_F(OnlineBonus, UnreadableTextStartsIdleAndIsLogged) {
  int errors = 0;
  // The sink holds errors by reference, so it is taken off again before that local goes out of
  // scope.
  Engine::Debug::SetSink([&](Engine::Debug::Level level, std::string_view) { errors += level == Engine::Debug::Level::Warning; });
  BonusForOnlinePoints::energy_Timer = 9;
  shop->StartBlock("{not json");
  Engine::Debug::SetSink({});
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(BonusForOnlinePoints::energy_Timer, 0);
  // A running level that no table has is idle.
  shop->StartBlock(R"({"energy_Timer":40,"energy_WorkNum":7})");
  // The level falls back to -1 although the text leaves 40 on the timer.
  EXPECT_EQ(BonusForOnlinePoints::energy_WorkNum, -1);
  EXPECT_EQ(BonusForOnlinePoints::energy_Multip, 1.0f);
}

TEST_F(OnlineBonus, AnExpiringLineGoesIdleAndItsOwnerRecomputes) {
  BonusForOnlinePoints::neitrino_Timer = 2;
  BonusForOnlinePoints::neitrino_WorkNum = 2;
  BonusForOnlinePoints::modulesSpeed_Timer = 10;
  BonusForOnlinePoints::modulesSpeed_WorkNum = 0;
  // A round trip through the saved text lets StartBlock derive the factors that the direct
  // assignments above leave out.
  shop->StartBlock(BonusForOnlinePoints::SaveDataToJson());
  // The total is computed by hand once; no such call follows the ticks, so the later drop from 5
  // to 1 has to come from the expiry itself.
  s.hub->TotatNeitrino_MultiplierBonus();
  EXPECT_EQ(s.mn->totalNeitrinoBonus, 5.0f);

  EventMaster::timerMain_Event.Raise();
  EXPECT_EQ(BonusForOnlinePoints::neitrino_Timer, 1);
  EXPECT_EQ(s.mn->totalNeitrinoBonus, 5.0f);
  EventMaster::timerMain_Event.Raise();
  EXPECT_EQ(BonusForOnlinePoints::neitrino_Timer, 0);
  EXPECT_EQ(BonusForOnlinePoints::neitrino_WorkNum, -1);
  EXPECT_EQ(BonusForOnlinePoints::neitrino_Multip, 1.0f);
  EXPECT_EQ(s.mn->totalNeitrinoBonus, 1.0f);
  // The module-speed line still runs, so the marker stays.
  EXPECT_TRUE(shop->medalOnline->activeSelf());
  // Two of the ten ticks are used up, so eight more bring modulesSpeed_Timer to 0.
  for (int i = 0; i < 8; ++i) EventMaster::timerMain_Event.Raise();
  EXPECT_FALSE(shop->medalOnline->activeSelf());
}

}  // namespace
