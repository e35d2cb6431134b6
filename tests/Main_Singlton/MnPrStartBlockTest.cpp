/*
 * Checks the state MnPr ends up with after a new game, a loaded save and a prestige restart. The
 * tests build a HubScene, plain for a new game or with true for a saved one, write values straight
 * into MnPr and the shop levels, then call StartBlock or Restart_Prestige and read the fields
 * back. Shop levels have to be written before that call, because the derived numbers are worked
 * out inside it. The last test runs the scene itself and follows MnPr's event subscription from
 * start to destruction.
 */
#include <gtest/gtest.h>

#include "Main_Singlton/EventMaster.h"
#include "HubScene.h"

namespace {

// Puts odd values everywhere the new-game column names a value.
void Scramble(MnPr& mn) {
  mn.maxAtomsLVL = 300;
  mn.maxAtomsLVL_Now = 200;
  mn.enegry_scoreAll = LargeNum(5.0f, 40);
  mn.enegry_scoreNow = LargeNum(2.0f, 30);
  mn.antimatterScore = 77;
  mn.prestigeScore = 12;
  mn.neitrinoBonus_Research = 3;
  mn.atomLvlNow = 118;
  mn.moneySpeed_SlotBonus = 50;
  mn.antimatterSpeed_Research = 4;
  mn.antimatterOffline = 9;
  mn.scienistStatusNow = MnPr::SceinistStatus::Rector;
  mn.energyProfit_rwrdBonus = 2;
  mn.antimaterProfit_rwrdBonus = 2;
  mn.creationTime_rwrdBonus = 5;
  mn.tapsAll = mn.tapsAll_Achive = mn.autoMerging = mn.allAtomsCreated_Achive = 9;
  mn.timeInGame_Achive = 999;
  mn.prestigeScore_Achive = mn.antimatterScore_Achive = 8;
  mn.caugthPParticlesAll = mn.resetGameAll = 7;
  mn.rodsBonus = 6;
  mn.knowledge = mn.knowledgeAchive = mn.studySpeed_Research = mn.knowledgeSpeed = mn.knowledgeOffline = 5;
  mn.bonus_Legendary_Sciens = mn.bonus_Legendary_Reactor = 300;
  mn.colliderMultiplier = 40;
  mn.bonus_Legendary_Collider = 300;
  mn.quant = 345;
  mn.quantAchive = 1000;
  mn.online_BonusPoints = 61;
}

TEST(MnPrStartBlock, NewGameResetsEverythingButQuantsAndOnlinePoints) {
  HubScene s;
  MnPr& mn = *s.mn;
  Scramble(mn);
  mn.StartBlock();
  EXPECT_EQ(mn.maxAtomsLVL, 0);
  EXPECT_EQ(mn.maxAtomsLVL_Now, 0);
  EXPECT_EQ(mn.enegry_scoreAll.vaL, 0.0f);
  EXPECT_EQ(mn.enegry_scoreAll.poW, 0);
  EXPECT_EQ(mn.enegry_scoreNow.vaL, 0.0f);
  EXPECT_EQ(mn.enegry_scoreNow.poW, 0);
  EXPECT_EQ(mn.antimatterScore, 0.0f);
  EXPECT_EQ(mn.prestigeScore, 0.0f);
  EXPECT_EQ(mn.atomLvlNow, 0);
  EXPECT_EQ(mn.moneySpeed_SlotBonus, 0.0);
  EXPECT_EQ(mn.antimatterOffline, 0.15f);
  EXPECT_EQ(mn.scienistStatusNow, MnPr::SceinistStatus::Schoolboy);
  EXPECT_EQ(mn.energyProfit_rwrdBonus, 1);
  EXPECT_EQ(mn.antimaterProfit_rwrdBonus, 1);
  EXPECT_EQ(mn.creationTime_rwrdBonus, 1);
  EXPECT_EQ(mn.timeInGame_Achive, 0);
  EXPECT_EQ(mn.rodsBonus, 1.0);
  EXPECT_EQ(mn.knowledgeSpeed, 0.0f);
  EXPECT_EQ(mn.bonus_Legendary_Sciens, 100);
  EXPECT_EQ(mn.bonus_Legendary_Reactor, 100);
  EXPECT_EQ(mn.bonus_Legendary_Collider, 100.0);
  EXPECT_EQ(mn.colliderMultiplier, 1.0);
  // Kept through a new game; the lifetime quants never stay below the balance.
  EXPECT_EQ(mn.quant, 345);
  // Scramble left 1000 here. The reset has to come before the raise to the balance: the other way
  // round, 1000 would pass the raise and then drop to 0.
  EXPECT_EQ(mn.quantAchive, 345);
  EXPECT_EQ(mn.online_BonusPoints, 61);
  // Derived from the rank and the shops.
  EXPECT_EQ(mn.antimatterSpeed, 0.02f);
  // With no speed levels this is (8 - 0.1 * 0) / 1, so the divisor must go back from 5 to 1 before
  // it is used.
  EXPECT_EQ(mn.timeToCreate, 8.0f);
  EXPECT_EQ(mn.offlineTime, 30);
  EXPECT_EQ(mn.bustForAntimaterUps, 1.0f);
  EXPECT_EQ(mn.bustForRewardUps, 100.0f);
  EXPECT_EQ(mn.weightprestigeIncrease, 1);
  EXPECT_EQ(mn.SaveTimer(), 30.0f);
  // Asserted, because index 44 is the last of 45 and a shorter array must end the test before the
  // reads below.
  ASSERT_EQ(mn.antimaterProfitArray.size(), 45u);
  EXPECT_EQ(mn.antimaterProfitArray[42], 60.0f);
  EXPECT_EQ(mn.antimaterProfitArray[44], 70.0f);
}

TEST(MnPrStartBlock, SavedGameKeepsItsValues) {
  HubScene s{true};
  MnPr& mn = *s.mn;
  Scramble(mn);
  // The creation time is divided by this field, so a 0 would leave no finite time.
  mn.creationTime_rwrdBonus = 0;
  mn.StartBlock();
  EXPECT_EQ(mn.antimatterScore, 77.0f);
  EXPECT_EQ(mn.timeInGame_Achive, 999);
  // A creation divisor saved as 0 becomes 1 before the creation time is worked out.
  EXPECT_EQ(mn.creationTime_rwrdBonus, 1);
  EXPECT_EQ(mn.timeToCreate, 8.0f);
  // Lifetime quants above the balance stay.
  EXPECT_EQ(mn.quantAchive, 1000);
}

TEST(MnPrStartBlock, QuantAchiveIsRaisedToTheBalance) {
  HubScene s{true};
  s.mn->quant = 50;
  s.mn->quantAchive = 20;
  s.mn->StartBlock();
  EXPECT_EQ(s.mn->quantAchive, 50);
}

TEST(MnPrStartBlock, CircleNumberOfTheHighestLevel) {
  struct Case {
    int maxLvl, circle;
  };
  // A circle is 118 levels and the division rounds down: 117 / 118 gives 0, 118 gives 1, and 2359
  // is one short of 20 * 118 = 2360, so it gives 19.
  for (const Case& c : {Case{0, 0}, Case{117, 0}, Case{118, 1}, Case{236, 2}, Case{2359, 19}}) {
    HubScene s{true};
    s.mn->maxAtomsLVL = c.maxLvl;
    s.mn->StartBlock();
    EXPECT_EQ(MnPr::cyrcleNum, c.circle) << c.maxLvl;
  }
}

TEST(MnPrStartBlock, ValuesDerivedFromTheShops) {
  HubScene s{true};
  s.upMoney->createSpeedUP_Lv = 10;
  s.upMoney->twoAtomsChanceUP_Lv = 12;
  s.upMoney->atomPlusOneLvlUP_Lv = 3;
  s.upAnti->offlineUP_Lv = 4;
  s.upAnti->mergeAtomPlusUPNew_Lv = 6;
  s.upAnti->morePreatigeUP_Lv = 2;
  s.upAnti->antimeterBoostUP_Lv = 25;
  s.upAnti->weightPerstigeUP_Lv = 5;
  s.upReward->rwrdEnergyBonusUP_Lv = 10;
  s.mn->creationTime_rwrdBonus = 5;
  s.mn->StartBlock();
  // (8 - 1) / 5 = 1.4 seen from level 10 and a divisor of 5.
  EXPECT_EQ(s.mn->timeToCreate, (8.0f - 0.1f * 10.0f) / 5.0f);
  EXPECT_EQ(s.mn->chanceTwoCreate, 12);
  EXPECT_EQ(s.mn->chanceCreatLvlPlusAtom, 3);
  // The base of 30 plus 30 for each of the four levels.
  EXPECT_EQ(s.mn->offlineTime, 150);
  EXPECT_EQ(s.mn->chanceMergeLvlPlus, 1.5f);
  EXPECT_EQ(s.mn->prestigeIncrease, 100);
  EXPECT_EQ(s.mn->bustForAntimaterUps, 0.1f * 25.0f + 1.0f);
  EXPECT_EQ(s.mn->bustForRewardUps, 390.0f);
  EXPECT_EQ(s.mn->weightprestigeIncrease, 6);
}

TEST(MnPrRestartPrestige, NewRunKeepsTheHighestLevelAndTheBoost) {
  HubScene s{true};
  MnPr& mn = *s.mn;
  mn.creationTime_rwrdBonus = 5;
  mn.StartBlock();
  mn.enegry_scoreAll = LargeNum(1.0f, 50);
  mn.enegry_scoreNow = LargeNum(1.0f, 20);
  mn.maxAtomsLVL = 300;
  mn.maxAtomsLVL_Now = 250;
  s.upMoney->createSpeedUP_Lv = 0;
  s.upAnti->offlineUP_Lv = 1;
  mn.Restart_Prestige();
  EXPECT_EQ(mn.enegry_scoreAll.vaL, 0.0f);
  EXPECT_EQ(mn.enegry_scoreNow.vaL, 0.0f);
  EXPECT_EQ(mn.maxAtomsLVL, 300);
  EXPECT_EQ(mn.maxAtomsLVL_Now, 0);
  // 8 / 5 = 1.6: the divisor set before StartBlock outlives the restart.
  EXPECT_EQ(mn.timeToCreate, 8.0f / 5.0f);
  EXPECT_EQ(mn.offlineTime, 60);
}

TEST(MnPrStart, SubscribesTheEnergyRateAndAnnouncesTheCircle) {
  HubScene s;
  s.mn->StartBlock();
  struct Counter {
    int calls = 0;
    void On() { ++calls; }
  } circle;
  // Subscribed before Begin, since the announcement is made while the scene starts and a later
  // listener would miss it.
  EventMaster::cyrcleChange_Event.Add(&circle, &Counter::On);
  s.Begin();
  EXPECT_EQ(circle.calls, 1);
  // Casting to const void* gives the address of the complete object, which is the key the event
  // counts its subscribers by.
  const void* key = dynamic_cast<const void*>(s.mn);
  EXPECT_EQ(EventMaster::moneySpeed_event.CountFor(key), 1);
  s.scene->Destroy(s.mnObject);
  s.Step(0.0);
  EXPECT_EQ(EventMaster::moneySpeed_event.CountFor(key), 0);
  // The counter is a local, so the static event must let go of it before the test returns.
  EventMaster::cyrcleChange_Event.Remove(&circle, &Counter::On);
}

}  // namespace
