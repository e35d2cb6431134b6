// The antimatter shop: what each quantity option offers (against a plain count), buying through
// the row buttons, the top level, too little antimatter, the marker, the option markers, the
// panel following antimatter only while shown, and its labels following the language.
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "Card_Generator/TotalCardBonus.h"
#include "Language/Language.h"
#include "Main_Singlton/EventMaster.h"
#include "Upgrade/AntimatterShopScene.h"

namespace {

// Same order as AntimatterShopScene::Rows(). R() uses the value as an index and one test turns an
// index back into a Row, so the two lists have to change together.
enum Row { kBoost, kMerge, kPrestige, kWeight, kOffline };

// Each table holds running totals: entry n is the price of all levels from zero up to n + 1. The
// boost has no table and would fall through to the offline one, so callers handle kBoost before
// they come here.
const std::vector<float>& Sums(const UpgForAntimater& u, Row r) {
  switch (r) {
    case kMerge: return u.mergeAtomArrayUP_Lv_MAX;
    case kPrestige: return u.morePreatigeArrayUP_Lv_MAX;
    case kWeight: return u.weightPerstigeCostArrayUP_Lv_MAX;
    default: return u.offline_MAX_CostArrayUP_Lv;
  }
}

struct Offer {
  // Zero only at the top level. Below it at least 1, even when that one level cannot be paid.
  int count;
  float price;
};

// The boost's price of k levels from level lvl, summed level by level.
double BoostPrice(int lvl, int k) {
  // Level n costs 15 * n. One level from 4 costs 75, and three levels from 0 cost 15 + 30 + 45 =
  // 90.
  double sum = 0;
  for (int j = 1; j <= k; ++j) sum += 15.0 * (lvl + j);
  return sum;
}

// What "as many as affordable" must offer, counted one level at a time.
Offer PlainCount(const AntimatterShopScene& s, Row r, int lvl, int top, float a) {
  if (lvl >= top) return {0, 0.0f};
  if (r == kBoost) {
    int k = 0;
    while (lvl + k < top && BoostPrice(lvl, k + 1) <= a) ++k;
    // Nothing is affordable, yet the next level is still offered with its price, so the row shows
    // what it costs. The button stays dark in that case.
    if (k == 0) return {1, static_cast<float>(15 * (lvl + 1))};
    return {k, static_cast<float>(BoostPrice(lvl, k))};
  }
  const std::vector<float>& sums = Sums(*s.upAnti, r);
  // What the levels already owned cost in total. Level 0 owns none and has no entry before it,
  // hence the separate zero.
  const float base = lvl > 0 ? sums[static_cast<size_t>(lvl - 1)] : 0.0f;
  int k = 0;
  while (lvl + k < top && sums[static_cast<size_t>(lvl + k)] - base <= a) ++k;
  if (k == 0) return {1, sums[static_cast<size_t>(lvl)] - base};
  // The last level bought is lvl + k, whose total sits one index lower. Five levels from 195 cost
  // entry 199 minus entry 194.
  return {k, sums[static_cast<size_t>(lvl + k - 1)] - base};
}

class AntimatterShop : public ::testing::Test {
 protected:
  // Declared before rows, which holds pointers into this scene's model: members are built in the
  // order they are declared.
  AntimatterShopScene s;
  const std::vector<AntimatterShopScene::RowRef> rows = s.Rows();

  const AntimatterShopScene::RowRef& R(Row r) const { return rows[static_cast<size_t>(r)]; }
  // The row's offer as the panel works it out for the option, level and antimatter.
  Offer OfferOf(Row r, int option, int lvl, float a) {
    // The option goes first, then level and antimatter are written past the game's own paths.
    // Nothing recounts the offer for those writes, so the explicit check has to come before count
    // and price are read.
    s.shop->OptionUp(option);
    *R(r).level = lvl;
    s.SetAntimatter(a);
    s.shop->CheckAllButonsBeforeUp();
    return {*R(r).count, *R(r).price};
  }
};

TEST_F(AntimatterShop, EachOptionOffersItsLevelsAndPriceOnTheRow) {
  const UpgForAntimater& u = *s.upAnti;
  // The expected prices come from the model's own tables, so these cases test how the totals are
  // combined and not the single prices.
  const auto& merge = u.mergeAtomArrayUP_Lv_MAX;
  const auto& prestige = u.morePreatigeArrayUP_Lv_MAX;
  const auto& offline = u.offline_MAX_CostArrayUP_Lv;
  struct Case {
    const char* what;
    Row row;
    // Option 0 is one level, 1 is ten levels or what is left below the top, and 2 is as many as
    // the antimatter pays for.
    int option, lvl;
    float antimatter;
    int count;
    float price;
    bool lit;
  };
  // Ten boost levels from 0 cost 15 * 55 = 825. From 10, 1000 pays for levels 11 to 15 at 975, and
  // the sixth would add 240. Ten offline levels from 40 shrink to seven, because the top is 47.
  const Case cases[] = {
      {"one boost level, short by one", kBoost, 0, 0, 14, 1, 15, false},
      {"one boost level, exact", kBoost, 0, 0, 15, 1, 15, true},
      {"one boost level from 4", kBoost, 0, 4, 1000, 1, 75, true},
      {"ten boost levels at once", kBoost, 1, 0, 10, 10, 825, false},
      {"the last five boost levels", kBoost, 1, 2495, 1e6f, 5, 187350, true},
      {"affordable boost, none", kBoost, 2, 0, 14, 1, 15, false},
      {"affordable boost, one", kBoost, 2, 0, 15, 1, 15, true},
      {"affordable boost, three", kBoost, 2, 0, 100, 3, 90, true},
      {"affordable boost from 10", kBoost, 2, 10, 1000, 5, 975, true},
      {"every boost level", kBoost, 2, 0, 5e7f, 2500, 46893750.0f, true},
      // The closed form puts the next level above its own single price here.
      {"affordable boost where the sums round", kBoost, 2, 1501, 22531, 1, 22530, true},
      {"merge plus after its step doubled", kMerge, 0, 15, 1000, 1, 357, true},
      {"ten merge-plus levels", kMerge, 1, 0, 1e9f, 10, merge[9], true},
      {"the last five merge-plus levels", kMerge, 1, 195, 1e9f, 5, merge[199] - merge[194], true},
      {"merge plus, exactly ten affordable", kMerge, 2, 0, merge[9], 10, merge[9], true},
      {"every merge-plus level", kMerge, 2, 0, 1e9f, 200, merge[199], true},
      {"the last merge-plus level", kMerge, 2, 199, 1e9f, 1, merge[199] - merge[198], true},
      {"every more-prestige level", kPrestige, 2, 0, 1e9f, 200, prestige[199], true},
      {"ten more-prestige levels, short", kPrestige, 1, 0, prestige[9] - 1, 10, prestige[9], false},
      {"the last offline levels", kOffline, 1, 40, 1e9f, 7, offline[46] - offline[39], true},
      {"one offline level", kOffline, 0, 0, 50, 1, 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Offer o = OfferOf(c.row, c.option, c.lvl, c.antimatter);
    EXPECT_EQ(o.count, c.count);
    // Compared exactly, not with a tolerance: a price that is one off would light or darken the
    // button at the wrong amount.
    EXPECT_EQ(o.price, c.price);
    const UpAnimaterBlockk& row = *R(c.row).block;
    EXPECT_EQ(row.upgradeBttn->interactable, c.lit);
    EXPECT_EQ(row.lvlToUpTxt->text, c.option == 0 ? std::string("1 UP") : std::to_string(c.count) + " UP");
    EXPECT_EQ(row.costNowTxt->text, AntimatterShopScene::Formatted(c.price));
    *R(c.row).level = 0;
  }
}

// The panel's offer is checked against a slow count that adds one level at a time, for every row,
// at several levels and many amounts.
TEST_F(AntimatterShop, AsManyAsAffordableMatchesAPlainCount) {
  for (Row r : {kBoost, kMerge, kPrestige, kWeight, kOffline}) {
    const int top = R(r).top;
    // Past about level 1400 the boost's closed form runs beyond the whole numbers a float holds,
    // and its prices round: count it where they are exact.
    const std::vector<int> levels = r == kBoost ? std::vector<int>{0, 1, 14, 36, 1250}
                                                : std::vector<int>{0, 1, 14, 36, top / 2, top - 3, top - 1};
    for (int lvl : levels) {
      // Amounts between the steps and exactly on them.
      std::vector<float> amounts;
      // Steps by a factor of 1.7, so small and large balances are both covered with a few dozen
      // values.
      for (float a = 1; a < 4e6f; a *= 1.7f) amounts.push_back(a);
      // Stops at the top level, which also keeps lvl + k - 1 inside the table.
      for (int k = 1; k <= 12 && lvl + k <= top; ++k) {
        const float exact = r == kBoost ? static_cast<float>(BoostPrice(lvl, k))
                                        : Sums(*s.upAnti, r)[static_cast<size_t>(lvl + k - 1)] -
                                              (lvl > 0 ? Sums(*s.upAnti, r)[static_cast<size_t>(lvl - 1)] : 0.0f);
        // One below, exactly on and one above the price of k levels. These catch a limit that is
        // wrong by one, which the coarse steps above could miss.
        amounts.insert(amounts.end(), {exact - 1, exact, exact + 1});
      }
      for (float a : amounts) {
        SCOPED_TRACE(std::string(R(r).name) + " at " + std::to_string(lvl) + " with " + std::to_string(a));
        const Offer want = PlainCount(s, r, lvl, top, a);
        const Offer got = OfferOf(r, 2, lvl, a);
        // Ends the test at the first mismatch, so one wrong formula does not fill the log for
        // every later amount.
        ASSERT_EQ(got.count, want.count);
        ASSERT_EQ(got.price, want.price);
        EXPECT_EQ(R(r).block->upgradeBttn->interactable, want.price <= a);
      }
    }
    *R(r).level = 0;
  }
}

TEST_F(AntimatterShop, RowButtonsBuyTheOfferAndApplyTheEffect) {
  // The boost check reads the profit of an atom on the field, so there has to be one.
  s.Fill(5);
  s.Open();
  struct Case {
    Row row;
    int option, lvl;
    float antimatter;
  };
  const Case cases[] = {{kBoost, 0, 0, 100},        {kBoost, 1, 3, 5000},       {kBoost, 2, 0, 1e5f},
                        {kMerge, 0, 0, 21},         {kMerge, 1, 190, 1e9f},     {kMerge, 2, 199, 1e6f},
                        {kPrestige, 2, 0, 1e4f},    {kPrestige, 1, 190, 1e9f},  {kWeight, 0, 7, 1e4f},
                        {kWeight, 2, 0, 5e4f},      {kOffline, 1, 0, 1e4f},     {kOffline, 2, 46, 1e6f}};
  for (const Case& c : cases) {
    const auto& ref = R(c.row);
    SCOPED_TRACE(std::string(ref.name) + " option " + std::to_string(c.option));
    // Worked out before the press and used as the expectation after it: the button must buy
    // exactly the levels it shows, at exactly the price it shows.
    const Offer offer = OfferOf(c.row, c.option, c.lvl, c.antimatter);
    ASSERT_GT(offer.count, 0);
    const LargeNum profitBefore = s.atom[0]->profit;
    const float neutrinosBefore = s.mn->totalNeitrinoBonus;
    // Throws away what has been played so far, so that the check after the press hears the
    // purchase alone.
    s.Played();

    ASSERT_TRUE(ref.block->upgradeBttn->Press());
    const int lvl = *ref.level;
    EXPECT_EQ(lvl, c.lvl + offer.count);
    EXPECT_EQ(s.Antimatter(), c.antimatter - offer.price);
    EXPECT_EQ(AntimatterShopScene::Played(), std::vector<std::string>{"upparams"});
    EXPECT_EQ(ref.block->lvlNowTxt->text, AntimatterShopScene::Formatted(lvl));

    switch (c.row) {
      case kBoost:
        // Ten levels bought from 3 end at 13, which gives a factor of 2.3. The next check makes
        // sure that atoms already on the field are worked out again with it.
        EXPECT_EQ(s.mn->bustForAntimaterUps, 0.1f * static_cast<float>(lvl) + 1.0f);
        EXPECT_GT(s.atom[0]->profit, profitBefore);
        break;
      case kMerge:
        // A quarter per level, so the last level, 200, gives 50.
        EXPECT_EQ(s.mn->chanceMergeLvlPlus, 0.25f * static_cast<float>(lvl));
        break;
      case kPrestige:
        EXPECT_EQ(s.mn->prestigeIncrease, 50 * lvl);
        // The prestige step is not just stored: the neutrino total that depends on it has to rise
        // in the same purchase.
        EXPECT_GT(s.mn->totalNeitrinoBonus, neutrinosBefore);
        break;
      case kWeight:
        // The level is added on top of the cards' share, and the extra 1 is there even at level 0.
        EXPECT_EQ(s.mn->weightprestigeIncrease, static_cast<int>(s.cards->neitrino_Power_5) + lvl + 1);
        break;
      case kOffline:
        // 30 at level 0 and 30 more for each level, so the ten levels bought from 0 give 330.
        EXPECT_EQ(s.mn->offlineTime, 30 * lvl + 30);
        break;
    }
    *ref.level = 0;
  }
}

TEST_F(AntimatterShop, AtTheTopEveryOptionShowsMaxAndTakesNothing) {
  s.Open();
  for (const auto& ref : rows) {
    for (int option = 0; option < UpManagAntimat::optionCount; ++option) {
      SCOPED_TRACE(std::string(ref.name) + " option " + std::to_string(option));
      *ref.level = ref.top;
      // More than any offer in this test could cost, so a dark button can only come from the
      // level.
      s.SetAntimatter(1e9f);
      s.shop->OptionUp(option);
      s.shop->CheckAllButonsBeforeUp();
      EXPECT_EQ(*ref.count, 0);
      EXPECT_EQ(ref.block->lvlToUpTxt->text, "MAX");
      EXPECT_EQ(ref.block->costNowTxt->text, "");
      EXPECT_FALSE(ref.block->upgradeBttn->interactable);
      EXPECT_EQ(ref.block->lvlNowTxt->text, ref.block->maxNowTxt->text);

      s.Played();
      // Calls the purchase directly, past the dead button, because the model has to refuse by
      // itself as well.
      std::invoke(ref.buy, *s.upAnti);
      EXPECT_EQ(*ref.level, ref.top);
      EXPECT_EQ(s.Antimatter(), 1e9f);
      // Silence, not even the sound for too little antimatter: the top level is turned down
      // without being treated as a lack of antimatter.
      EXPECT_TRUE(AntimatterShopScene::Played().empty());
      *ref.level = 0;
    }
  }
}

TEST_F(AntimatterShop, TooLittleAntimatterBuysNothing) {
  s.Open();
  for (const auto& ref : rows) {
    // The third option is left out, since it shrinks its offer to what can be paid.
    for (int option : {0, 1}) {
      SCOPED_TRACE(std::string(ref.name) + " option " + std::to_string(option));
      // Under ten levels at once, one level alone would be affordable: all ten must be.
      const Offer offer = OfferOf(static_cast<Row>(&ref - rows.data()), option, 3, 1e9f);
      // One short of the whole offer. Ten boost levels from 3 cost 15 * 85 = 1275, so 1274 must
      // buy nothing, although the next level alone costs 60.
      const float shortBy = offer.price - 1;
      s.SetAntimatter(shortBy);
      s.shop->CheckAllButonsBeforeUp();
      EXPECT_FALSE(ref.block->upgradeBttn->interactable);
      EXPECT_FALSE(ref.block->upgradeBttn->Press());

      s.Played();
      // The button has already refused, so the purchase is called directly: it must keep level and
      // antimatter as they are and play the refusal sound.
      std::invoke(ref.buy, *s.upAnti);
      EXPECT_EQ(*ref.level, 3);
      EXPECT_EQ(s.Antimatter(), shortBy);
      EXPECT_EQ(AntimatterShopScene::Played(), std::vector<std::string>{"noresourse"});
      *ref.level = 0;
    }
  }
}

TEST_F(AntimatterShop, TheMarkerFollowsTheChosenOptionsPrices) {
  Engine::GameObject* beacon = s.upAnti->beacon;
  ASSERT_NE(beacon, nullptr);
  // The marker hangs on the HUD button and not in the panel, so it can be seen while the shop is
  // closed.
  EXPECT_EQ(beacon->parent(), s.HudButton()->gameObject());
  EXPECT_FALSE(beacon->activeSelf());

  struct Step {
    const char* what;
    int option;
    // Added to what the earlier steps left behind: the balance runs 20, 19, 99, 98, 1298, 98. The
    // steps depend on each other and cannot be reordered.
    float change;
    bool shown;
  };
  // 150 buys one weight-prestige level: stay below it to see the boost and merge plus alone.
  const Step steps[] = {
      {"a gain buys one boost level", 0, 20, true},
      {"ten boost levels cost 825", 1, -1, false},
      {"a gain leaves the marker off until it pays", 1, 80, false},
      {"one level again", 0, -1, true},
      {"ten merge-plus levels", 1, 1200, true},
      {"under all ten levels at once", 1, -1200, false},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    // The option is set before the balance changes, so the marker is judged by the new option's
    // prices: 99 is too little for ten levels, while 98 is enough for one.
    s.shop->OptionUp(st.option);
    s.hub->Antimater_Inc(st.change);
    EXPECT_EQ(beacon->activeSelf(), st.shown);
  }
}

// The 20 left over would still have paid the boost's old price of 15. A marker judged by the
// prices from before the purchase would wrongly stay on.
TEST_F(AntimatterShop, AfterAPurchaseTheMarkerLooksAtTheNewPrices) {
  s.Open();
  s.hub->Antimater_Inc(35);
  ASSERT_TRUE(s.upAnti->beacon->activeSelf());
  // 20 is left: the boost now costs 30, merge plus 21.
  ASSERT_TRUE(s.shop->antimaterBoostBL->upgradeBttn->Press());
  EXPECT_EQ(s.Antimatter(), 20.0f);
  EXPECT_FALSE(s.upAnti->beacon->activeSelf());
}

TEST_F(AntimatterShop, OptionsMoveTheMarkerAndRedrawEveryRow) {
  s.Open();
  // With no antimatter the third option falls back to a single level, which is why only option 1
  // is expected to show ten.
  s.SetAntimatter(0);
  EXPECT_EQ(UpManagAntimat::upQuaOption, 0);
  // Goes up, back down and up again, so a marker that is switched on but never off would be
  // caught.
  for (int option : {1, 2, 0, 1}) {
    SCOPED_TRACE(option);
    s.shop->OptionUp(option);
    for (int i = 0; i < UpManagAntimat::optionCount; ++i)
      EXPECT_EQ(s.shop->optionsObj[static_cast<size_t>(i)]->activeSelf(), i == option);
    for (const auto& ref : rows) {
      const int want = option == 1 ? 10 : 1;
      EXPECT_EQ(*ref.count, want) << ref.name;
      EXPECT_EQ(ref.block->lvlToUpTxt->text, option == 0 ? "1 UP" : std::to_string(want) + " UP") << ref.name;
    }
  }
  // No fourth option: the chosen one stays.
  s.shop->OptionUp(3);
  EXPECT_EQ(UpManagAntimat::upQuaOption, 1);
  EXPECT_TRUE(s.shop->optionsObj[1]->activeSelf());
  // The panel's start, which the cloud load runs again, returns to one level.
  s.shop->Start();
  // The chosen option is static and does not go away with a panel, so the panel's start has to set
  // it back.
  EXPECT_EQ(UpManagAntimat::upQuaOption, 0);
  EXPECT_TRUE(s.shop->optionsObj[0]->activeSelf());
  EXPECT_EQ(s.shop->antimaterBoostBL->lvlToUpTxt->text, "1 UP");
}

TEST_F(AntimatterShop, ThePanelFollowsAntimatterOnlyWhileShown) {
  s.Open();
  s.hub->Antimater_Inc(20);
  EXPECT_TRUE(s.shop->antimaterBoostBL->upgradeBttn->interactable);
  std::string shown;
  // The balance has its own number format, different from the one used for the rows' prices.
  TXTForm::FormStrFloat1(shown, 20.0);
  EXPECT_EQ(s.shop->scoreTXT->text, shown);

  s.panels->CloseUPAntimaterPanal();
  // Back to nothing, yet the closed panel keeps its lit button and the old balance. It is
  // refreshed when shown, not on every change behind the scenes.
  s.hub->Antimater_Inc(-20);
  EXPECT_TRUE(s.shop->antimaterBoostBL->upgradeBttn->interactable);
  EXPECT_EQ(s.shop->scoreTXT->text, shown);

  // Shown again, it is up to date at once.
  s.Open();
  EXPECT_FALSE(s.shop->antimaterBoostBL->upgradeBttn->interactable);
}

TEST_F(AntimatterShop, AFullRestartDropsTheOldOffers) {
  s.Open();
  s.shop->OptionUp(1);
  // Five levels below the top of 2500, so the ten-level option is cut to an offer of 5, clearly
  // different from that of a fresh game.
  s.upAnti->antimeterBoostUP_Lv = 2495;
  s.shop->CheckAllButonsBeforeUp();
  ASSERT_EQ(s.upAnti->lvltoUP_antimater, 5);
  // The levels are cleared first, then the main values start again, and only the last call works
  // out offers and labels from both.
  s.upAnti->ResetGame();
  s.mn->StartBlock();
  s.upAnti->ResetGame_ApointText();
  // Ten levels from 0 for 825: the offer is counted anew, while the chosen option survives the
  // restart.
  EXPECT_EQ(s.upAnti->lvltoUP_antimater, 10);
  EXPECT_EQ(s.upAnti->costUp_antimater, 825.0f);
  EXPECT_EQ(s.shop->antimaterBoostBL->lvlNowTxt->text, AntimatterShopScene::Formatted(0));
  EXPECT_FALSE(s.upAnti->beacon->activeSelf());
}

TEST_F(AntimatterShop, RowLabelsFollowTheLanguage) {
  s.Open();
  const TranslateData& td = *s.hub->td;
  Engine::Text* name = s.shop->plusLvlMergeBL->gameObject()->Find("Name")->GetComponent<Engine::Text>();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text, td.criticalMerge_EUPG[1]);
  // Ends on 1, the language the test started with, so the static setting is left as it was found.
  for (int lang : {0, 3, 1}) {
    Language::langv = lang;
    EventMaster::changeTranslate_Event.Raise();
    EXPECT_EQ(name->text, td.criticalMerge_EUPG[static_cast<size_t>(lang)]) << lang;
  }
  // Guards the test itself: if the two texts were equal, a label that never changed could pass.
  EXPECT_NE(td.criticalMerge_EUPG[0], td.criticalMerge_EUPG[1]);
}

}  // namespace
