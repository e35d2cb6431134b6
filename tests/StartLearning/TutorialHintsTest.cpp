// The hints: when each shows, one at a time, what closing them stores, and the gifts that come
// with them.
#include <gtest/gtest.h>

#include <string>

#include "Achive/AchBlock.h"
#include "Achive/Achivement.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Math-Text-UI/LargeNum.h"
#include "Mini_Game/MiniGameManager.h"
#include "StartLearning/TutorialScene.h"
#include "Upgrade/UpManager.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeBlock.h"
#include "Upgrade/UpgradeMoney.h"

using Engine::PlayerPrefs;

namespace {

// Reads the entry from the hub's translations at the language selected right now, so the expected
// text follows Language::langv instead of a fixed index. LnObj::sin is static, so a scene has to
// be alive when this is called.
const std::string& En(const TranslateData::Text TranslateData::*entry) {
  return (*LnObj::sin->td.*entry)[static_cast<size_t>(Language::langv)];
}

// The score is kept as a LargeNum. The way through double can lose digits, so compare the result
// with a tolerance.
double Energy(const MnPr& mn) { return LargeNum::ParseToDouble(mn.enegry_scoreNow); }

// The energy hint is due: eight elements reached, the atom level never bought.
void EnergyHintDue(TutorialScene& s, double energy) {
  // Must come first: QuietOtherHints marks the energy hint as done too, and the next line opens
  // that one again.
  s.QuietOtherHints();
  s.learn->upEnergyGet = false;
  s.mn->maxAtomsLVL = 8;
  s.mn->atomLvlNow = 0;
  s.mn->enegry_scoreNow = LargeNum(energy);
}

TEST(EnergyHint, ShowsWithItsHandAndTopsTheEnergyUpToTheFirstPrice) {
  // Anything under 2400 is raised to exactly 2400, so 1000 gains 1400 and 2399 gains 1. An amount
  // already above it, such as 5000, is neither raised nor cut.
  const struct {
    double before, after;
  } cases[] = {{0.0, 2400.0}, {1000.0, 2400.0}, {2399.0, 2400.0}, {5000.0, 5000.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    TutorialScene s;
    EnergyHintDue(s, c.before);
    // The tick's check alone, without the atoms' income of the tick.
    s.learn->LearningEnd();
    EXPECT_TRUE(TutorialScene::Shown(s.learn->upEnergyPanel));
    EXPECT_TRUE(TutorialScene::Shown(s.learn->handleEnergyUp));
    EXPECT_EQ(s.learn->upEnergyText->text, En(&TranslateData::upTermosintez_Lrng2));
    EXPECT_NEAR(Energy(*s.mn), c.after, 0.01);
    // Shown once: the energy is not topped up again on the next check.
    s.mn->enegry_scoreNow = LargeNum(10.0);
    s.learn->LearningEnd();
    EXPECT_NEAR(Energy(*s.mn), 10.0, 1e-4);
  }
}

// Each case moves one value away from the due state. Level 1 with eight elements still brings the
// hint up when it has not been shown yet, and level 2 no longer does.
TEST(EnergyHint, WaitsForItsConditions) {
  const struct {
    const char* name;
    int maxLevel, atomLevel;
    bool shown;
  } cases[] = {{"seven elements", 7, 0, false}, {"atom level 1", 8, 1, true}, {"atom level 2", 8, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialScene s;
    EnergyHintDue(s, 0.0);
    // Replaces the 8 and 0 that EnergyHintDue has just written, so it has to stay below that call.
    s.mn->maxAtomsLVL = c.maxLevel;
    s.mn->atomLvlNow = c.atomLevel;
    s.Ticks(1);
    EXPECT_EQ(TutorialScene::Shown(s.learn->upEnergyPanel), c.shown);
  }
}

TEST(EnergyHint, InTheShopOnlyTheAtomLevelRowWorksAndBuyingItEndsTheHint) {
  TutorialScene s;
  // Far above the 2400 of the top-up, so the hint adds nothing. It also means that a dead
  // create-time row is not a matter of price: the last check finds the same row alive once the
  // hint has ended.
  EnergyHintDue(s, 1.0e9);
  s.Ticks(1);
  ASSERT_TRUE(TutorialScene::Shown(s.learn->upEnergyPanel));
  s.ocp->OpenUPPanel();
  // Past the shop's own refresh of its buttons.
  for (int i = 0; i < 90; ++i) s.Frame();
  UpManager* shop = s.hub->upgradeMoney->upManager;
  EXPECT_TRUE(shop->thermoSintezUpBL->upgradeBttn->interactable);
  for (UpgradeBlock* row : {shop->creaeTimeUpBL, shop->twoAtomsUpBL, shop->plusAtomsUpBL}) {
    EXPECT_FALSE(row->upgradeBttn->interactable);
    EXPECT_FALSE(row->maxUpgradeBttn->interactable);
  }
  // Press answers false when the button did not react, so this shows that the lock stops a tap and
  // is more than a matter of looks.
  EXPECT_FALSE(shop->creaeTimeUpBL->upgradeBttn->Press());

  // The real purchase through the row, because the hint ends on the level it raises and not on the
  // tap itself.
  ASSERT_TRUE(shop->thermoSintezUpBL->upgradeBttn->Press());
  ASSERT_EQ(s.mn->atomLvlNow, 1);
  s.Frame();
  EXPECT_FALSE(TutorialScene::Shown(s.learn->upEnergyPanel));
  EXPECT_FALSE(TutorialScene::Shown(s.learn->handleEnergyUp));
  // The end of the hint also closes the shop the player was sent to, which is why the shop is
  // opened again further down.
  EXPECT_FALSE(TutorialScene::Shown(s.ocp->upPanel));
  EXPECT_TRUE(s.learn->upEnergyGet);
  // Done by progress, not by its close button: no key.
  EXPECT_FALSE(TutorialScene::Key("upEnergyGet"));
  // The shop is whole again when it opens next.
  s.ocp->OpenUPPanel();
  s.Frame();
  EXPECT_TRUE(shop->creaeTimeUpBL->upgradeBttn->interactable);
}

// Both hints are due on the same tick and the energy hint takes the slot. The antimatter hint is
// not dropped: it stays due through the following ticks and shows on the first tick after the slot
// is free.
TEST(Hints, OnlyOneShowsAtATimeAndADueHintWaits) {
  TutorialScene s;
  // Above 2400, so showing the hint leaves the energy alone. The 400 antimatter below is likewise
  // past the 350 that its own hint needs.
  EnergyHintDue(s, 5000.0);
  s.learn->antimaterUpGet = false;
  s.mn->antimatterScore = 400.0f;
  s.Ticks(1);
  EXPECT_TRUE(TutorialScene::Shown(s.learn->upEnergyPanel));
  EXPECT_FALSE(TutorialScene::Shown(s.learn->antimaterUpPanel));
  s.Ticks(3);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->antimaterUpPanel));
  s.learn->Close_EnergyGET();
  s.Ticks(1);
  EXPECT_TRUE(TutorialScene::Shown(s.learn->antimaterUpPanel));
  EXPECT_EQ(s.learn->upAntimaterText->text, En(&TranslateData::useAntimater_Lrng2));
  EXPECT_FALSE(TutorialScene::Shown(s.learn->upEnergyPanel));
}

TEST(Hints, EveryOpenHintPanelBlocksTheOthers) {
  TutorialScene s;
  // CheckOpenPanel answers true when no hint panel is open, the opposite of what its name
  // suggests. True therefore means that the slot is free.
  EXPECT_TRUE(s.learn->CheckOpenPanel());
  for (Engine::GameObject* panel :
       {s.learn->upEnergyPanel, s.learn->miniGamePanel, s.learn->antimaterUpPanel, s.learn->mainLaerningPanel,
        s.learn->achiveInfoPanek, s.learn->autoMergePanel, s.learn->firstRemind_shopGift}) {
    SCOPED_TRACE(panel->name);
    panel->SetActive(true);
    EXPECT_FALSE(s.learn->CheckOpenPanel());
    // Hidden again so that the next pass tests its panel alone. Left open, this one would keep the
    // answer false for every panel after it.
    panel->SetActive(false);
  }
}

// Each close button of the scene: hides its bubble and stores its key.
TEST(Hints, CloseButtonsHideTheirHintAndStoreItsKey) {
  const struct {
    const char* bubble;
    const char* key;
    // Null for the two hints that are checked by their stored key alone. The check at the end of
    // the loop skips them.
    bool LearningMngr2::*flag;
  } cases[] = {{"UpEnergyHint", "upEnergyGet", &LearningMngr2::upEnergyGet},
               {"UpAntimatterHint", "antimaterUpGet", &LearningMngr2::antimaterUpGet},
               {"MiniGameHint", "miniGameGets", &LearningMngr2::miniGameGets},
               {"ShopGiftHint", "shopGift", &LearningMngr2::shopGift},
               {"RankHint", "AchiveLearning", nullptr},
               {"LearningInvitation", "mainLaerningPanel", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bubble);
    TutorialScene s;
    Engine::GameObject* bubble = s.learn->mainLearnObj->Find(c.bubble);
    ASSERT_NE(bubble, nullptr);
    // Shown by hand, without meeting the hint's conditions, so only the close button's own work is
    // tested.
    bubble->SetActive(true);
    Engine::GameObject* close = bubble->Find("Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->GetComponent<Engine::Button>()->Press());
    EXPECT_FALSE(TutorialScene::Shown(bubble));
    EXPECT_TRUE(TutorialScene::Key(c.key));
    // The value stored is the key's own name. TutorialScene::Key looks only at whether the key
    // exists, so the text is checked separately.
    EXPECT_EQ(PlayerPrefs::GetString(c.key), c.key);
    if (c.flag) {
      EXPECT_TRUE(s.learn->*c.flag);
    }
  }
}

TEST(AutoMergeGift, TheFourthElementGivesFiftyChargesOnce) {
  TutorialScene s;
  // Read from the scene instead of assumed, so the test holds whatever number of charges a new
  // game starts with.
  const int before = s.mn->autoMerging;
  s.mn->maxAtomsLVL = 3;
  s.Ticks(2);
  EXPECT_EQ(s.mn->autoMerging, before);
  s.mn->maxAtomsLVL = 4;
  s.Ticks(1);
  EXPECT_EQ(s.mn->autoMerging, before + 50);
  EXPECT_TRUE(s.learn->getBonusAutoMerge);
  EXPECT_EQ(s.hub->infoTxt->autoMergingTxt->text, std::to_string(before + 50));
  // Three more ticks at a higher element must leave the count at before + 50: the gift is neither
  // repeated on each tick nor given again for later elements.
  s.mn->maxAtomsLVL = 9;
  s.Ticks(3);
  EXPECT_EQ(s.mn->autoMerging, before + 50);
}

TEST(MiniGameHint, ShowsWithEnoughTapsAndEndsWhenTheGameRuns) {
  // 720 taps are enough and 719 are not. Ten caught particles hold the hint back here, although
  // ten found in a saved game do not yet mark it as done at the start: that takes eleven.
  const struct {
    const char* name;
    int taps, caught;
    bool shown;
  } cases[] = {{"enough taps", 720, 9, true}, {"too few taps", 719, 0, false}, {"ten caught", 720, 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialScene s;
    s.QuietOtherHints();
    s.learn->miniGameGets = false;
    s.mn->tapsAll = c.taps;
    s.mn->caugthPParticlesAll = c.caught;
    s.Ticks(1);
    EXPECT_EQ(TutorialScene::Shown(s.learn->miniGamePanel), c.shown);
    // The rest follows a hint that is on screen, so the cases that show none stop here.
    if (!c.shown) continue;
    EXPECT_EQ(s.learn->miniGameText->text, En(&TranslateData::playMinigame_Lrng2));
    // Time alone does not end the hint: it stays through further ticks for as long as no game
    // runs.
    s.Ticks(2);
    EXPECT_TRUE(TutorialScene::Shown(s.learn->miniGamePanel));
    ASSERT_NE(MiniGameManager::sin, nullptr);
    // Set directly in place of starting a game, since the tutorial's tick reacts to this flag.
    MiniGameManager::sin->playOn = true;
    s.Ticks(1);
    EXPECT_FALSE(TutorialScene::Shown(s.learn->miniGamePanel));
    EXPECT_TRUE(s.learn->miniGameGets);
    // Lowered again before the scene is torn down at the end of this pass.
    MiniGameManager::sin->playOn = false;
  }
}

// The limit is inclusive: 349 shows nothing and 350 does. Opening the antimatter shop is enough to
// end the hint on the next tick, with nothing bought.
TEST(AntimatterHint, ShowsFrom350AndEndsWhenTheShopOpens) {
  TutorialScene s;
  s.QuietOtherHints();
  s.learn->antimaterUpGet = false;
  s.mn->antimatterScore = 349.0f;
  s.Ticks(1);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->antimaterUpPanel));
  s.mn->antimatterScore = 350.0f;
  s.Ticks(1);
  EXPECT_TRUE(TutorialScene::Shown(s.learn->antimaterUpPanel));
  s.ocp->OpenUPAntimaterPanel();
  s.Ticks(1);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->antimaterUpPanel));
  EXPECT_TRUE(s.learn->antimaterUpGet);
}

TEST(AntimatterHint, ABoughtLevelEndsIt) {
  TutorialScene s;
  s.QuietOtherHints();
  s.learn->antimaterUpGet = false;
  s.mn->antimatterScore = 500.0f;
  s.Ticks(1);
  ASSERT_TRUE(TutorialScene::Shown(s.learn->antimaterUpPanel));
  // Written straight into the model, so the shop never opens and the level alone has to end the
  // hint.
  s.hub->upgForAntimater->antimeterBoostUP_Lv = 1;
  s.Ticks(1);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->antimaterUpPanel));
  EXPECT_TRUE(s.learn->antimaterUpGet);
}

TEST(ShopGiftHint, StaysWhileBothGiftsAreReadyAndGoesWithOnlyOne) {
  const struct {
    const char* name;
    bool quant, antimatter, staysShown;
  } cases[] = {{"both ready", true, true, true}, {"auto-merge gift only", true, false, false},
               {"antimatter gift only", false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialScene s;
    s.QuietOtherHints();
    s.learn->shopGift = false;
    // Both timers are static and outlive a scene, so every pass sets the two of them and inherits
    // nothing from the pass before.
    GiftShops::giftTimer_Quant_Bool = c.quant;
    GiftShops::giftTimer_Antimater_Bool = c.antimatter;
    s.Ticks(1);
    // The tick shows it in either case.
    if (c.staysShown) {
      EXPECT_TRUE(TutorialScene::Shown(s.learn->firstRemind_shopGift));
      EXPECT_EQ(s.learn->firstRemind_shopGift_Txt->text, En(&TranslateData::firstRemind_shopGift_Txt));
      EXPECT_FALSE(s.learn->shopGift);
    }
    // The hint is withdrawn here, on a frame after the tick that brought it up. With both gifts
    // ready it must survive the same frame.
    s.Frame();
    EXPECT_EQ(TutorialScene::Shown(s.learn->firstRemind_shopGift), c.staysShown);
    EXPECT_EQ(s.learn->shopGift, !c.staysShown);
    // Withdrawing the hint sets only the flag in memory. The key belongs to the close button.
    EXPECT_FALSE(TutorialScene::Key("shopGift"));
  }
}

TEST(Invitation, ShowsFrom720TicksUntilClosedOrTheLearningPanelIsOpened) {
  TutorialScene s;
  s.QuietOtherHints();
  // The counter goes up by one per tick: 718 becomes 719, still too early, and the second tick
  // reaches 720.
  s.learn->timerLrng = 718;
  s.Ticks(1);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->mainLaerningPanel));
  s.Ticks(1);
  EXPECT_TRUE(TutorialScene::Shown(s.learn->mainLaerningPanel));
  EXPECT_EQ(s.learn->mainLearningPanel_Txt->text, En(&TranslateData::getInfo_Lrng2));
  // Hidden some other way, it comes back on the next tick.
  s.learn->mainLaerningPanel->SetActive(false);
  s.Ticks(1);
  EXPECT_TRUE(TutorialScene::Shown(s.learn->mainLaerningPanel));

  // Written by hand in place of opening the learning panel. Unlike the plain hiding above, this
  // keeps the invitation away on later ticks too.
  PlayerPrefs::SetString("Lrng2OpenPanel", "Lrng2OpenPanel");
  s.Ticks(1);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->mainLaerningPanel));
  s.Ticks(2);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->mainLaerningPanel));
}

TEST(Invitation, ClosingItStoresItsKeyForGood) {
  TutorialScene s;
  s.QuietOtherHints();
  s.learn->timerLrng = 800;
  s.Ticks(1);
  ASSERT_TRUE(TutorialScene::Shown(s.learn->mainLaerningPanel));
  s.learn->Close_MainLearn();
  EXPECT_TRUE(TutorialScene::Key("mainLaerningPanel"));
  // An invitation that is merely hidden returns on the next tick, so staying away for three shows
  // that the close counts.
  s.Ticks(3);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->mainLaerningPanel));
}

TEST(LearningPrize, ClaimingPaysAntimatterAndQuantsAndClosesThePrize) {
  TutorialScene s;
  Engine::GameObject* prize = s.ocp->getlearningPrisePanel;
  ASSERT_NE(prize, nullptr);
  // Both balances are noted first, because the prize is checked as a difference: 100 antimatter
  // and 2 quants on top of what was there.
  const float antimatter = s.mn->antimatterScore;
  const int quants = s.mn->quant;
  // The switchboard shows it over the learning panel, on the panel layer.
  s.ocp->infoCanvas->gameObject()->SetActive(true);
  prize->SetActive(true);
  // The prize's close button is also its claim: one press pays out and hides the panel.
  ASSERT_TRUE(prize->Find("Window/Close")->GetComponent<Engine::Button>()->Press());
  EXPECT_FLOAT_EQ(s.mn->antimatterScore, antimatter + 100.0f);
  EXPECT_EQ(s.mn->quant, quants + 2);
  EXPECT_FALSE(TutorialScene::Shown(prize));
}

}  // namespace

namespace {

TEST(Hints, AShownHintFollowsAChangeOfLanguage) {
  TutorialScene s;
  EnergyHintDue(s, 5000.0);
  s.learn->LearningEnd();
  ASSERT_TRUE(TutorialScene::Shown(s.learn->upEnergyPanel));
  // Any index other than the current one will do. With the same language the check would pass even
  // if the label never changed.
  const int other = Language::langv == 0 ? 1 : 0;
  Language::langv = other;
  // The new index is already in place when the event goes out, so the label redrawn by it picks up
  // the new language.
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_EQ(s.learn->upEnergyText->text, (*s.hub->td).upTermosintez_Lrng2[static_cast<size_t>(other)]);
}

}  // namespace
