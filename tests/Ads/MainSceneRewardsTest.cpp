#include <gtest/gtest.h>

#include "Ads/Ads.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Ads/RewBlocks/GetAtomReward.h"
#include "Atoms/Atom.h"
#include "Atoms/AllSlots.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "Math-Text-UI/Calc.h"
#include "Scenes/BuildRewards.h"

// The service and the boosts in the whole main scene, on its own tick.
TEST(BuildRewards, MainSceneServiceCoolsDownAndItsBoostsWorkOnTheRealField) {
  Engine::PlayerPrefs::UseMemoryStore();
  RewardsWiring w;
  {
    SaveTest::GameScene g(Engine::DateTime{2024, 6, 1, 10, 0, 0, 0});
    w.ads = g.hub().scene().FindObjectOfType<Ads>();
    w.doubleEnergyProfit = g.save().doubleEnergyProfit;
    w.createTimeBonus = g.save().createTimeBonus;
    w.getAtomReward = g.hub().scene().FindObjectOfType<GetAtomReward>();
    ASSERT_NE(w.doubleEnergyProfit, nullptr);
    ASSERT_NE(w.createTimeBonus, nullptr);
    ASSERT_NE(w.getAtomReward, nullptr);
    ASSERT_NE(w.ads, nullptr);
    EXPECT_EQ(Ads::instance, w.ads);
    EXPECT_EQ(w.getAtomReward->atomCreater, g.hub().atomCreater);
    EXPECT_EQ(w.doubleEnergyProfit->quaCost, 2);
    EXPECT_EQ(w.ads->timerReward, 30);
    g.Ticks(30);
    EXPECT_TRUE(w.ads->rewardTime);

    const double m = Calc::ProfitMultiplier();
    ASSERT_GT(m, 0.0);
    w.doubleEnergyProfit->ShowRewardAds();
    EXPECT_FALSE(w.ads->rewardTime);
    EXPECT_EQ(Calc::ProfitMultiplier(), 2.0 * m);
    w.createTimeBonus->RewardBonus();
    EXPECT_EQ(g.mn().timeToCreate, 8.0f / 5.0f);

    g.Ticks(300);
    EXPECT_EQ(g.mn().timeToCreate, 8.0f);
    EXPECT_EQ(w.doubleEnergyProfit->timeLeft, 600);
    g.Ticks(600);
    EXPECT_EQ(Calc::ProfitMultiplier(), m);
  }
  ResetGameStatics();
  Ads::ResetStatics();
  DoubleEnergyProfit::ResetStatics();
  CreateTimeBonus::ResetStatics();
}
