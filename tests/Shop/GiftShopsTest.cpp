/*
 * Exercises the shop's two timed gifts from start to claim, plus the offer that follows a claim
 * and the section tabs. Each case builds a ShopScene, sets speeds or queued random draws, and then
 * calls StartBlock, which sets the countdowns and the gift amounts. Tick then raises the main
 * timer event, and claims go through a panel's buttons or methods. The countdowns and ready flags
 * are static and shared by the general and the Russian panel, so many checks run over both;
 * ShopScene resets those statics when built and when destroyed.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/InfoTexts.h"
#include "Shop/ShopScene.h"

namespace {

using Engine::PlayerPrefs;

// A null object counts as hidden, so a false result does not prove that the object exists.
bool Shown(const Engine::GameObject* o) { return o && o->activeSelf(); }

// StartBlock already takes one step off the starting value: 600 gives 599, 300 gives 299, and 1
// gives 0, which is ready at once. Values outside the range are corrected first: -40 ends as 0 and
// ready, while 601 is above the full time and starts over at 599.
TEST(GiftShops, CountdownsStartFromTheSaveOrTheFullTime) {
  struct Case {
    const char* name;
    // Decides whether the saved numbers count at all. The fresh case also passes 0 and 0 yet
    // starts at 599, while a 0 with a save means the gift is ready.
    bool withSave;
    int savedQuant, savedAntimater;
    int quantAfterStart, antimaterAfterStart;
    bool quantReady, antimaterReady;
  } const cases[] = {
      {"fresh game", false, 0, 0, 599, 599, false, false},
      {"saved countdowns", true, 300, 42, 299, 41, false, false},
      {"saved zero: ready at once", true, 0, 120, 0, 119, true, false},
      {"one second left runs out in the first step", true, 200, 1, 199, 0, false, true},
      {"negative from a bad save is ready", true, -40, -1, 0, 0, true, true},
      {"above the gift time starts over", true, 2000000000, 601, 599, 599, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopScene s(c.withSave, c.savedQuant, c.savedAntimater);
    s.gifts->StartBlock();
    EXPECT_EQ(GiftShops::quant_giftTimer, c.quantAfterStart);
    EXPECT_EQ(GiftShops::antimater_giftTimer, c.antimaterAfterStart);
    EXPECT_EQ(GiftShops::giftTimer_Quant_Bool, c.quantReady);
    EXPECT_EQ(GiftShops::giftTimer_Antimater_Bool, c.antimaterReady);
    // Both panels must agree with the shared flags, and the claim object and the timer object of a
    // gift replace each other.
    for (ShopPanel* p : {s.all, s.ru}) {
      EXPECT_EQ(Shown(p->quants_Bonus.bonus_Go), c.quantReady);
      EXPECT_EQ(Shown(p->quants_Bonus.timer_Go), !c.quantReady);
      EXPECT_EQ(Shown(p->antimater_Bonus.bonus_Go), c.antimaterReady);
    }
  }
}

// StartBlock leaves 599, shown as 9 minutes and 59 seconds, so 599 more ticks are needed to reach
// 0.
TEST(GiftShops, FreshGiftsShowTheirCountdownAndGetReadyOnThe599thTick) {
  ShopScene s;
  s.gifts->StartBlock();
  s.Begin();
  s.panels->OpenShopPanel();
  ASSERT_TRUE(Shown(s.panels->shopPanel));
  EXPECT_TRUE(ShopPanel::isOpen);
  EXPECT_EQ(s.all->quants_Bonus.timerTxt->text, "09 : 59");
  EXPECT_EQ(s.all->antimater_Bonus.timerTxt->text, "09 : 59");

  // 599 - 598 = 1: the last value at which the gift is still locked.
  s.Tick(598);
  EXPECT_FALSE(GiftShops::giftTimer_Quant_Bool);
  EXPECT_EQ(s.all->quants_Bonus.timerTxt->text, "00 : 01");
  s.Tick();
  EXPECT_TRUE(GiftShops::giftTimer_Quant_Bool);
  EXPECT_TRUE(GiftShops::giftTimer_Antimater_Bool);
  EXPECT_EQ(GiftShops::quant_giftTimer, 0);
  s.Tick(5);  // a ready gift waits at 0 until claimed
  EXPECT_EQ(GiftShops::quant_giftTimer, 0);
  EXPECT_TRUE(Shown(s.all->quants_Bonus.bonus_Go));
  EXPECT_TRUE(Shown(s.ru->quants_Bonus.bonus_Go));
  EXPECT_TRUE(Shown(s.all->quants_Bonus.beacon));
}

// The auto-merge amount is the draw itself. The antimatter amount is speed * 20 * draw with a
// floor of 100: speed 1 and draw 15 give 300, speed 0 gives the floor, and 0.35 with 17 gives
// about 119.
TEST(GiftShops, AmountsFollowTheirRules) {
  struct Case {
    float speed;
    int drawnMerge, drawnAntimater;
    float merge, antimater;
  } const cases[] = {
      {0.0f, 90, 15, 90.0f, 100.0f},
      {1.0f, 109, 15, 109.0f, 300.0f},
      {0.2f, 100, 22, 100.0f, 100.0f},  // 88 is raised to the floor of 100
      {0.35f, 95, 17, 95.0f, 0.35f * 20.0f * 17.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    ShopScene s(true, 0, 0);
    // Speed and queued draws must be in place before StartBlock, which computes the amounts. The
    // queue is used in order, both auto-merge draws before both antimatter draws.
    s.mn->antimatterSpeed = c.speed;
    // One draw per variant: general first, then the Russian one.
    Engine::Random::QueueInt(c.drawnMerge);
    Engine::Random::QueueInt(c.drawnMerge);
    Engine::Random::QueueInt(c.drawnAntimater);
    Engine::Random::QueueInt(c.drawnAntimater);
    s.gifts->StartBlock();
    for (ShopPanel* p : {s.all, s.ru}) {
      EXPECT_EQ(p->quants_Bonus.bonusValue, c.merge);
      EXPECT_EQ(p->antimater_Bonus.bonusValue, c.antimater);
    }
  }
  // Unqueued draws stay in range and the variants draw on their own.
  ShopScene s(true, 0, 0);
  // At speed 3 each drawn unit is worth 60, so the bounds 900 and 1320 below stand for draws of 15
  // and 22.
  s.mn->antimatterSpeed = 3.0f;
  // Two separate draws may match in a single round, so one difference in 200 rounds is enough.
  // ShopScene seeds the generator with a fixed number, which keeps the outcome repeatable.
  bool differed = false;
  for (int i = 0; i < 200; ++i) {
    s.gifts->ResetGame();
    for (ShopPanel* p : {s.all, s.ru}) {
      EXPECT_GE(p->quants_Bonus.bonusValue, 90.0f);
      EXPECT_LE(p->quants_Bonus.bonusValue, 109.0f);
      EXPECT_GE(p->antimater_Bonus.bonusValue, 900.0f);
      EXPECT_LE(p->antimater_Bonus.bonusValue, 1320.0f);
    }
    differed = differed || s.all->quants_Bonus.bonusValue != s.ru->quants_Bonus.bonusValue;
  }
  EXPECT_TRUE(differed);
}

// Follows one scene through both claims, because the second depends on what the first left behind:
// a restarted countdown, a beacon still lit and an answered offer.
TEST(GiftShops, ClaimsPayOnceRestartTheCountdownAndOfferOnlyUntilAnswered) {
  ShopScene s(true, 0, 0);
  s.mn->antimatterSpeed = 2.0f;
  Engine::Random::QueueInt(100);  // auto-merge, general
  Engine::Random::QueueInt(100);  // auto-merge, Russian
  Engine::Random::QueueInt(20);   // antimatter, general: 2 * 20 * 20
  Engine::Random::QueueInt(20);
  s.gifts->StartBlock();
  s.Begin();
  s.panels->OpenShopPanel();
  Engine::GameObject* panel = s.panels->shopPanel;
  const float antimatterBefore = s.mn->antimatterScore;
  s.mn->autoMerging = 5;
  // The label is supplied here so that the total written by the auto-merge claim can be read back:
  // 5 + 100 = 105.
  s.info->autoMergingTxt = s.Label("AutoMergingTxt");
  Engine::GameObject* beaconMain = s.scene->CreateObject("HudGiftBeacon");
  s.gifts->beaconMain.push_back(beaconMain);
  beaconMain->SetActive(true);

  // Queued only now, after StartBlock has used up the four amounts; earlier it would have been
  // taken as one of them. A 0 picks joinToUs and leaves rateUs hidden.
  Engine::Random::QueueInt(0);  // the join offer
  ASSERT_TRUE(ShopScene::ButtonIn(panel, "GiftsSection/AntimatterGift/Claim")->Press());
  EXPECT_EQ(s.mn->antimatterScore, antimatterBefore + 800.0f);
  EXPECT_FALSE(GiftShops::giftTimer_Antimater_Bool);
  // A claim sets the full 600 without the step that StartBlock takes, so the label reads 10 : 00
  // and not 09 : 59.
  EXPECT_EQ(GiftShops::antimater_giftTimer, 600);
  EXPECT_TRUE(Shown(beaconMain));  // the auto-merge gift is still ready
  EXPECT_EQ(s.all->antimater_Bonus.timerTxt->text, "10 : 00");
  // A reference, not a copy: the checks after later presses read the panel's current state.
  const GiftShopPanel& offer = s.all->giftShopPanel;
  EXPECT_TRUE(Shown(offer.panel));
  EXPECT_TRUE(Shown(offer.joinToUs));
  EXPECT_FALSE(Shown(offer.rateUs));
  EXPECT_TRUE(Shown(offer.antimater_Bonus));
  EXPECT_EQ(offer.antimater_Bonus_Txt->text, "800");

  // A gift that is not ready pays nothing.
  s.all->GetAtnimaterBonus();
  EXPECT_EQ(s.mn->antimatterScore, antimatterBefore + 800.0f);

  // Joining stores RewiewJoin alone. That key is what makes the next claim skip the offer.
  ASSERT_TRUE(ShopScene::ButtonIn(offer.joinToUs, "Community")->Press());
  EXPECT_TRUE(PlayerPrefs::HasKey("RewiewJoin"));
  EXPECT_FALSE(PlayerPrefs::HasKey("gamerewiev"));
  EXPECT_TRUE(Shown(offer.panel));  // joining leaves the offer shown
  EXPECT_FALSE(Engine::Application::lastOpenedURL.empty());

  ASSERT_TRUE(ShopScene::ButtonIn(panel, "GiftsSection/AutoMergeGift/Claim")->Press());
  EXPECT_EQ(s.mn->autoMerging, 105);
  ASSERT_NE(s.info->autoMergingTxt, nullptr);
  EXPECT_EQ(s.info->autoMergingTxt->text, "105");
  EXPECT_FALSE(Shown(beaconMain));  // neither gift is ready now
  EXPECT_TRUE(Shown(s.all->shopGiftAnimMerge));
  EXPECT_EQ(s.all->mergeCounterValueText->text, "+100");
  EXPECT_FALSE(Shown(offer.quant_Bonus));  // the offer was answered: only the animation
}

// All three answers store RewiewJoin, but only feedback and rating also store gamerewiev and close
// the offer.
TEST(GiftShops, AnswersToTheOfferStoreTheirFlags) {
  struct Case {
    const char* name;
    void (ShopPanel::*press)();
    bool review, panelStays, thanks;
  } const cases[] = {
      {"feedback", &ShopPanel::OpenFeedbackPanel, true, false, true},
      {"rate", &ShopPanel::Press_RateUS, true, false, false},
      {"chat", &ShopPanel::PressToJoinUs_Telegram, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Saved zeros make both gifts ready, so one claim can raise the offer and the other can follow
    // the answer without any ticks.
    ShopScene s(true, 0, 0);
    s.gifts->StartBlock();
    s.Begin();
    s.panels->OpenShopPanel_RU();
    s.ru->GetAutoMergeBonus();
    ASSERT_TRUE(Shown(s.ru->giftShopPanel.panel));
    (s.ru->*c.press)();
    EXPECT_TRUE(PlayerPrefs::HasKey("RewiewJoin"));
    EXPECT_EQ(PlayerPrefs::HasKey("gamerewiev"), c.review);
    EXPECT_EQ(Shown(s.ru->giftShopPanel.panel), c.panelStays);
    EXPECT_EQ(Shown(s.ru->thanksForRewiew_Panel_G0), c.thanks);
    // With the offer answered, claiming the second gift shows its animation.
    s.ru->GetAtnimaterBonus();
    EXPECT_TRUE(Shown(s.ru->shopGiftAnimAM));
  }
}

// ResetGame reads the record again and takes one step, 10 to 9. The next tick must give 8; a
// second subscription to the timer would give 7.
TEST(GiftShops, ResetGameTakesTheRecordWithoutTickingTwice) {
  ShopScene s(true, 50, 50);
  s.gifts->StartBlock();
  s.save->SVM.timerGitf_Quants = 10;
  s.save->SVM.timerGitf_Anitmater = 0;
  s.gifts->ResetGame();
  EXPECT_EQ(GiftShops::quant_giftTimer, 9);
  EXPECT_TRUE(GiftShops::giftTimer_Antimater_Bool);
  s.Tick();
  EXPECT_EQ(GiftShops::quant_giftTimer, 8);  // one subscription only

  // Without a saved game the record's values no longer count: both countdowns restart at 600 less
  // one step, and the gift that was ready is locked again.
  PlayerPrefs::DeleteAll();  // a full reset leaves no saved game
  s.gifts->ResetGame();
  EXPECT_EQ(GiftShops::quant_giftTimer, 599);
  EXPECT_EQ(GiftShops::antimater_giftTimer, 599);
  EXPECT_FALSE(GiftShops::giftTimer_Antimater_Bool);
}

TEST(ShopPanel, SectionsTabsAndClosing) {
  ShopScene s;
  s.gifts->StartBlock();
  s.Begin();
  for (const bool russia : {false, true}) {
    SCOPED_TRACE(russia);
    // Set directly, with no lookup; OpenShopPanel chooses the panel by this flag.
    LocationLoader::isRussia = russia;
    s.panels->OpenShopPanel();
    Engine::GameObject* shown = russia ? s.panels->shopPanel_RU : s.panels->shopPanel;
    Engine::GameObject* other = russia ? s.panels->shopPanel : s.panels->shopPanel_RU;
    ASSERT_TRUE(Shown(shown));
    EXPECT_FALSE(Shown(other));
    ShopPanel* shop = shown->GetComponent<ShopPanel>();
    // Index 1 is the quanta section and index 0 the gifts section, in storeSections and buttonGlow
    // alike. Going there and back shows that choosing one hides the other.
    ASSERT_TRUE(ShopScene::ButtonIn(shown, "QuantaTab")->Press());
    EXPECT_TRUE(Shown(shop->storeSections[1]));
    EXPECT_TRUE(Shown(shop->buttonGlow[1]));
    EXPECT_FALSE(Shown(shop->storeSections[0]));
    EXPECT_FALSE(Shown(shop->buttonGlow[0]));
    ASSERT_TRUE(ShopScene::ButtonIn(shown, "GiftsTab")->Press());
    EXPECT_TRUE(Shown(shop->storeSections[0]));
    EXPECT_FALSE(Shown(shop->storeSections[1]));

    ASSERT_TRUE(ShopScene::ButtonIn(shown, "Close")->Press());
    EXPECT_FALSE(Shown(shown));
    EXPECT_FALSE(ShopPanel::isOpen);
    EXPECT_FALSE(s.panels->infoPanelOpen);
  }
}

}  // namespace
