// The superposition upgrade in the antimatter shop's panel: what the quant button offers under
// each quantity option (against a level-by-level sum), the level's bonus and texts, the quant
// purchases with their confirmation, the free reward, the top level, the saved level kept in
// range, and the row's labels following the language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ads/Ads.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Upgrade/AntimatterShopScene.h"
#include "Upgrade/UpForReward.h"

namespace {

// The percent that levels from+1 .. from+n add, one level at a time: the k-th level adds
// 20 + 2 (k - 1).
double PlainSum(int from, int n) {
  double sum = 0;
  for (int k = from + 1; k <= from + n; ++k) sum += 20.0 + 2.0 * (k - 1);
  return sum;
}

std::string Sceins(double v, std::string_view before, std::string_view after) {
  std::string s;
  TXTForm::FormStrSceins(s, v, before, after);
  return s;
}

class RewardLevel : public ::testing::Test {
 protected:
  RewardLevel() {
    Engine::Analytics::SetService(analytics);
    // The scientific number style, as the loader sets it by default, and the device's culture pinned.
    TXTForm::numberFormat = 1;
    NumberStyle::SetDeviceCulture("en-US");
    up = s.hub->upForReward;
    // The shop's own panel, so a purchase that cannot be paid has somewhere to send the player.
    shopPanel = s.Panel("ShopPanel");
    shopPanel->SetActive(false);
    s.panels->shopPanel = shopPanel;
    // The loader starts the model once the scene is built.
    up->StartBlock();
    AntimatterShopScene::Played();
  }
  ~RewardLevel() override {
    Engine::Analytics::SetService(std::make_shared<Engine::MemoryAnalytics>());
    NumberStyle::SetDeviceCulture(culture);
  }

  // The panel shown, on the given option, with the level and quants.
  void Show(int option, int lvl, int quants) {
    s.Open();
    s.Step(0.02);
    up->rwrdEnergyBonusUP_Lv = lvl;
    s.mn->quant = quants;
    s.mn->bustForRewardUps = up->CalcBustValue();
    up->nextBust = 20.0f + 2.0f * static_cast<float>(lvl);
    s.shop->OptionUp(option);
    AntimatterShopScene::Played();
    analytics->events.clear();
  }
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& e : analytics->events) names.push_back(e.name);
    return names;
  }
  // An atom on the field and its profit now.
  double Profit() const { return LargeNum::ParseToDouble(s.atom[0]->profit); }

  const std::string culture = NumberStyle::DeviceCulture();
  std::shared_ptr<Engine::MemoryAnalytics> analytics = std::make_shared<Engine::MemoryAnalytics>();
  AntimatterShopScene s;
  UpForReward* up = nullptr;
  Engine::GameObject* shopPanel = nullptr;
};

TEST_F(RewardLevel, EachOptionOffersLevelsPriceAndTheirSummedPercent) {
  struct Case {
    int option, lvl, quants;
    int levels, price;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 3},          {0, 120, 500, 1, 3},     {0, 4999, 0, 1, 3},
      {1, 0, 0, 10, 30},        {1, 37, 2, 10, 30},      {1, 4995, 0, 5, 15},
      {1, 4999, 0, 1, 3},       {1, 5000, 0, 0, 0},      {2, 0, 2, 0, 0},
      {2, 0, 3, 1, 3},          {2, 0, 300, 100, 300},   {2, 0, 301, 100, 300},
      {2, 10, 98, 32, 96},      {2, 4990, 1000, 10, 30}, {2, 200, 15000, 4800, 14400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("option " + std::to_string(c.option) + " level " + std::to_string(c.lvl) + " quants " +
                 std::to_string(c.quants));
    Show(c.option, c.lvl, c.quants);
    EXPECT_EQ(up->lvlToUPs, c.levels);
    EXPECT_EQ(up->quantCost_Now, c.price);
    const double sum = PlainSum(c.lvl, c.option == 0 ? 1 : c.levels);
    EXPECT_EQ(up->nextBustQuant, static_cast<float>(sum));
    EXPECT_EQ(up->quantBonusValText->text, Sceins(sum, "+ ", " %"));
    EXPECT_EQ(up->quantCostValText->text, AntimatterShopScene::Formatted(c.price));
  }
}

TEST_F(RewardLevel, TheOfferAndItsTextsAreExact) {
  struct Case {
    int option, lvl, quants;
    const char* bonus;
    const char* price;
  };
  for (const Case& c : {Case{0, 0, 0, "+ 20 %", "3"}, Case{1, 0, 0, "+ 290 %", "30"},
                        Case{2, 0, 300, "+ 11900 %", "300"}, Case{2, 0, 2, "+ 0 %", "0"}}) {
    Show(c.option, c.lvl, c.quants);
    EXPECT_EQ(up->quantBonusValText->text, c.bonus) << c.option;
    EXPECT_EQ(up->quantCostValText->text, c.price) << c.option;
  }
}

TEST_F(RewardLevel, LevelGainsRaiseTheBonusTextsAndEveryAtomsProfit) {
  s.atom[0]->AtomData(3);
  struct Case {
    int from, add;
    const char* bonusNow;
    const char* next;
    const char* level;
  };
  for (const Case& c : {Case{0, 1, "20", " +22%", "1"}, Case{1, 9, "290", " +40%", "10"},
                        Case{10, 90, "11900", " +220%", "100"}, Case{100, 1, "12120", " +222%", "101"}}) {
    SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.add));
    Show(1, c.from, 0);
    Calc::AppointNewProfit_Atoms();
    const double before = Profit();
    up->UpSuperpozicionLVL(c.add);
    const int lvl = c.from + c.add;
    EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, lvl);
    EXPECT_EQ(s.mn->bustForRewardUps, static_cast<float>(100 + lvl * (lvl + 19)));
    EXPECT_EQ(up->nextBust, static_cast<float>(20 + 2 * lvl));
    EXPECT_EQ(up->rewBonusNowText->text, std::string(c.bonusNow) + " %");
    EXPECT_EQ(up->rewardBonusValText1->text, c.next);
    EXPECT_EQ(up->lvlNowText->text, c.level);
    // The offer follows the new level at once.
    EXPECT_EQ(up->nextBustQuant, static_cast<float>(PlainSum(lvl, 10)));
    const double ratio = (100.0 + lvl * (lvl + 19)) / (100.0 + c.from * (c.from + 19));
    EXPECT_NEAR(Profit() / before, ratio, ratio * 1e-6);
  }
}

TEST_F(RewardLevel, QuantPurchasesTakeThePriceOrOpenTheShop) {
  struct Case {
    const char* what;
    int option, quants;
    int levels;  // gained; 0 when nothing is bought
    int quantsAfter;
  };
  for (const Case& c : {Case{"one level", 0, 5, 1, 2}, Case{"ten levels", 1, 30, 10, 0},
                        Case{"all quants under 100", 2, 98, 32, 2}, Case{"one short", 0, 2, 0, 2},
                        Case{"ten, one short", 1, 29, 0, 29}, Case{"all, nothing affordable", 2, 2, 0, 2}}) {
    SCOPED_TRACE(c.what);
    Show(c.option, 40, c.quants);
    shopPanel->SetActive(false);
    up->RewardBonusQuant();
    EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 40 + c.levels);
    EXPECT_EQ(s.mn->quant, c.quantsAfter);
    EXPECT_FALSE(up->warningObj->activeSelf());
    const std::vector<std::string> played = AntimatterShopScene::Played();
    if (c.levels > 0) {
      EXPECT_EQ(AntimatterShopScene::Count(played, "upparams"), 1);
      EXPECT_EQ(AntimatterShopScene::Count(played, "menuopen"), 0);
      EXPECT_FALSE(shopPanel->activeSelf());
      EXPECT_EQ(Events(), std::vector<std::string>{"SQ_AtomProfit_Reward_" + std::to_string(c.quants - c.quantsAfter)});
    } else {
      EXPECT_EQ(AntimatterShopScene::Count(played, "upparams"), 0);
      EXPECT_GE(AntimatterShopScene::Count(played, "menuopen"), 1);
      EXPECT_TRUE(shopPanel->activeSelf());
      EXPECT_TRUE(Events().empty());
    }
  }
}

TEST_F(RewardLevel, AHundredQuantsOrMoreAskFirst) {
  Show(2, 0, 300);
  up->RewardBonusQuant();
  // Asked, nothing taken yet.
  ASSERT_TRUE(up->warningObj->activeInHierarchy());
  EXPECT_EQ(up->attitnionWindowsProfitText->text, "+ 11900 %");
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 0);
  EXPECT_EQ(s.mn->quant, 300);
  EXPECT_TRUE(Events().empty());

  // Closing it buys nothing; asking again and confirming buys the hundred levels.
  up->CloseAttentionWindows();
  EXPECT_FALSE(up->warningObj->activeSelf());
  up->RewardBonusQuant();
  up->ByUpgrade_AllQuants();
  EXPECT_FALSE(up->warningObj->activeSelf());
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 100);
  EXPECT_EQ(s.mn->quant, 0);
  EXPECT_EQ(s.mn->bustForRewardUps, 100.0f + 100.0f * 119.0f);
  EXPECT_EQ(Events(), std::vector<std::string>{"SQ_AtomProfit_Reward_300"});
  // What is left buys nothing more.
  EXPECT_EQ(up->lvlToUPs, 0);
}

TEST_F(RewardLevel, AConfirmationWhoseQuantsAreGoneOpensTheShopAndKeepsAsking) {
  Show(2, 5, 450);
  up->RewardBonusQuant();
  ASSERT_TRUE(up->warningObj->activeSelf());
  s.mn->quant = 120;  // spent elsewhere meanwhile
  AntimatterShopScene::Played();
  up->ByUpgrade_AllQuants();
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 5);
  EXPECT_EQ(s.mn->quant, 120);
  EXPECT_TRUE(shopPanel->activeSelf());
  EXPECT_GE(AntimatterShopScene::Count(AntimatterShopScene::Played(), "menuopen"), 1);
  EXPECT_TRUE(Events().empty());
}

TEST_F(RewardLevel, TheTopLevelStopsEveryGain) {
  Show(1, 4999, 100);
  EXPECT_TRUE(up->quantBtn->interactable);
  up->RewardBonusQuant();
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 5000);
  EXPECT_EQ(s.mn->quant, 97);
  EXPECT_EQ(s.mn->bustForRewardUps, 25095100.0f);
  EXPECT_FALSE(up->quantBtn->interactable);
  EXPECT_FALSE(up->rwrdBtn->interactable);

  // Nothing is sold, paid or added past the top, whichever way it is asked for.
  for (int option : {0, 1, 2}) {
    s.shop->OptionUp(option);
    up->RewardBonusQuant();
    up->ByUpgrade_AllQuants();
  }
  up->RewardBonus();
  up->UpSuperpozicionLVL(3);
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 5000);
  EXPECT_EQ(s.mn->quant, 97);
  EXPECT_EQ(s.mn->bustForRewardUps, 25095100.0f);

  // A gain bigger than the room left stops at the top.
  up->rwrdEnergyBonusUP_Lv = 4995;
  up->UpSuperpozicionLVL(10);
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 5000);
}

class RewardLevelWithAds : public RewardLevel {
 protected:
  RewardLevelWithAds() {
    ads = s.Make<Ads>("Ads");
    s.Step(0.02);
  }
  void Ready() {
    for (int i = 0; i < Ads::firstCoolDown; ++i) s.Step(1.0);
  }
  Ads* ads = nullptr;
};

TEST_F(RewardLevelWithAds, TheFreeRewardAddsOneLevelAndRestartsTheCoolDown) {
  Show(2, 7, 300);
  EXPECT_FALSE(up->rwrdBtn->interactable);  // the first cool-down runs
  Ready();
  ASSERT_TRUE(ads->rewardTime);
  EXPECT_TRUE(up->rwrdBtn->interactable);

  up->ShowRewardAds();
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 8);  // one level, whatever the option offers for quants
  EXPECT_EQ(s.mn->quant, 300);
  EXPECT_EQ(s.mn->bustForRewardUps, static_cast<float>(100 + 8 * 27));
  EXPECT_FALSE(up->rwrdBtn->interactable);
  EXPECT_FALSE(ads->rewardTime);
  EXPECT_EQ(ads->timerReward, Ads::coolDown);
  EXPECT_EQ(up->lvlToUPs, 100);

  for (int i = 0; i < Ads::coolDown; ++i) s.Step(1.0);
  EXPECT_TRUE(up->rwrdBtn->interactable);
}

TEST_F(RewardLevelWithAds, TheFreeButtonFollowsTheRewardOnlyWhileShown) {
  Show(0, 3, 0);
  s.panels->CloseUPAntimaterPanal();
  s.Step(0.02);
  Ready();
  EXPECT_FALSE(up->rwrdBtn->interactable);
  // Shown again, it reads the service's state.
  s.Open();
  EXPECT_TRUE(up->rwrdBtn->interactable);
}

TEST_F(RewardLevel, WithoutTheRewardServiceTheFreeButtonStaysOff) {
  Show(0, 3, 0);
  EXPECT_FALSE(up->rwrdBtn->interactable);
  up->ShowRewardAds();
  EXPECT_EQ(up->rwrdEnergyBonusUP_Lv, 3);
}

TEST_F(RewardLevel, TheRowShowsTheTopAndItsTextsWhenOpened) {
  up->rwrdEnergyBonusUP_Lv = 12;
  s.mn->bustForRewardUps = up->CalcBustValue();
  up->nextBust = 44;
  s.Open();
  EXPECT_EQ(up->maxLvlText->text, "5,000");  // the device's own grouping
  EXPECT_EQ(up->lvlNowText->text, "12");
  EXPECT_EQ(up->rewBonusNowText->text, "372 %");
  EXPECT_EQ(up->rewardBonusValText1->text, " +44%");
  EXPECT_EQ(up->quantBonusValText->text, "+ 44 %");
  EXPECT_EQ(up->gameObject()->parent(), s.upAnti->upManager->gameObject());
}

TEST_F(RewardLevel, TheRowsLabelsFollowTheLanguage) {
  s.Open();
  const TranslateData& td = *s.hub->td;
  const Engine::GameObject* row = up->gameObject();
  const Engine::GameObject* warning = up->warningObj;
  struct Case {
    const Engine::GameObject* under;
    const char* path;
    const TranslateData::Text TranslateData::*entry;
  };
  const Case cases[] = {
      {row, "Name", &TranslateData::fieldSuperposition},
      {row, "Description", &TranslateData::fieldSuperDescript_EUPG},
      {row, "Reward/Free", &TranslateData::forFree},
      {warning, "Window/Header", &TranslateData::warning},
      {warning, "Window/Warning", &TranslateData::allQuantSpend},
      {warning, "Window/ProfitCaption", &TranslateData::energyProfitQuantUprg},
  };
  for (int lang : {0, 3, 1}) {
    Language::langv = lang;
    EventMaster::changeTranslate_Event.Raise();
    // The warning's captions are written each time it is shown.
    up->warningObj->SetActive(true);
    for (const Case& c : cases) {
      const Engine::GameObject* o = c.under->Find(c.path);
      ASSERT_NE(o, nullptr) << c.path;
      EXPECT_EQ(o->GetComponent<Engine::Text>()->text, (td.*c.entry)[static_cast<size_t>(lang)])
          << c.path << " " << lang;
    }
    up->warningObj->SetActive(false);
  }
  EXPECT_NE(td.fieldSuperposition[0], td.fieldSuperposition[1]);
}

TEST(RewardLevelStart, ASavedLevelIsKeptWithinItsRange) {
  struct Case {
    bool saved;
    int stored, level;
  };
  for (const Case& c : {Case{false, 70, 0}, Case{true, 70, 70}, Case{true, 5000, 5000}, Case{true, 7000, 5000},
                        Case{true, -4, 0}}) {
    HubScene s(c.saved);
    s.upReward->rwrdEnergyBonusUP_Lv = c.stored;
    s.upReward->StartBlock();
    EXPECT_EQ(s.upReward->rwrdEnergyBonusUP_Lv, c.level) << c.stored;
    EXPECT_EQ(s.upReward->nextBust, static_cast<float>(20 + 2 * c.level)) << c.stored;
    EXPECT_EQ(s.upReward->maxLvl, 5000);
    // The quant offer is ready before the row is ever shown (one level under the first option).
    EXPECT_EQ(s.upReward->lvlToUPs, 1);
    EXPECT_EQ(s.upReward->quantCost_Now, 3);
  }
}

}  // namespace
