// The data centre's timed reward offers in the whole main scene on the manual clock: the 90 s
// countdown, the 45 s icon, the offer panel, the boosts and the flops payments.
#include <gtest/gtest.h>

#include <string>

#include "ComputerLocation/Reward/BonusRwrdObject.h"
#include "ComputerLocation/Reward/GoRewardCompLine.h"
#include "ComputerLocation/Reward/PanelRewardCompLine.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "DataCentreScene.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"

namespace {

using DataCentreTest::DataCentreRecord;
using DataCentreTest::GameScene;
using DataCentreTest::Store;
using Engine::PlayerPrefs;

using R = RewardBlockCompLine;

// The main scene on a stored data centre in play (four lines open), researched or not.
struct Offers : GameScene {
  R* ctrl = nullptr;

  explicit Offers(bool researched = true) : GameScene(Prepare(researched)) {
    clearRandomQueue = true;
    ctrl = scene->Find("Managers/DataCentreRewardOffers")->GetComponent<R>();
    // On the data centre's screen, where the icon is.
    if (researched) hub().transitionTo->OpenComputerLockation();
  }

  static std::function<void(MainScene&)> Prepare(bool researched) {
    PlayerPrefs::UseMemoryStore();
    SaveMain r = DataCentreRecord();
    r.compLineResearched = researched;
    Store(r);
    return {};
  }

  GoRewardCompLine& icon() const { return *ctrl->canSeeRwrdBlock; }
  BonusRwrdObject& boost() const { return *ctrl->bonusWorkBLock; }
  PanelRewardCompLine& panel() const { return *ctrl->panelReward; }
  bool iconShown() const { return ctrl->rewardBlock->activeSelf(); }
  bool panelShown() const { return panel().gameObject()->activeSelf(); }
  OpenClosePanels& ocp() const { return *hub().openClosePanels; }

  // Ticks until the next offer comes up with the kind the draw r gives.
  void NextOffer(int r) {
    Ticks(R::timerNow - 1);
    Engine::Random::QueueInt(r);
    Ticks(1);
    ASSERT_TRUE(iconShown());
  }
  // The icon's tap, then the free reward and the 0.1 s until it is given.
  void TakeFree() {
    icon().PressBttn();
    ASSERT_TRUE(panelShown());
    ASSERT_TRUE(panel().rwrdBttn->Press());
    Step(0.15);
  }
};

TEST(DataCentreRewardOffers, TheDrawGivesTheKinds) {
  Offers g;
  const int kinds[16] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3};
  for (int r = 0; r < 16; ++r) EXPECT_EQ(g.ctrl->AppointNumOfBomus(r), kinds[r]) << "draw " << r;
}

TEST(DataCentreRewardOffers, NothingBeforeTheDataCentreIsResearched) {
  Offers g(false);
  g.Ticks(300);
  EXPECT_EQ(R::timerNow, 90);
  EXPECT_FALSE(g.iconShown());
  EXPECT_FALSE(g.icon().isWork);
}

TEST(DataCentreRewardOffers, EveryNinetySecondsAnIconForFortyFive) {
  Offers g;
  EXPECT_FALSE(g.iconShown());
  EXPECT_FALSE(g.ctrl->bonusBlock->activeSelf());
  g.Ticks(89);
  EXPECT_EQ(R::timerNow, 1);
  EXPECT_FALSE(g.iconShown());
  Engine::Random::QueueInt(12);
  g.Ticks(1);
  EXPECT_TRUE(g.iconShown());
  EXPECT_TRUE(g.icon().isWork);
  EXPECT_EQ(R::rewardNumber, 2);
  EXPECT_EQ(GoRewardCompLine::timerNow, 45);
  EXPECT_EQ(g.icon().mainImage->sprite, g.icon().allSprts[2]);

  // The icon counts its own time; the next offer waits for it.
  g.Ticks(44);
  EXPECT_TRUE(g.iconShown());
  EXPECT_EQ(g.icon().timerRwrd->text, "00 : 01");
  EXPECT_EQ(R::timerNow, 0);
  g.Ticks(1);
  EXPECT_FALSE(g.iconShown());
  EXPECT_FALSE(g.icon().isWork);
  EXPECT_EQ(R::timerNow, 90);

  // And again, with another draw.
  g.NextOffer(7);
  EXPECT_EQ(R::rewardNumber, 1);
}

TEST(DataCentreRewardOffers, ASeededDrawPicksTheKind) {
  // The same seed gives the same offer.
  int kinds[2];
  for (int& kind : kinds) {
    Offers g;
    Engine::Random::InitState(20240601);
    g.Ticks(90);
    ASSERT_TRUE(g.iconShown());
    kind = R::rewardNumber;
    EXPECT_GE(kind, 0);
    EXPECT_LE(kind, 3);
  }
  EXPECT_EQ(kinds[0], kinds[1]);
}

TEST(DataCentreRewardOffers, TheCountdownWaitsWhileThePanelIsOpen) {
  Offers g;
  g.NextOffer(0);
  g.icon().PressBttn();
  ASSERT_TRUE(g.panelShown());
  // The icon runs out under the panel; the panel stays and no new offer comes.
  g.Ticks(45);
  EXPECT_FALSE(g.iconShown());
  EXPECT_TRUE(g.panelShown());
  g.Ticks(200);
  EXPECT_EQ(R::timerNow, 90);
  EXPECT_FALSE(g.iconShown());
  // Its buttons still give what it shows.
  EXPECT_TRUE(g.panel().rwrdBttn->interactable);
  g.ocp().CloseRewardCompLinePanel();
  g.Ticks(10);
  EXPECT_EQ(R::timerNow, 80);
}

TEST(DataCentreRewardOffers, TheProfitBoostLastsSixtyTicks) {
  Offers g;
  ComputerLineProgress& c = g.comp();
  const double profit = c.profit_Now[0];
  const double speed = c.flops_speed;
  ASSERT_GT(profit, 0.0);
  g.NextOffer(3);
  g.TakeFree();
  EXPECT_FALSE(g.panelShown());
  EXPECT_FALSE(g.iconShown());
  EXPECT_EQ(R::profitBonusRwrd, 10);
  EXPECT_EQ(R::speedBonusRwrd, 1);
  EXPECT_DOUBLE_EQ(c.profit_Now[0], 10.0 * profit);
  EXPECT_DOUBLE_EQ(c.flops_speed, 10.0 * speed);
  EXPECT_TRUE(g.ctrl->bonusBlock->activeSelf());
  EXPECT_TRUE(g.boost().profitIcon->activeSelf());
  EXPECT_FALSE(g.boost().speedIcon->activeSelf());
  EXPECT_EQ(g.boost().timerValTxt->text, "01 : 00");

  g.Ticks(59);
  EXPECT_EQ(R::profitBonusRwrd, 10);
  EXPECT_EQ(g.boost().timerValTxt->text, "00 : 01");
  EXPECT_FLOAT_EQ(g.boost().mainImageProfit->fillAmount(), 1.0f / 60.0f);
  // No offer while the boost runs: the countdown stands where the icon left it.
  EXPECT_EQ(R::timerNow, 0);
  EXPECT_FALSE(g.iconShown());
  g.Ticks(1);
  EXPECT_EQ(R::profitBonusRwrd, 1);
  EXPECT_DOUBLE_EQ(c.profit_Now[0], profit);
  EXPECT_DOUBLE_EQ(c.flops_speed, speed);
  EXPECT_FALSE(g.ctrl->bonusBlock->activeSelf());
  EXPECT_FALSE(g.boost().isWork);
  // The next offer is counted from the end of the boost.
  EXPECT_EQ(R::timerNow, 90);
  g.Ticks(1);
  EXPECT_EQ(R::timerNow, 89);
}

TEST(DataCentreRewardOffers, TheSpeedBoostDividesTheFillTimes) {
  Offers g;
  ComputerLineProgress& c = g.comp();
  const double fill = c.speed_Now[1];
  g.NextOffer(8);
  g.TakeFree();
  EXPECT_EQ(R::speedBonusRwrd, 5);
  EXPECT_DOUBLE_EQ(c.speed_Now[1], fill / 5.0);
  EXPECT_FALSE(g.boost().profitIcon->activeSelf());
  EXPECT_TRUE(g.boost().speedIcon->activeSelf());
  g.Ticks(60);
  EXPECT_EQ(R::speedBonusRwrd, 1);
  EXPECT_DOUBLE_EQ(c.speed_Now[1], fill);
}

TEST(DataCentreRewardOffers, TheTimeShiftsPayTheirMinutesOfFlops) {
  struct Case {
    int draw;
    double seconds;
  };
  for (const Case k : {Case{11, 1800.0}, Case{15, 3600.0}}) {
    SCOPED_TRACE(k.draw);
    Offers g;
    g.hub().mnPr->quant = 10;
    g.NextOffer(k.draw);
    g.icon().PressBttn();
    ComputerLineProgress& c = g.comp();
    const double pay = c.flops_speed * k.seconds;
    EXPECT_TRUE(g.panel().flopPointTextGO->activeSelf());
    EXPECT_EQ(g.panel().flopsPointsBonus_Value, pay);
    const double before = c.flops;
    ASSERT_TRUE(g.panel().quantBttn->Press());
    // Paid once: the buttons wait for the payment.
    EXPECT_FALSE(g.panel().quantBttn->Press());
    EXPECT_FALSE(g.panel().rwrdBttn->Press());
    EXPECT_EQ(g.hub().mnPr->quant, 6);
    g.Step(0.15);
    EXPECT_EQ(g.panel().costQuant_VlTxt->text, "4");
    // The lines went on producing for the 0.15 s as well, each filling once at most.
    double oneFillEach = 0;
    for (int line = 0; line < c.allOpenLine; ++line) oneFillEach += c.profit_Now[static_cast<size_t>(line)];
    EXPECT_GE(c.flops, before + pay);
    EXPECT_LE(c.flops, before + pay + oneFillEach);
    EXPECT_EQ(R::profitBonusRwrd, 1);
    EXPECT_EQ(R::speedBonusRwrd, 1);
    EXPECT_FALSE(g.panelShown());
    EXPECT_FALSE(g.iconShown());
    EXPECT_FALSE(g.ctrl->bonusBlock->activeSelf());
    EXPECT_EQ(R::timerNow, 90);
    EXPECT_EQ(GoRewardCompLine::timerNow, 0);
    g.Ticks(1);
    EXPECT_EQ(R::timerNow, 89);
  }
}

TEST(DataCentreRewardOffers, FewerThanFourQuantsOpenTheShop) {
  Offers g;
  g.hub().mnPr->quant = 3;
  g.NextOffer(0);
  g.icon().PressBttn();
  ASSERT_TRUE(g.panel().quantBttn->Press());
  g.Step(0.5);
  EXPECT_EQ(g.hub().mnPr->quant, 3);
  EXPECT_EQ(R::profitBonusRwrd, 1);
  EXPECT_TRUE(g.panelShown());
  const OpenClosePanels& p = g.ocp();
  EXPECT_TRUE((p.shopPanel && p.shopPanel->activeSelf()) || (p.shopPanel_RU && p.shopPanel_RU->activeSelf()));
  // The offer is still there to take.
  EXPECT_TRUE(g.panel().quantBttn->interactable);
  EXPECT_TRUE(g.panel().rwrdBttn->interactable);
}

TEST(DataCentreRewardOffers, NothingOfTheOffersSurvivesARestart) {
  double profit = 0;
  {
    Offers g;
    profit = g.comp().profit_Now[0];
    g.NextOffer(0);
    g.TakeFree();
    g.Ticks(10);
    ASSERT_EQ(R::profitBonusRwrd, 10);
    g.hub().save->SaveMn();
  }
  // The record saved during the boost, read by a new run.
  GameScene g;
  auto* ctrl = g.scene->Find("Managers/DataCentreRewardOffers")->GetComponent<R>();
  EXPECT_EQ(R::profitBonusRwrd, 1);
  EXPECT_EQ(R::speedBonusRwrd, 1);
  EXPECT_EQ(R::timerNow, 90);
  EXPECT_FALSE(ctrl->rewardBlock->activeSelf());
  EXPECT_FALSE(ctrl->bonusBlock->activeSelf());
  EXPECT_FALSE(ctrl->bonusWorkBLock->isWork);
  EXPECT_DOUBLE_EQ(g.comp().profit_Now[0], profit);
}

}  // namespace
