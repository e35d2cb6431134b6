/*
 * Checks the numbers that research, laboratory and reactor code work out, using small hand-built
 * scenes. Most tests build a HubScene, set a few fields, run a start or update method and compare
 * the results with worked values. The reactor bonus test needs no scene: it writes to shared
 * static counts, has the bonuses computed from them and resets the statics at the end.
 */
#include <gtest/gtest.h>

#include "Main_Singlton/HubScene.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/Scientist.h"

namespace {

TEST(DataBaseResearh, TieredEffectsSumTheIncrementOfEachLevelsTier) {
  HubScene s;
  const auto& reactor = s.research->reactor_Inc_Arr;
  ASSERT_EQ(reactor.size(), 201u);
  EXPECT_EQ(reactor[0], 0.0f);
  EXPECT_EQ(reactor[1], 25.0f);
  EXPECT_EQ(reactor[25], 625.0f);
  EXPECT_EQ(reactor[26], 700.0f);  // the first level of the second tier adds 75
  // Eight tiers of 25 levels, each tier's step a multiple of 25. The multipliers add up to 380, so
  // the total is 25 x 25 x 380 = 237500, which a float holds exactly.
  EXPECT_EQ(reactor[200], 25.0f * (25 * 1 + 25 * 3 + 25 * 6 + 25 * 10 + 25 * 20 + 25 * 40 + 25 * 100 + 25 * 200));
  const auto& collider = s.research->antimaterCollider_Inc_Arr;
  ASSERT_EQ(collider.size(), 81u);
  EXPECT_EQ(collider[20], 20);
  EXPECT_EQ(collider[21], 22);
  EXPECT_TRUE(s.research->scienseResearched);
  EXPECT_TRUE(s.research->cardGeneratorOpen);
  EXPECT_EQ(DataBaseResearh::instance, s.research);
}

TEST(DataBaseResearh, RodCapOpensItsPanel) {
  HubScene s;
  s.panels->maxExzoReached = s.Panel("maxExzo");
  // Hidden first, so that its later active state can only come from the check.
  s.panels->maxExzoReached->SetActive(false);
  ASSERT_EQ(s.research->maxExzoInReactor, 4);
  // The answer turns true one below the cap: with a cap of 4, 2 is still accepted and 3 already
  // opens the panel.
  EXPECT_FALSE(s.research->CheckMaxExzoToReaxtor(2));
  EXPECT_FALSE(s.panels->maxExzoReached->activeSelf());
  EXPECT_TRUE(s.research->CheckMaxExzoToReaxtor(3));
  EXPECT_TRUE(s.panels->maxExzoReached->activeSelf());

  HubScene saved{true};
  saved.research->reactorEcxo_lvl = 11;
  // Setting the level alone doesn't move the cap; StartBlock works it out again as 4 + 11 x 3.
  saved.research->StartBlock();
  EXPECT_EQ(saved.research->maxExzoInReactor, 37);
}

TEST(DataBaseSciens, LegendaryBonusTables) {
  HubScene s;
  auto* db = s.Make<DataBaseSciens>("lab");
  db->StartBlock();
  ASSERT_EQ(db->legendaryBust_Reactor.size(), 50u);
  // The values fit a growth of 1.15 with the fraction dropped at every step: 132 x 1.15 = 151.8
  // gives 151, where rounding down only at the end would give 152. The collider values below fit
  // 1.32 in the same way.
  EXPECT_EQ(std::vector<int>(db->legendaryBust_Reactor.begin(), db->legendaryBust_Reactor.begin() + 6),
            (std::vector<int>{115, 132, 151, 173, 198, 227}));
  EXPECT_EQ(db->legendaryBust_Reactor.back(), 105250);
  EXPECT_EQ(std::vector<int>(db->legendaryBust_Collider.begin(), db->legendaryBust_Collider.begin() + 6),
            (std::vector<int>{132, 174, 229, 302, 398, 525}));
  EXPECT_EQ(db->legendaryBust_Collider.back(), 105778712);
}

TEST(AllScienist, ReactorKnowledgeBonusDoublesTheSeatedScientists) {
  HubScene s;
  s.mn->StartBlock();
  s.Make<DataBaseSciens>("tables")->StartBlock();
  auto* lab = s.Make<AllScienist>("lab");
  // Adds a scientist to the lab's list with a given level and knowledge. Level -1 stands for an
  // empty seat, whose knowledge is cleared to 0 instead of doubled.
  auto seat = [&](int lvl, float know, bool studying) {
    auto* sc = s.Make<Scientist>("scientist");
    sc->univerSlot = s.Make<UniversSlots>("slot");
    sc->levelNow = lvl;
    sc->knowlgeProfit = know;
    if (studying) sc->Study(true, 60);
    lab->scientists.push_back(sc);
    return sc;
  };
  Scientist* a = seat(2, 1.5f, false);
  Scientist* b = seat(0, 4.0f, true);
  Scientist* empty = seat(-1, 9.0f, false);
  // A leftover value that must be replaced: adding to it would give 126 instead of 3.
  s.mn->knowledgeSpeed = 123;
  lab->KnowSpeedReactor();
  EXPECT_EQ(a->knowlgeProfit, 3.0f);
  EXPECT_EQ(b->knowlgeProfit, 8.0f);
  EXPECT_EQ(empty->knowlgeProfit, 0.0f);
  // Only the scientist not studying counts in the knowledge speed.
  EXPECT_EQ(s.mn->knowledgeSpeed, 3.0f);

  // Finished at once, the study still grants its level and its knowledge.
  lab->StopStudy_All();
  EXPECT_EQ(b->univerSlot->timer, 0);
  EXPECT_FALSE(b->Studying());
  EXPECT_EQ(b->levelNow, 1);
  EXPECT_EQ(b->knowlgeProfit, 8.0f + 1.0f);
  // The finished scientist counts again, so the speed rises from 3 to 12.
  EXPECT_EQ(s.mn->knowledgeSpeed, 3.0f + 9.0f);
}

TEST(ReactorProgress, BonusValuesFromTheCounts) {
  // A reference to the shared counts, so the assignment below changes what AppointBonus reads.
  auto& counts = *ReactorProgress::reactorlvls_ToFilling;
  counts = {2, 3, 0, 1, 4, 2};
  ReactorProgress::AppointBonus();
  EXPECT_EQ(ReactorProgress::antimaterBust_Reactor, 24.0f);
  EXPECT_EQ(ReactorProgress::know_Reactor, 8.0f);
  EXPECT_EQ(ReactorProgress::fcoins_Reactor, 1.0f);
  EXPECT_EQ(ReactorProgress::transitors_Reactor, 2.0f);
  EXPECT_EQ(ReactorProgress::neirons_Reactor, 100.0f);
  EXPECT_EQ(ReactorProgress::neitrino_Reactor, 16.0f);
  // Statics outlive the test, so without this reset later tests in the same process would start
  // with these bonuses.
  ReactorProgress::ResetStatics();
  EXPECT_EQ(ReactorProgress::neitrino_Reactor, 1.0f);
  EXPECT_EQ(ReactorProgress::antimaterBust_Reactor, 0.0f);
}

}  // namespace
