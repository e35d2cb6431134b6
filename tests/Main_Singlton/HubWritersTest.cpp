/*
 * Checks the hub's writer methods, through which gameplay code changes balances, rates and
 * multipliers. Each test gets a fresh HubScene, sets the inputs on the managers, calls the hub and
 * reads the results from the managers, the labels or a listener on an EventMaster event. Two
 * patterns recur: a gain also raises a lifetime total that a loss leaves alone, and a
 * recalculating method builds its result from several managers and stores it in one field. The
 * events are static, so listeners are attached and detached by the tests themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Achive/AchBlock.h"
#include "Collider/Trap.h"
#include "Main_Singlton/EventMaster.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/DataBaseSciens.h"
#include "HubScene.h"

namespace {

// Counts raises of one event and remembers a value seen inside the handler.
struct Listener {
  int calls = 0;
  void On() { ++calls; }
};

class HubWriters : public ::testing::Test {
 protected:
  // Must stay the first member: the two references below bind to objects that this one creates.
  // The true argument makes the scene start with a saved game present.
  HubScene s{true};
  MnPr& mn = *s.mn;
  LnObj& hub = *s.hub;
};

TEST_F(HubWriters, NeitrinoIncClampsAtZeroButKeepsTheLifetimeTotal) {
  Listener l;
  // The listener is a local while the event is static, so it is detached again before the test
  // returns.
  EventMaster::prestigeChange_Event.Add(&l, &Listener::On);
  hub.Neitrino_Inc(5);
  // 5 - 12.5 would be -7.5, so the balance stops at 0. The lifetime total ignores the loss and
  // stays at 5, and the event is raised for both calls.
  hub.Neitrino_Inc(-12.5f);
  EXPECT_EQ(mn.prestigeScore, 0.0f);
  EXPECT_EQ(mn.prestigeScore_Achive, 5.0f);
  EXPECT_EQ(l.calls, 2);
  EventMaster::prestigeChange_Event.Remove(&l, &Listener::On);
}

TEST_F(HubWriters, AntimaterIncWithZeroRaisesButDoesNotAdvanceTheTrack) {
  Engine::GameObject* dot = s.Panel("achiveON");
  dot->SetActive(false);
  s.ach->achiveON = dot;
  s.ach->antimaterGameBlock = s.Make<AchBlock>("antimatterBlock");
  auto* txt = s.Label("antimaterNow");
  s.info->antimaterNowTxt = txt;
  // The lifetime total already passes the first threshold (100), only a gain reports it.
  mn.antimatterScore_Achive = 150;
  Listener l;
  EventMaster::antimeterChange_Event.Add(&l, &Listener::On);

  // A change of zero still refreshes the label and raises the event, but skips the threshold
  // check, so the indicator stays off although 150 is past 100.
  hub.Antimater_Inc(0);
  EXPECT_EQ(l.calls, 1);
  EXPECT_EQ(mn.antimatterScore_Achive, 150.0f);
  EXPECT_FALSE(dot->activeSelf());
  EXPECT_EQ(txt->text, "0.00");

  // The first real gain moves the lifetime total from 150 to 152.5 and switches the indicator on.
  // The label shows the current balance, which started at 0, with three significant digits: 2.50.
  hub.Antimater_Inc(2.5f);
  EXPECT_EQ(mn.antimatterScore_Achive, 152.5f);
  EXPECT_TRUE(dot->activeSelf());
  EXPECT_EQ(txt->text, "2.50");
  EventMaster::antimeterChange_Event.Remove(&l, &Listener::On);
}

TEST_F(HubWriters, HandlersSeeTheNewValueAndTheRefreshedText) {
  auto* txt = s.Label("antimaterNow");
  s.info->antimaterNowTxt = txt;
  // Copies the balance and the label at the moment the event is raised, which shows that both were
  // written before the raise. The starting value of -1 tells a handler that never ran from one
  // that saw zero.
  struct Probe {
    MnPr* mn;
    Engine::Text* txt;
    float seen = -1;
    std::string seenText;
    void On() {
      seen = mn->antimatterScore;
      seenText = txt->text;
    }
  } probe{&mn, txt, -1, {}};
  EventMaster::antimeterChange_Event.Add(&probe, &Probe::On);
  hub.Antimater_Inc(42);
  EXPECT_EQ(probe.seen, 42.0f);
  EXPECT_EQ(probe.seenText, "42.0");
  EventMaster::antimeterChange_Event.Remove(&probe, &Probe::On);
}

TEST_F(HubWriters, ScoreIncMinusLeavesTheRunTotal) {
  hub.Score_Inc(LargeNum(1000.0));
  hub.Score_Inc_Minus(LargeNum(400.0));
  // The subtraction may round inside LargeNum, so the rest is compared with a tolerance. Spending
  // does not touch the run total, which is therefore compared exactly.
  EXPECT_NEAR(LargeNum::ParseToDouble(mn.enegry_scoreNow), 600.0, 1e-3);
  EXPECT_EQ(LargeNum::ParseToDouble(mn.enegry_scoreAll), 1000.0);
}

TEST_F(HubWriters, ScoreIncComparesTheEnergyHeldNotTheRunTotal) {
  Engine::GameObject* dot = s.Panel("achiveON");
  dot->SetActive(false);
  s.ach->achiveON = dot;
  s.ach->energyBlock = s.Make<AchBlock>("energyBlock");
  // Energy held goes 4000, then 1000, then 2000 while the run total reaches 5000, and the
  // indicator stays off. The last gain of 3000 brings the energy held to exactly 5000, which is
  // enough.
  hub.Score_Inc(LargeNum(4000.0));
  hub.Score_Inc_Minus(LargeNum(3000.0));
  // The run total reaches the first threshold (5000), the energy held (2000) does not.
  hub.Score_Inc(LargeNum(1000.0));
  EXPECT_FALSE(dot->activeSelf());
  hub.Score_Inc(LargeNum(3000.0));
  EXPECT_TRUE(dot->activeSelf());
}

TEST_F(HubWriters, IncreaseQuants) {
  mn.quant = 10;
  mn.quantAchive = 10;
  Listener l;
  EventMaster::quantsRestChange_Event.Add(&l, &Listener::On);
  // The balance goes 10, 7, 12, -8, while the lifetime total only follows the gain of 5, from 10
  // to 15. All three calls raise the event.
  hub.IncreaseQuants(-3);
  EXPECT_EQ(mn.quant, 7);
  EXPECT_EQ(mn.quantAchive, 10);
  hub.IncreaseQuants(5);
  EXPECT_EQ(mn.quant, 12);
  EXPECT_EQ(mn.quantAchive, 15);
  // A spend larger than the balance goes below zero: callers check first.
  hub.IncreaseQuants(-20);
  EXPECT_EQ(mn.quant, -8);
  EXPECT_EQ(l.calls, 3);
  EventMaster::quantsRestChange_Event.Remove(&l, &Listener::On);
}

TEST_F(HubWriters, KnowIncWritesTextsOnlyWhereShownButAlwaysRaises) {
  auto* lab = s.Label("knowledge");
  auto* coll = s.Label("colliderKnowledge");
  s.info->knowledgeTxt = lab;
  s.info->collider_knowledge = coll;
  Listener l;
  EventMaster::knowChange_Event.Add(&l, &Listener::On);

  // With neither the science nor the collider view open, both labels stay empty, yet the knowledge
  // is added and the event raised.
  hub.Know_Inc(10);
  EXPECT_EQ(lab->text, "");
  EXPECT_EQ(coll->text, "");
  EXPECT_EQ(l.calls, 1);

  DataBaseSciens::sciensOpen = true;
  hub.Know_Inc(5);
  EXPECT_EQ(lab->text, "15");
  EXPECT_EQ(coll->text, "");
  DataBaseSciens::sciensOpen = false;
  DataBaseCollider::colliderOpen = true;
  // 10 + 5 - 15 leaves 0, now written to the collider label because that view is the open one. The
  // lifetime total keeps the 15 gained.
  hub.Know_Inc(-15);
  EXPECT_EQ(coll->text, "0");
  EXPECT_EQ(mn.knowledgeAchive, 15.0f);
  EXPECT_EQ(l.calls, 3);
  EventMaster::knowChange_Event.Remove(&l, &Listener::On);
}

TEST_F(HubWriters, TechnoPointsCountTheLifetimeTotalOnlyForGains) {
  Listener l;
  EventMaster::tecnoCardAchive_Event.Add(&l, &Listener::On);
  hub.TechnoPoints_Inc(4);
  // The loss brings the points from 4 to 1 but neither lowers the lifetime total nor raises the
  // event, so the listener is called just once.
  hub.TechnoPoints_Inc(-3);
  EXPECT_EQ(s.comp->MainTechoPoints, 1);
  EXPECT_EQ(s.comp->MainTechoPoints_Achive, 4);
  EXPECT_EQ(l.calls, 1);
  EventMaster::tecnoCardAchive_Event.Remove(&l, &Listener::On);
}

TEST_F(HubWriters, SmallWritersChangeOnlyTheirValue) {
  hub.IncreaseMainOnlineScore(7);
  hub.IncreaseMainOnlineScore(-2);
  EXPECT_EQ(mn.online_BonusPoints, 5);
  hub.NeironInProduct_Inc(3);
  EXPECT_EQ(s.ai->neironPrinter.neiron_in_Porduct, 3);
  hub.GeneratorCardPoint(1.5f);
  EXPECT_EQ(s.cardProgress->generatrProgress, 1.5f);

  // One listener for each event; the four writers below should together produce four calls.
  Listener cards, neurons, flops, speed;
  EventMaster::cardInc_Event.Add(&cards, &Listener::On);
  EventMaster::neironsInc_Event.Add(&neurons, &Listener::On);
  EventMaster::techoValueCh_Event.Add(&flops, &Listener::On);
  EventMaster::knowledgeSpeed_Change_Event.Add(&speed, &Listener::On);
  hub.CardInc(2);
  hub.NeironReady_Inc(25);
  hub.IcnFlops(12.5);
  hub.KnowledgeSpeed_Change(0.5f);
  EXPECT_EQ(s.cardProgress->allCardDrawing, 2.0f);
  EXPECT_EQ(AI::neironReady, 25);
  EXPECT_EQ(s.comp->flops, 12.5);
  EXPECT_EQ(mn.knowledgeSpeed, 0.5f);
  EXPECT_EQ(cards.calls + neurons.calls + flops.calls + speed.calls, 4);
}

TEST_F(HubWriters, AntimaterTechnoResIncSpendsBothAndRaisesNothing) {
  s.comp->flops = 100;
  mn.antimatterScore = 50;
  Listener l;
  EventMaster::antimeterChange_Event.Add(&l, &Listener::On);
  EventMaster::techoValueCh_Event.Add(&l, &Listener::On);
  // Both arguments are signed changes: 100 - 40 = 60 flops and 50 - 20 = 30 antimatter. The same
  // listener sits on both events, so a count of 0 shows that neither was raised.
  hub.Antimater_TechnoResInc(-40, -20);
  EXPECT_EQ(s.comp->flops, 60.0);
  EXPECT_EQ(mn.antimatterScore, 30.0f);
  EXPECT_EQ(mn.antimatterScore_Achive, 0.0f);
  EXPECT_EQ(l.calls, 0);
  hub.Antimater_TechnoResInc(0, 5);
  EXPECT_EQ(mn.antimatterScore_Achive, 5.0f);
}

// Each online factor counts only from 1: below that the line has not started.
TEST_F(HubWriters, OnlineMultipliersBelowOneAreIgnored) {
  mn.antimaterProfitArray.assign(45, 0.0f);
  mn.antimaterProfitArray[0] = 2.0f;
  mn.antimatterSpeed_Research = 1.0f;
  s.comp->upPrgs.antimater_UpTecno = 3.0f;
  ReactorProgress::neitrino_Reactor = 4.0f;
  struct Case {
    float multiplier;
    float speed, perMerge, neutrino;
  };
  // Factors 0 and 0.5 give the same results as 1, so an unstarted line does not wipe out the
  // income. From 1 upwards the factor multiplies: 3 * 1.5 = 4.5 and 4 * 1.5 = 6.
  const Case cases[] = {{0.0f, 3.0f, 3.0f, 4.0f}, {0.5f, 3.0f, 3.0f, 4.0f}, {1.0f, 3.0f, 3.0f, 4.0f},
                        {1.5f, 4.5f, 4.5f, 6.0f}, {2.0f, 6.0f, 6.0f, 8.0f}};
  for (const Case& c : cases) {
    BonusForOnlinePoints::antimater_inc_Multip = c.multiplier;
    BonusForOnlinePoints::antimater_for_merge_Multip = c.multiplier;
    BonusForOnlinePoints::neitrino_Multip = c.multiplier;
    hub.Antimater_Speed();
    hub.AntimaterForMergeQua();
    hub.TotatNeitrino_MultiplierBonus();
    EXPECT_EQ(mn.antimatterSpeed, c.speed) << c.multiplier;
    EXPECT_EQ(mn.antimatterForMerge, c.perMerge) << c.multiplier;
    EXPECT_EQ(mn.totalNeitrinoBonus, c.neutrino) << c.multiplier;
  }
}

TEST_F(HubWriters, AntimatterSpeedSumsEverySourceAndShowsTheBoostedRate) {
  auto* txt = s.Label("speed");
  s.info->antimaterSpeedTxt = txt;
  // The scene does not run this start block, so the test does, before it picks the scientist
  // status.
  mn.StartBlock();
  mn.scienistStatusNow = MnPr::SceinistStatus::Bachelor;  // 0.1 per second
  mn.antimatterSpeed_Research = 0.25f;
  s.collider->collider_AntimaterProfit = 0.5f;
  ReactorProgress::reactorlvls_ToFilling->at(0) = 1;
  ReactorProgress::AppointBonus();  // +12
  s.cards->antimater_production_2 = 2.0f;
  mn.antimaterProfit_rwrdBonus = 2;
  hub.Antimater_Speed();
  // The stored speed is the plain sum, 14.85. The reward factor of 2 shows only in the label, as
  // 29.7. The exact comparison of floats relies on rounding the same way as the code, so the order
  // of the terms matters.
  EXPECT_EQ(mn.antimatterSpeed, 0.1f + 0.25f + 0.5f + 12.0f + 2.0f);
  EXPECT_EQ(txt->text, "+ 29.7/sec");
}

TEST_F(HubWriters, NeutrinoMultiplierAndWeight) {
  mn.prestigeIncrease = 50;
  mn.neitrinoBonus_Research = 20;
  s.comp->upPrgs.neitrino_UpTecno = 2;
  s.cards->neitrino_production_4 = 10;
  ReactorProgress::neitrino_Reactor = 4;
  hub.TotatNeitrino_MultiplierBonus();
  // Three inputs are percentages, so 50, 20 and 10 become 1.5, 1.2 and 1.1. The reactor value 4
  // and the techno upgrade 2 are plain factors. The product is about 15.84.
  EXPECT_EQ(mn.totalNeitrinoBonus, 4.0f * 1.5f * 1.2f * 2.0f * 1.1f);

  s.cards->neitrino_Power_5 = 2.9f;
  s.upAnti->weightPerstigeUP_Lv = 7;
  hub.TotatNeitrinoPower();
  // The card bonus of 2.9 counts as 2 because its fraction is dropped; with upgrade level 7 and a
  // base of 1 the weight is 10.
  EXPECT_EQ(mn.weightprestigeIncrease, 2 + 7 + 1);
}

TEST_F(HubWriters, ReactorEczoPowerUsesTheResearchLevelAndTheCardBonus) {
  s.research->reactor_lvl = 2;  // 25 % per level in the first tier
  s.cards->reactor_EnergyMultiplier_21 = 50;
  hub.ReactorEczoPower();
  // Level 2 gives 2 * 25 % = 50 %, a factor of 1.5. The card bonus of 50 % gives another 1.5, and
  // the two multiply to 2.25 where adding the percentages would give 2.
  EXPECT_DOUBLE_EQ(mn.rodsBonus_Research, 1.5 * 1.5);
  // A level the table does not hold (a bad save) is clamped, not read past the end.
  s.research->reactor_lvl = 9999;
  s.cards->reactor_EnergyMultiplier_21 = 0;
  hub.ReactorEczoPower();
  EXPECT_FLOAT_EQ(static_cast<float>(mn.rodsBonus_Research), (s.research->reactor_Inc_Arr.back() + 100) / 100);
}

TEST_F(HubWriters, ColliderMultiplierIsTheSumOfTheTraps) {
  // With no traps the sum is 0, not a neutral 1.
  hub.CalcMultiplierCollider();
  EXPECT_EQ(mn.colliderMultiplier, 0.0);
  for (double p : {1.5, 2.0, 0.25}) {
    Trap* t = s.Make<Trap>("trap");
    t->profit = p;
    s.traps->all_traps.push_back(t);
  }
  hub.CalcMultiplierCollider();
  EXPECT_EQ(mn.colliderMultiplier, 3.75);
}

TEST_F(HubWriters, FlopsSpeedCountsOnlyTheOpenLines) {
  // A line yields its profit divided by its speed value: 10/2, 20/4, 30/5 and 40/8 give 5, 5, 6
  // and 5. The unused lines have a speed of 1, so that dividing stays defined, and a profit of 0.
  s.comp->profit_Now = {10, 20, 30, 40, 0, 0, 0, 0, 0};
  s.comp->speed_Now = {2, 4, 5, 8, 1, 1, 1, 1, 1};
  Listener l;
  EventMaster::techoSpeedCh_Event.Add(&l, &Listener::On);
  struct Case {
    int open;
    double speed;
  };
  // Three open lines give 5 + 5 + 6 = 16 and four give 21. A count of 99 is more than the nine
  // entries and still gives 21, so the loop has to stop at the end of the lists.
  for (const Case& c : {Case{0, 0}, Case{1, 5}, Case{3, 16}, Case{4, 21}, Case{99, 21}}) {
    s.comp->allOpenLine = c.open;
    hub.Flops_Speed();
    EXPECT_EQ(s.comp->flops_speed, c.speed) << c.open;
  }
  EXPECT_EQ(l.calls, 5);
  EventMaster::techoSpeedCh_Event.Remove(&l, &Listener::On);
}

}  // namespace
