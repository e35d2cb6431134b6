/*
 * Checks the panel that sells collider attempts for neutrinos or quants, with a reward that adds
 * free ones. The tests open the panel with known balances, choose an amount on the slider, which
 * sets quantity and cost, then buy and read the balances back. The slider's limit is worked out on
 * opening and again after a purchase.
 */
#include <gtest/gtest.h>

#include "ShopPanelsScene.h"

namespace {

struct Shop : ShopPanelsScene {
  Shop() {
    collider().attemtQua = 30;
    // At 2500 neutrinos an attempt, this pays for 40.
    mn->prestigeScore = 100000;
  }
  void Open() { coll().OpenByAttemptPanel(); }
  void Choose(float n) { attempts().slider->SetValue(n); }
};

TEST(ByAttemps, OpeningLimitsTheSliderToTheAffordableAttempts) {
  Shop s;
  s.Open();
  ByAttemps& p = s.attempts();
  EXPECT_EQ(p.maxCount, 40.0f);
  EXPECT_EQ(p.slider->maxValue(), 40.0f);
  EXPECT_EQ(p.slider->value(), 0.0f);
  EXPECT_EQ(p.attemtQuaNowTxt->text, ShopPanelsScene::Shown(30));
  EXPECT_FALSE(p.yesBttn->interactable);
  EXPECT_TRUE(p.closeBttn->interactable);
  s.Choose(100);  // the slider stops at what the neutrinos pay
  EXPECT_EQ(p.quaToBy, 40.0f);
  EXPECT_EQ(p.neitrinoCost, 100000.0f);
}

TEST(ByAttemps, TenAttemptsWithTheRewardBecomeFifteenForTheSamePrice) {
  Shop s;
  Ads::instance->rewardTime = true;
  s.Open();
  ByAttemps& p = s.attempts();
  s.Choose(10);
  EXPECT_EQ(p.neitrinoCost, 25000.0f);
  EXPECT_EQ(p.RewardPlusTxt->text, "+5");
  EXPECT_TRUE(p.yesBttn->interactable);
  ASSERT_TRUE(p.rwrdBttn->interactable);

  // The reward adds half of the chosen ten: 15 attempts at the price of 10. Buying then gives 30 +
  // 15 = 45 attempts and leaves 75000 neutrinos, enough for 30 more.
  p.rwrdBttn->Press();
  EXPECT_EQ(p.quaToBy, 15.0f);
  EXPECT_EQ(p.neitrinoCost, 25000.0f);
  EXPECT_EQ(p.quanityAttempsTxt->text, ShopPanelsScene::Shown(15));
  EXPECT_FALSE(p.rwrdBttn->interactable);
  EXPECT_FALSE(Ads::instance->rewardTime);  // the shared reward waits again
  // The player may always leave the panel, reward taken or not.
  EXPECT_TRUE(p.closeBttn->interactable);

  p.yesBttn->Press();
  EXPECT_EQ(s.collider().attemtQua, 45.0f);
  EXPECT_EQ(s.mn->prestigeScore, 75000.0f);
  EXPECT_EQ(s.hub->particleMan->attemtQuaNow2Txt->text, ShopPanelsScene::Shown(45));
  EXPECT_EQ(p.slider->value(), 0.0f);
  EXPECT_EQ(p.maxCount, 30.0f);
  EXPECT_FALSE(p.yesBttn->interactable);
}

TEST(ByAttemps, APurchaseTheNeutrinosNoLongerCoverIsRefused) {
  Shop s;
  s.Open();
  ByAttemps& p = s.attempts();
  p.ByAttempt();  // nothing chosen
  EXPECT_EQ(s.collider().attemtQua, 30.0f);
  s.Choose(20);
  // Twenty attempts cost 50000. The score drops after the choice, so the purchase itself has to
  // compare again: one neutrino short changes nothing, while the exact price is accepted and
  // leaves 0.
  s.mn->prestigeScore = 49999;
  p.ByAttempt();
  EXPECT_EQ(s.collider().attemtQua, 30.0f);
  EXPECT_EQ(s.mn->prestigeScore, 49999.0f);
  s.mn->prestigeScore = 50000;
  p.ByAttempt();
  EXPECT_EQ(s.collider().attemtQua, 50.0f);
  EXPECT_EQ(s.mn->prestigeScore, 0.0f);
}

TEST(ByAttemps, QuantsBuyFiveHundredAttemptsOrOpenTheShop) {
  struct Case {
    int quants;
    float attempts;
    int quantsAfter;
    bool shop;
  };
  // 25 quants are the exact price: 30 + 500 = 530 attempts. With 24 nothing is spent, the shop
  // opens and no purchase event is recorded.
  for (const Case& c : {Case{25, 530, 0, false}, Case{24, 30, 24, true}}) {
    Shop s;
    s.mn->quant = c.quants;
    s.Open();
    s.attempts().ByAttempt_Quants();
    EXPECT_EQ(s.collider().attemtQua, c.attempts) << c.quants;
    EXPECT_EQ(s.mn->quant, c.quantsAfter);
    EXPECT_EQ(s.shop->activeSelf(), c.shop);
    EXPECT_EQ(s.Events("SQ_Collider_ByIngections"), c.shop ? 0 : 1);
  }
}

}  // namespace
