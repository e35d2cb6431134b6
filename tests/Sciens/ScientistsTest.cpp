// The lab's ordinary scientists: the tables, hiring, the studies and the x2 doubling on the
// one-second tick, the rescales of every stored profit, the save of the seats and the faults
// mended in finishing a study early.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/UpTechnoProgress.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveMain.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/ReactorProgress.h"
#include "ScientistsScene.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

using Engine::PlayerPrefs;

// Every tick, the knowledge speed is exactly what the producing seats earn.
#define EXPECT_SPEED_IS_PRODUCING(s) EXPECT_FLOAT_EQ((s).mn->knowledgeSpeed, (s).Producing())

// ---- tables ------------------------------------------------------------------------------------

TEST(ScientistTables, PricesGainsAndTimesByLevel) {
  ScientistsScene s;
  const DataBaseSciens& db = *s.db;
  EXPECT_EQ(db.costScientist,
            (std::vector<int>{100, 150, 450, 1250, 8500, 24000, 45000, 95000, 135000, 200000, 350000, 500000}));
  ASSERT_EQ(db.upScientist.size(), 25u);
  ASSERT_EQ(db.knowForUp.size(), 25u);
  ASSERT_EQ(db.timeForUp_Base.size(), 25u);
  // One sampled table row: l is the zero-based level index, so the study it describes leads from
  // shown level l + 1 to l + 2.
  struct Row {
    int l, cost, seconds;
    float know;
  };
  // The rows are samples, not the whole table. In each of them the gain is the index plus one, so
  // index 12 adds 13 knowledge per second.
  for (const Row& r : {Row{0, 75, 5, 1}, Row{1, 125, 10, 2}, Row{5, 750, 60, 6}, Row{12, 2500, 220, 13},
                       Row{17, 4000, 420, 18}, Row{20, 6000, 550, 21}, Row{24, 10000, 750, 25}}) {
    SCOPED_TRACE(r.l);
    EXPECT_EQ(db.upScientist[static_cast<size_t>(r.l)], r.cost);
    EXPECT_EQ(db.timeForUp_Base[static_cast<size_t>(r.l)], r.seconds);
    // Without study speed research the working table equals the base table; the next test shows
    // them drifting apart.
    EXPECT_EQ(db.timeForUp[static_cast<size_t>(r.l)], r.seconds);
    EXPECT_EQ(db.knowForUp[static_cast<size_t>(r.l)], r.know);
  }
  EXPECT_EQ(db.costOpenUniversitiSlot, 2000);
  EXPECT_EQ(DataBaseSciens::timerRwwBonus, 2700);
  EXPECT_EQ(db.lvlSciensNow, 0);
  EXPECT_EQ(db.knowStartValue, 1);
  ASSERT_EQ(db.photoSciensSprt.size(), 18u);
  ASSERT_EQ(db.legendaryBust_Sceint.size(), 50u);
  // The iterator pair copies the first seven entries, so a wrong early step is reported as a whole
  // list; the last two entries are checked on their own.
  EXPECT_EQ(std::vector<int>(db.legendaryBust_Sceint.begin(), db.legendaryBust_Sceint.begin() + 7),
            (std::vector<int>{105, 110, 115, 120, 125, 131, 137}));
  EXPECT_EQ(db.legendaryBust_Sceint[48], 991);
  EXPECT_EQ(db.legendaryBust_Sceint[49], 1040);
}

TEST(ScientistTables, StudyTimesFollowTheStudySpeedResearchRoundedUp) {
  struct Case {
    float percent;
    int first, second, last;
  };
  // The percentage comes off the base time and any fraction is rounded up. At 14, 10 s gives 8.6
  // and so 9, and 750 s gives exactly 645. At 98, 5 s gives 0.1 and so 1, which keeps even the
  // shortest study from taking no time.
  for (const Case& c : {Case{0, 5, 10, 750}, Case{14, 5, 9, 645}, Case{98, 1, 1, 15}}) {
    SCOPED_TRACE(c.percent);
    ScientistsScene s;
    s.mn->studySpeed_Research = c.percent;
    s.db->TimeArrayRecalculation();
    EXPECT_EQ(s.db->timeForUp[0], c.first);
    EXPECT_EQ(s.db->timeForUp[1], c.second);
    EXPECT_EQ(s.db->timeForUp[24], c.last);
    // The recalculation writes timeForUp and leaves the base table alone, so a later change of the
    // research starts from the full times again instead of shortening shortened ones.
    EXPECT_EQ(s.db->timeForUp_Base[1], 10);
  }
}

TEST(ScientistTables, TheUniversityBonusAddsTheResearchAndTheWholeCardKnowledge) {
  ScientistsScene s;
  DataBaseResearh& research = *s.research;
  research.moreKnowledge_lvl = 2;
  // The fraction must be dropped, not rounded: 2.9 adds 2, while rounding would add 3 and fail the
  // sum below.
  s.hub->cardBonus->scient_moreUNiverKnow_14 = 2.9f;
  s.db->KnowUniverBonus();
  EXPECT_EQ(s.db->know_Univer_Bonus, static_cast<int>(research.moreKnowledge_Inc_Arr[2]) + 2);
}

// ---- hire, study and x2 on the clock --------------------------------------------------------------

TEST(Scientists, AHireStudyAndDoublingKeepTheSpeedTheSumOfTheProducingSeats) {
  ScientistsScene s;
  // Exactly enough for two hires, 100 and then 150, so the balance checks also prove which price
  // each hire took.
  s.mn->prestigeScore = 250;
  s.mn->antimatterScore = 100;
  s.mn->quant = 10;
  s.Hire(7);
  Scientist& a = s.Seat(0);
  EXPECT_EQ(a.scienstVariant, 7);
  EXPECT_EQ(a.levelNow, 0);
  EXPECT_FLOAT_EQ(a.knowlgeProfit, 1.0f);
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, 150.0f);
  EXPECT_EQ(s.all->allOpenScientist, 1);
  EXPECT_FALSE(s.PortraitButton(7)->gameObject()->activeSelf());
  EXPECT_EQ(a.levelNowTxt->text, "1");
  EXPECT_EQ(a.knowSpeedTxt->text, "+1.00 /sec");
  EXPECT_SPEED_IS_PRODUCING(s);

  // The second costs 150; the knowledge grows by the speed every second.
  s.Hire(3);
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, 0.0f);
  const float before = s.mn->knowledge;
  s.Ticks(3);
  // Two seats at level index 0 earn 1 each, so three seconds at speed 2 add 6.
  EXPECT_FLOAT_EQ(s.mn->knowledge, before + 6.0f);

  // The first study: 75 antimatter, 5 s, nothing produced meanwhile.
  s.OpenCard(0);
  const float antimatter = s.mn->antimatterScore;
  ASSERT_TRUE(s.ButtonAt(s.lab->infoSciensPanel, "LevelUp")->Press());
  EXPECT_FLOAT_EQ(s.mn->antimatterScore, antimatter - 75.0f);
  EXPECT_TRUE(a.onStudy);
  EXPECT_FALSE(s.lab->infoSciensPanel->activeSelf());
  EXPECT_SPEED_IS_PRODUCING(s);
  EXPECT_FLOAT_EQ(s.mn->knowledgeSpeed, 1.0f);
  // Empties the sounds gathered so far, so that the check after the study sees just those of the
  // study itself.
  s.Drain();
  for (int t = 0; t < 4; ++t) {
    s.Ticks(1);
    EXPECT_TRUE(a.onStudy) << t;
    EXPECT_SPEED_IS_PRODUCING(s);
  }
  // Four of the five seconds have passed, so the bar stands at 4 / 5. The study must still be
  // running here, as the fifth tick ends it.
  EXPECT_FLOAT_EQ(a.univerSlot->fillngImage->fillAmount(), 0.8f);
  s.Ticks(1);
  EXPECT_FALSE(a.onStudy);
  EXPECT_EQ(a.levelNow, 1);
  EXPECT_FLOAT_EQ(a.knowlgeProfit, 2.0f);
  // The finished seat comes back with its old 1 plus the gain of 1, and the other seat still earns
  // 1: 2 + 1 = 3.
  EXPECT_FLOAT_EQ(s.mn->knowledgeSpeed, 3.0f);
  EXPECT_EQ(s.Drain(), std::vector<std::string>{"corefuse"});
  // Pressing the seat during a study did nothing; now it opens the card again.
  EXPECT_SPEED_IS_PRODUCING(s);

  // x2 for quants, twice without a tick between: 5398 s left, doubled once.
  s.OpenCard(0);
  ASSERT_TRUE(s.ButtonAt(s.lab->infoSciensPanel, "RewardQuants")->Press());
  s.Card().RewardBonusQuant();
  // Each purchase adds 2700 s and uses up one second at once: 2700 becomes 2699, then 2699 + 2700
  // = 5399 becomes 5398.
  EXPECT_EQ(a.timer_RwrBonus, 5398);
  EXPECT_EQ(a.rewardSceintBonus, 2);
  // The second purchase lengthens the doubling but must not multiply again: the profit goes from 2
  // to 4, not to 8. Both purchases are still paid, 2 quants each.
  EXPECT_FLOAT_EQ(a.knowlgeProfit, 4.0f);
  EXPECT_EQ(s.mn->quant, 6);
  EXPECT_EQ(s.Events("SQ_Scientist_x2_45min_Know"), 2);
  EXPECT_SPEED_IS_PRODUCING(s);
  s.Ticks(2);
  EXPECT_EQ(a.timer_RwrBonus, 5396);
  // The clock shows whole minutes and the seconds left over: 89 × 60 + 56 = 5396.
  EXPECT_EQ(s.Card().timerValTxt->text, "89 : 56");

  // The doubling runs out: the profit is halved, and the speed loses that half.
  a.timer_RwrBonus = 2;
  s.Ticks(1);
  EXPECT_EQ(a.rewardSceintBonus, 2);
  s.Ticks(1);
  EXPECT_EQ(a.timer_RwrBonus, 0);
  EXPECT_EQ(a.rewardSceintBonus, 1);
  EXPECT_FALSE(a.rwrdBonus);
  EXPECT_FLOAT_EQ(a.knowlgeProfit, 2.0f);
  // The speed was 4 + 1 = 5 and loses 2, half of the doubled profit, which leaves 3.
  EXPECT_FLOAT_EQ(s.mn->knowledgeSpeed, 3.0f);
  EXPECT_SPEED_IS_PRODUCING(s);
}

TEST(Scientists, AStudyDuringADoublingAddsADoubledGainAndStopsItsClock) {
  ScientistsScene s;
  s.mn->prestigeScore = 100;
  s.mn->antimatterScore = 1000;
  s.mn->quant = 2;
  s.Hire(0);
  Scientist& a = s.Seat(0);
  s.OpenCard(0);
  s.Card().RewardBonusQuant();
  // The single purchase takes both quants and has already spent its first second, so 2699 is the
  // value that must stay frozen through the study.
  EXPECT_EQ(a.timer_RwrBonus, 2699);
  EXPECT_FLOAT_EQ(a.knowlgeProfit, 2.0f);
  s.OpenCard(0);
  s.Card().UpScientist();
  // The timer is read before each tick, and the fifth tick ends the study. That tick does not
  // count the doubling down either, since the sixth one is what brings it to 2698.
  for (int t = 0; t < 5; ++t) {
    EXPECT_EQ(a.timer_RwrBonus, 2699) << t;  // stands still while studying
    s.Ticks(1);
    EXPECT_SPEED_IS_PRODUCING(s);
  }
  // (1 + 2 × 1) doubled, then the clock goes on.
  EXPECT_FALSE(a.onStudy);
  EXPECT_FLOAT_EQ(a.knowlgeProfit, 2.0f + 2.0f);
  s.Ticks(1);
  EXPECT_EQ(a.timer_RwrBonus, 2698);
  // At its end the whole profit, gain included, is halved.
  a.timer_RwrBonus = 1;
  s.Ticks(1);
  // Halving 4 gives 2, which is the first profit of 1 plus the gain of 1. The gain had to enter
  // doubled, or this halving would take away more than the doubling gave.
  EXPECT_FLOAT_EQ(a.knowlgeProfit, 2.0f);
  EXPECT_SPEED_IS_PRODUCING(s);
}

TEST(Scientists, TheOnlineFactorCountsOnlyFromOne) {
  struct Case {
    const char* name;
    float online;
    float hired, afterStudy;
  };
  // Before the online bonus shop starts the factor is 0: it must not wipe the profit.
  for (const Case& c : {Case{"not started", 0.0f, 1.0f, 2.0f}, Case{"idle", 1.0f, 1.0f, 2.0f},
                        Case{"running x2", 2.0f, 2.0f, 4.0f}}) {
    SCOPED_TRACE(c.name);
    ScientistsScene s;
    // The factor has to be in place before the hire, because a seat stores its profit already
    // multiplied. With 2 the hire stores 2, and the study adds 1 × 2 to reach 4.
    BonusForOnlinePoints::knowledge_Multip = c.online;
    s.mn->prestigeScore = 100;
    s.mn->antimatterScore = 75;
    s.Hire(4);
    EXPECT_FLOAT_EQ(s.Seat(0).knowlgeProfit, c.hired);
    s.OpenCard(0);
    s.Card().UpScientist();
    s.Ticks(5);
    EXPECT_FLOAT_EQ(s.Seat(0).knowlgeProfit, c.afterStudy);
    EXPECT_SPEED_IS_PRODUCING(s);
  }
}

TEST(Scientists, EveryMultiplierEntersAHire) {
  ScientistsScene s;
  ReactorProgress::know_Reactor = 2.0f;
  s.mn->bonus_Legendary_Sciens = 110;
  s.hub->computerLinePr->upPrgs.knowledge_UpTecno = 1.25f;
  s.hub->cardBonus->scient_knowledgeBust_12 = 20.0f;
  s.mn->prestigeScore = 100;
  s.Hire(2);
  // The legendary bonus is a whole percentage, so 110 means 1.1, while the card bonus is an
  // addition to 100, so 20 means 1.2. The profit is 2 × 1.1 × 1.25 × 1.2 = 3.3 for a base
  // knowledge of 1.
  const float expected = 2.0f * (110.0f / 100.0f * 1.0f * 1.25f) * ((20.0f + 100.0f) / 100.0f);
  EXPECT_FLOAT_EQ(s.Seat(0).knowlgeProfit, expected);
  EXPECT_SPEED_IS_PRODUCING(s);
}

// ---- the card's purchases ---------------------------------------------------------------------------

TEST(ScientistCard, TheLastLevelForQuantsByLevel) {
  struct Case {
    int level;  // index
    int quants;
    int price;  // 0: too few, the shop opens
  };
  // The levels sit on the price steps: index 9 pays 100, index 10 pays 75, and 15 and 23 pay 50.
  // The fourth number of quants, 50, is just enough, and the last case, with 49, is one short.
  for (const Case& c : {Case{9, 100, 100}, Case{10, 75, 75}, Case{15, 60, 50}, Case{23, 50, 50}, Case{15, 49, 0}}) {
    SCOPED_TRACE(c.level);
    ScientistsScene s;
    s.mn->prestigeScore = 100;
    s.Hire(1);
    Scientist& a = s.Seat(0);
    a.levelNow = c.level;
    // The level is set by hand and brings no profit with it. The profit and the speed must be
    // given the same 10, or the sum checked at the end would not start out balanced.
    a.knowlgeProfit = 10.0f;
    s.mn->knowledgeSpeed = 10.0f;
    s.mn->quant = c.quants;
    s.OpenCard(0);
    s.Drain();
    ASSERT_TRUE(s.ButtonAt(s.lab->infoSciensPanel, "MaxLevel")->Press());
    if (c.price == 0) {
      EXPECT_EQ(s.mn->quant, c.quants);
      EXPECT_TRUE(s.ocp->shopPanel->activeSelf());
      // Only the shop's own opening sound.
      EXPECT_EQ(s.Drain(), std::vector<std::string>{"menuopen"});
      EXPECT_EQ(a.levelNow, c.level);
      continue;
    }
    EXPECT_EQ(s.mn->quant, c.quants - c.price);
    EXPECT_EQ(a.levelNow, 24);
    float gain = 0;
    // Adds the gain of each level passed, without the table's last entry, as index 24 is where the
    // seat stops. From index 9 this is 10 + … + 24 = 255, from index 23 just 24.
    for (int l = c.level; l < 24; ++l) gain += static_cast<float>(l + 1);
    EXPECT_FLOAT_EQ(a.knowlgeProfit, 10.0f + gain);
    EXPECT_EQ(a.levelNowTxt->text, "Max\n25");
    EXPECT_EQ(s.Card().costText->text, "Max");
    // At the last level both purchases must be switched off, as there is no further level to pay
    // for.
    EXPECT_FALSE(s.Card().upScientist->interactable);
    EXPECT_FALSE(s.Card().maxLvlBttn->interactable);
    EXPECT_EQ(s.Events("SQ_Scientist_MaxLvl"), 1);
    EXPECT_SPEED_IS_PRODUCING(s);
  }
}

TEST(ScientistCard, TheLastLevelFromTheFirstEarnsThreeHundredAndOne) {
  ScientistsScene s;
  s.mn->prestigeScore = 100;
  s.mn->quant = 100;
  s.Hire(5);
  s.OpenCard(0);
  s.Card().UpMaxStudyLvl_Quants();
  // The first profit of 1 plus the gains 1 + 2 + … + 24 = 300. The table's entry of 25 at index 24
  // is not granted.
  EXPECT_FLOAT_EQ(s.Seat(0).knowlgeProfit, 301.0f);
  EXPECT_FLOAT_EQ(s.mn->knowledgeSpeed, 301.0f);
  EXPECT_EQ(s.Card().levelText->text, "25/25");
}

TEST(ScientistCard, TooFewQuantsForTheDoublingOpenTheShopWithASound) {
  ScientistsScene s;
  s.mn->prestigeScore = 100;
  s.mn->quant = 1;
  s.Hire(5);
  s.OpenCard(0);
  // Opening the card may leave sounds of its own, so they are cleared before the refused purchase
  // is made.
  s.Drain();
  s.Card().RewardBonusQuant();
  // The purchase's own sound, then the shop's.
  EXPECT_EQ(s.Drain(), (std::vector<std::string>{"menuopen", "menuopen"}));
  EXPECT_TRUE(s.ocp->shopPanel->activeSelf());
  EXPECT_EQ(s.Seat(0).timer_RwrBonus, 0);
  EXPECT_EQ(s.mn->quant, 1);
}

TEST(ScientistCard, ABreakFreesTheSeatThePriceStepAndThePortrait) {
  ScientistsScene s;
  s.mn->prestigeScore = 1e6f;
  // Each hire takes the first empty seat, so portrait 7 ends up in seat 4, the one broken below.
  for (int p : {0, 1, 2, 3, 7}) s.Hire(p);
  EXPECT_EQ(s.all->allOpenScientist, 5);
  EXPECT_FALSE(s.PortraitButton(7)->gameObject()->activeSelf());
  s.OpenCard(4);
  ASSERT_TRUE(s.ButtonAt(s.lab->infoSciensPanel, "Break")->Press());
  EXPECT_TRUE(s.lab->breakScientInfo->activeSelf());
  ASSERT_TRUE(s.ButtonAt(s.lab->breakScientInfo, "Window/Accept")->Press());
  EXPECT_FALSE(s.lab->breakScientInfo->activeSelf());
  EXPECT_FALSE(s.lab->infoSciensPanel->activeSelf());
  EXPECT_EQ(s.all->allOpenScientist, 4);
  EXPECT_FALSE(s.Seat(4).Hired());
  EXPECT_EQ(s.Seat(4).scienstVariant, -1);
  EXPECT_TRUE(s.Seat(4).plus->activeSelf());
  EXPECT_SPEED_IS_PRODUCING(s);
  // The four seats left earn 1 each, so the removed seat's profit has to leave the speed together
  // with the seat.
  EXPECT_FLOAT_EQ(s.mn->knowledgeSpeed, 4.0f);
  // The next hire costs the fifth price again, and portrait 7 is offered again.
  s.PressSeat(4);
  EXPECT_TRUE(s.PortraitButton(7)->gameObject()->activeSelf());
  s.PortraitButton(7)->Press();
  // The price follows the number of hired seats, not the seat pressed: with four hired, the entry
  // at index 4 applies, which is 8,500.
  EXPECT_EQ(s.HireCard().costText->text, "8,500");
}

TEST(ScientistCard, TheHireCardShowsMaxOnceEverySeatIsTaken) {
  ScientistsScene s;
  s.mn->prestigeScore = 1e7f;
  for (int p = 0; p < 12; ++p) s.Hire(p);
  EXPECT_EQ(s.all->allOpenScientist, 12);
  // The sum of all twelve hire prices, 100 + 150 + 450 and so on up to 500000, is 1359450, so each
  // price must have been taken once.
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, 1e7f - 1359450.0f);
  // With no empty seat left to press, the shop is opened directly. Portrait 15 is still on offer
  // because the hires used 0 to 11.
  s.lab->OpenShopPanel();
  s.PortraitButton(15)->Press();
  EXPECT_EQ(s.HireCard().costText->text, "Max");
  EXPECT_FALSE(s.HireCard().hireWorker->interactable);
  // Called past the disabled button on purpose: the method itself must refuse a thirteenth hire,
  // which has no seat and no price.
  s.HireCard().HireScientist();
  EXPECT_EQ(s.all->allOpenScientist, 12);
}

// ---- the rescales ---------------------------------------------------------------------------------

// A producing seat (3 per second), a studying one (5) and an empty one.
struct RescaleLab : ScientistsScene {
  RescaleLab() {
    mn->prestigeScore = 1000;
    Hire(0);
    Hire(1);
    Seat(0).knowlgeProfit = 3.0f;
    Seat(1).knowlgeProfit = 5.0f;
    // The speed must hold both profits, 3 + 5, before the study starts. The study then takes the 5
    // out and leaves 3, the value the rescale checks build on.
    mn->knowledgeSpeed = 8.0f;
    Seat(1).Study(true, 60);
  }
};

TEST(ScientistRescales, EveryStoredProfitFollowsItsMultiplierAndOnlyProducingSeatsCount) {
  struct Case {
    const char* name;
    std::function<void(RescaleLab&)> change;  // puts the new multiplier in place and rescales
    std::function<float(float)> profit;
  };
  // Each entry pairs a rescale with the profit it must give, so one list serves both seats: the
  // function is applied to 3 and to 5. Where a multiplier replaces an earlier one, the old factor
  // has to be divided out first.
  const std::vector<Case> cases = {
      {"reactor", [](RescaleLab& s) { s.all->KnowSpeedReactor(); }, [](float p) { return p * 2.0f; }},
      {"legend hired",
       [](RescaleLab& s) {
         s.mn->bonus_Legendary_Sciens = 105;
         s.all->KnowSpeedLegendScient(0);
       },
       [](float p) { return p * (105.0f / 100.0f); }},
      {"legend level 3",
       [](RescaleLab& s) {
         // Level 3 stands for 120, and the step before it is 115. The stored profit is therefore
         // divided by 1.15 and multiplied by 1.2; multiplying alone would count both steps.
         s.mn->bonus_Legendary_Sciens = 120;
         s.all->KnowSpeedLegendScient(3);
       },
       [](float p) { return p / (115.0f / 100.0f) * (120.0f / 100.0f); }},
      {"techno first level",
       [](RescaleLab& s) {
         UpTechnoProgress& up = s.hub->computerLinePr->upPrgs;
         up.knowledge_UpTecno_Lv = 0;
         up.knowledge_UpTecno = UpTechnoProgress::CalcBonusResult_Percent(up.knowledge_UpTecno_Icn, 0);
         s.all->KnowSpeedTechnoUPScient(0);
       },
       [](float p) { return p * 1.25f; }},
      {"techno second level",
       [](RescaleLab& s) {
         UpTechnoProgress& up = s.hub->computerLinePr->upPrgs;
         up.knowledge_UpTecno_Lv = 1;
         // The second level brings the factor to 1.55 in place of 1.25, so the stored profit grows
         // by 1.55 / 1.25 = 1.24.
         up.knowledge_UpTecno = UpTechnoProgress::CalcBonusResult_Percent(up.knowledge_UpTecno_Icn, 1);
         s.all->KnowSpeedTechnoUPScient(1);
       },
       [](float p) { return p * 1.55f / 1.25f; }},
      {"cards from nothing", [](RescaleLab& s) { s.all->KnowSpeedEnergoCard(0.0f, 20.0f); },
       [](float p) { return 1.2f * p; }},
      {"cards changed", [](RescaleLab& s) { s.all->KnowSpeedEnergoCard(20.0f, 50.0f); },
       [](float p) { return 1.5f * (p / 1.2f); }},
      {"online bonus starts",
       [](RescaleLab& s) {
         BonusForOnlinePoints::knowledge_Multip = 2.0f;
         s.all->KnowSpeedOnlineBonus();
         // After the rescale this field equals the factor just applied. The next case goes from 2
         // back to 1 and must end at the starting profit, so the 2 has to be taken out again.
         EXPECT_EQ(BonusForOnlinePoints::knowledge_MultAfter, 2.0f);
       },
       [](float p) { return 2.0f * p; }},
      {"online bonus ends",
       [](RescaleLab& s) {
         BonusForOnlinePoints::knowledge_Multip = 2.0f;
         s.all->KnowSpeedOnlineBonus();
         BonusForOnlinePoints::knowledge_Multip = 1.0f;
         s.all->KnowSpeedOnlineBonus();
       },
       [](float p) { return p; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh lab for each case, since the rescales change stored profits and would otherwise
    // build on one another.
    RescaleLab s;
    c.change(s);
    EXPECT_FLOAT_EQ(s.Seat(0).knowlgeProfit, c.profit(3.0f));
    EXPECT_FLOAT_EQ(s.Seat(1).knowlgeProfit, c.profit(5.0f));
    EXPECT_EQ(s.Seat(2).knowlgeProfit, 0.0f);
    // The studying seat's new profit waits for its study's end.
    EXPECT_FLOAT_EQ(s.mn->knowledgeSpeed, c.profit(3.0f));
    EXPECT_EQ(s.Seat(0).knowSpeedTxt->text.empty(), false);
    // Called directly instead of waiting out the 60 seconds. The speed must then match the
    // producing seats again, the rescaled profit of the second seat included if it has returned to
    // work.
    s.Seat(1).univerSlot->GetStudyBonus();
    EXPECT_SPEED_IS_PRODUCING(s);
  }
}

TEST(ScientistRescales, RunningStudiesPreviewTheirGainUnderTheNewMultipliers) {
  RescaleLab s;
  Engine::Text* preview = s.Seat(1).univerSlot->knowBeforeTxt;
  EXPECT_EQ(preview->text, "+1 /sec");
  // The preview is the gain of the running study, 1 at level index 0, times the multipliers: 1 × 4
  // = 4. It changes on the refresh call that follows, not on this assignment.
  ReactorProgress::know_Reactor = 4.0f;
  s.all->LegendarySceintist();
  EXPECT_EQ(preview->text, "+4 /sec");
  // The university bonus changes the previews of running studies, never a stored profit.
  s.research->moreKnowledge_lvl = 1;
  s.db->KnowUniverBonus();
  const float bonus = static_cast<float>(s.db->know_Univer_Bonus);
  // The university bonus joins the gain before the multiplier is applied, and the text shows the
  // whole part of the result.
  EXPECT_EQ(preview->text, "+" + std::to_string(static_cast<int>((1.0f + bonus) * 4.0f)) + " /sec");
  EXPECT_FLOAT_EQ(s.Seat(0).knowlgeProfit, 3.0f);
}

// ---- finishing a study early -------------------------------------------------------------------------

// A cloud load finishes every study at once before the copy is read: the study's level and
// knowledge are granted as at its normal end, not dropped with the cleared timer.
TEST(ScientistStudies, FinishingEveryStudyAtOnceGrantsItsLevelAndKnowledge) {
  RescaleLab s;
  Scientist& b = s.Seat(1);
  ASSERT_TRUE(b.onStudy);
  s.all->StopStudy_All();
  EXPECT_EQ(b.univerSlot->timer, 0);
  EXPECT_FALSE(b.onStudy);
  EXPECT_FALSE(b.univerSlot->filling);
  EXPECT_EQ(b.levelNow, 1);
  EXPECT_FLOAT_EQ(b.knowlgeProfit, 5.0f + 1.0f);
  // The seat returns to work with 5 + 1 = 6, so the speed rises from 3 to 9 in the same call,
  // without waiting for a tick.
  EXPECT_FLOAT_EQ(s.mn->knowledgeSpeed, 3.0f + 6.0f);
  EXPECT_TRUE(b.sceinstist->activeSelf());
  EXPECT_FALSE(b.book->activeSelf());
}

TEST(ScientistStudies, ANewGameEmptiesEverySeatAndOffersEveryPortrait) {
  // One producing, one studying and ten empty seats, so the reset is tried on each state a seat
  // can be in here.
  RescaleLab s;
  s.all->ResetGame();
  EXPECT_EQ(s.all->allOpenScientist, 0);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(s.Seat(i).Hired());
    EXPECT_FALSE(s.Seat(i).onStudy);
    EXPECT_EQ(s.Seat(i).univerSlot->timer, 0);
    EXPECT_TRUE(s.Seat(i).plus->activeSelf());
  }
  for (int p = 0; p < 18; ++p) EXPECT_TRUE(s.PortraitButton(p)->gameObject()->activeSelf()) << p;
}

// ---- save and reload ----------------------------------------------------------------------------------

TEST(ScientistSave, EverySeatComesBackWithItsStudyAndDoubling) {
  // Declared outside the block so that the text outlives the first scene, which is gone before the
  // second one is built.
  std::string saved;
  struct Seat {
    int variant, level;
    float profit;
    int doubling;
    bool studying;
  };
  std::vector<Seat> before;
  {
    ScientistsScene s;
    s.mn->prestigeScore = 1e6f;
    s.mn->antimatterScore = 1e6f;
    s.mn->quant = 100;
    // Fills seats 0 to 3 in this order; the seat numbers below rely on it.
    for (int p : {9, 4, 13, 0}) s.Hire(p);
    s.OpenCard(1);
    s.Card().RewardBonusQuant();  // doubling on seat 1
    s.OpenCard(2);
    s.Card().UpMaxStudyLvl_Quants();
    s.OpenCard(3);
    s.Card().UpScientist();  // study on seat 3
    s.OpenCard(0);
    s.Card().RewardBonusQuant();
    s.OpenCard(0);
    s.Card().UpScientist();  // a study during a doubling on seat 0
    s.Ticks(2);
    for (int i = 0; i < 12; ++i)
      before.push_back({s.Seat(i).scienstVariant, s.Seat(i).levelNow, s.Seat(i).knowlgeProfit,
                        s.Seat(i).timer_RwrBonus, s.Seat(i).onStudy});
    s.hub->save->SaveMn();
    saved = PlayerPrefs::GetString("SVM");
  }
  // The save is put in place by the callback given to the scene, which runs before the scene
  // begins, so the seats are restored from it during the start.
  ScientistsScene s([&](LocationsScene&) { PlayerPrefs::SetString("SVM", saved); });
  EXPECT_EQ(s.all->allOpenScientist, 4);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const Scientist& a = s.Seat(i);
    EXPECT_EQ(a.scienstVariant, before[static_cast<size_t>(i)].variant);
    EXPECT_EQ(a.levelNow, before[static_cast<size_t>(i)].level);
    EXPECT_EQ(a.onStudy, before[static_cast<size_t>(i)].studying);
    // A restored doubling counts its first second at once.
    const int doubling = before[static_cast<size_t>(i)].doubling;
    EXPECT_EQ(a.timer_RwrBonus, doubling > 0 ? doubling - 1 : 0);
    EXPECT_EQ(a.rewardSceintBonus, doubling > 1 ? 2 : 1);
    // The profit is saved with its doubling already inside. Restoring must not multiply it again,
    // although the factor of 2 is set once more.
    EXPECT_FLOAT_EQ(a.knowlgeProfit, before[static_cast<size_t>(i)].profit);
  }
  // Five seconds less the two ticks before the save. Unlike a doubling, a restored study does not
  // lose a second on loading.
  EXPECT_EQ(s.Seat(3).univerSlot->timer, 3);
  EXPECT_EQ(s.Seat(0).univerSlot->timer, 3);
  EXPECT_SPEED_IS_PRODUCING(s);
  // The studies run on to their end.
  s.Ticks(3);
  EXPECT_EQ(s.Seat(3).levelNow, 1);
  EXPECT_EQ(s.Seat(0).levelNow, 1);
  EXPECT_FLOAT_EQ(s.Seat(0).knowlgeProfit, 2.0f + 2.0f);
  EXPECT_SPEED_IS_PRODUCING(s);
  // The shop offers the portraits the restored seats do not hold.
  s.lab->OpenShopPanel();
  for (int p = 0; p < 18; ++p)
    EXPECT_EQ(s.PortraitButton(p)->gameObject()->activeSelf(), p != 9 && p != 4 && p != 13 && p != 0) << p;
}

TEST(ScientistSave, ASeatSavedWithoutItsOwnPortraitKeepsItsLevelUnderAFreeOne) {
  SaveMain r;
  // Seat 1 repeats the portrait of seat 0, and seat 2 has none. Seat 4 names portrait 7, but its
  // level of -1 marks it as empty, so the portrait alone must not fill it.
  r.photoScient = {4, 4, -1, 0, 7};
  r.lvlScient = {3, 5, 2, 0, -1};
  r.knowScient = {10.0f, 20.0f, 5.0f, 1.0f, 0.0f};
  r.timerRewScient = {0, 0, 0, 0, 0};
  ScientistsScene s([&](LocationsScene&) { PlayerPrefs::SetString("SVM", r.ToJson()); });
  EXPECT_EQ(s.all->allOpenScientist, 4);
  EXPECT_EQ(s.Seat(0).scienstVariant, 4);
  EXPECT_EQ(s.Seat(3).scienstVariant, 0);
  // The first portraits no seat holds.
  EXPECT_EQ(s.Seat(1).scienstVariant, 1);
  EXPECT_EQ(s.Seat(2).scienstVariant, 2);
  EXPECT_EQ(s.Seat(1).levelNow, 5);
  EXPECT_FLOAT_EQ(s.Seat(2).knowlgeProfit, 5.0f);
  EXPECT_FALSE(s.Seat(4).Hired());
  // The four restored profits, 10 + 20 + 5 + 1; the repaired seats earn like the others.
  EXPECT_FLOAT_EQ(s.mn->knowledgeSpeed, 36.0f);
}

TEST(ScientistSave, ASavedDoublingCountsItsFirstSecondOnRestore) {
  struct Case {
    int saved;
    int left;
    float profit;  // of a saved 8
  };
  // A saved 1 is used up by the second counted on loading, so the doubling ends there and 8 is
  // halved to 4. A saved 2 has one second left and keeps its 8, and a saved 0 has no doubling to
  // end.
  for (const Case& c : {Case{0, 0, 8.0f}, Case{1, 0, 4.0f}, Case{2, 1, 8.0f}, Case{2700, 2699, 8.0f}}) {
    SCOPED_TRACE(c.saved);
    SaveMain r;
    r.photoScient = {3};
    r.lvlScient = {6};
    r.knowScient = {8.0f};
    r.timerRewScient = {c.saved};
    ScientistsScene s([&](LocationsScene&) { PlayerPrefs::SetString("SVM", r.ToJson()); });
    const Scientist& a = s.Seat(0);
    EXPECT_EQ(a.timer_RwrBonus, c.left);
    EXPECT_EQ(a.rwrdBonus, c.left > 0);
    EXPECT_EQ(a.rewardSceintBonus, c.left > 0 ? 2 : 1);
    EXPECT_EQ(a.rewBonusObj->gameObject()->activeSelf(), c.left > 0);
    EXPECT_FLOAT_EQ(a.knowlgeProfit, c.profit);
    EXPECT_SPEED_IS_PRODUCING(s);
  }
}

// ---- the university slot ------------------------------------------------------------------------------

// A seat studying, its slot's press on view.
struct SlotLab : ScientistsScene {
  explicit SlotLab(const std::function<void(LocationsScene&)>& beforeBegin = {}) : ScientistsScene(beforeBegin) {
    mn->prestigeScore = 100;
    mn->antimatterScore = 1e6f;
    Hire(6);
    // Must come before the study starts, since the level decides its length: index 5 takes 60 s.
    Seat(0).levelNow = 5;  // a 60 s study
    OpenCard(0);
    Card().UpScientist();
    // Leaves the balance at zero, so each test sets the exact sum it wants to offer.
    mn->prestigeScore = 0;
  }
  UniversSlots& Slot() const { return *Seat(0).univerSlot; }
  Engine::Button* SlotPress() const { return ButtonAt(Seat(0).book, "University"); }
};

TEST(UniversitySlot, TheOfferSellsTheSlotForTwoThousandNeutrinos) {
  struct Case {
    float neutrinos;
    bool sold;
  };
  for (const Case& c : {Case{1999, false}, Case{2000, true}}) {
    SCOPED_TRACE(c.neutrinos);
    SlotLab s;
    s.mn->prestigeScore = c.neutrinos;
    ASSERT_TRUE(s.SlotPress()->Press());
    EXPECT_EQ(UniversSlots::chosenSlot, &s.Slot());
    EXPECT_TRUE(s.lab->byUniverSlotPanel->activeSelf());
    EXPECT_EQ(s.Offer().costTxt->text, "2,000");
    EXPECT_EQ(s.Offer().byBttn->interactable, c.sold);
    // Called directly in both cases, even where the button is disabled, so that the method's own
    // check of the price is tested: with 1999 it must leave slot, balance and panel as they are.
    s.Offer().ByUniversitySlot();
    EXPECT_EQ(s.Slot().bought, c.sold);
    EXPECT_FLOAT_EQ(s.mn->prestigeScore, c.sold ? 0.0f : c.neutrinos);
    EXPECT_EQ(s.lab->byUniverSlotPanel->activeSelf(), !c.sold);
    if (!c.sold) continue;
    EXPECT_EQ(UniversSlots::chosenSlot, nullptr);
    // A bought slot ignores presses and is drawn so.
    EXPECT_FALSE(s.SlotPress()->interactable);
    s.Slot().PressUniverSlot();
    EXPECT_FALSE(s.lab->byUniverSlotPanel->activeSelf());
  }
}

TEST(UniversitySlot, ClosingTheOfferLeavesTheSlotUnbought) {
  SlotLab s;
  s.mn->prestigeScore = 5000;
  s.SlotPress()->Press();
  ASSERT_TRUE(s.ButtonAt(s.lab->byUniverSlotPanel, "Close")->Press());
  EXPECT_FALSE(s.lab->byUniverSlotPanel->activeSelf());
  // The chosen slot is a static pointer, so closing the panel has to clear it, or it would go on
  // naming a slot whose offer is no longer open.
  EXPECT_EQ(UniversSlots::chosenSlot, nullptr);
  EXPECT_FALSE(s.Slot().bought);
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, 5000.0f);
}

// What the slot grants: its studies take half the time, the running one included.
TEST(UniversitySlot, ABoughtSlotHalvesItsStudiesAndSurvivesARestart) {
  std::string saved;
  {
    SlotLab s;
    EXPECT_EQ(s.Slot().timer, 60);
    s.Ticks(10);
    s.mn->prestigeScore = 2000;
    s.SlotPress()->Press();
    s.Offer().ByUniversitySlot();
    // Ten of the 60 seconds have passed, and the remaining 50 are halved to 25.
    EXPECT_EQ(s.Slot().timer, 25);
    // The total is halved along with the rest, so the bar does not jump: 5 / 30 is the same share
    // as 10 / 60 before the purchase.
    EXPECT_FLOAT_EQ(s.Slot().fillngImage->fillAmount(), (30.0f - 25.0f) / 30.0f);
    s.Ticks(25);
    EXPECT_EQ(s.Seat(0).levelNow, 6);
    EXPECT_EQ(s.Slot().StudyTime(6), 40);
    s.hub->save->SaveMn();
    saved = PlayerPrefs::GetString("SVM");
  }
  ScientistsScene s([&](LocationsScene&) { PlayerPrefs::SetString("SVM", saved); });
  UniversSlots& slot = *s.Seat(0).univerSlot;
  EXPECT_TRUE(slot.bought);
  // The purchase belongs to one seat's slot and must not spread to the others on loading.
  EXPECT_FALSE(s.Seat(1).univerSlot->bought);
  s.mn->antimatterScore = 1e6f;
  s.OpenCard(0);
  s.Card().UpScientist();
  // The restored slot still starts its studies at the halved time, the same 40 s that StudyTime
  // gave before the save.
  EXPECT_EQ(slot.timer, 40);
  EXPECT_EQ(slot.timerTxt->text, "00:40");
  // A new game keeps the purchase.
  s.all->ResetGame();
  EXPECT_TRUE(slot.bought);
}

}  // namespace
