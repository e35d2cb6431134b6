// The event's scientist: hiring him, the prices of his three upgrades by one, ten and max, the
// purchases with MeV and quants, what he brings to a collected block and the prestige fall-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Media/AudioEvents.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/SaveMain.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirst_Legendary_Visual.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/SaveData_OnlineFirst.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

namespace {

using Sci = OnlineFirstLegendary;

// The main scene with an event started from a stored record, and the scientist's view in the
// block.
struct EventScene : MainSceneHarness {
  MnPr_OnlineFirst* manager = nullptr;
  Sci* sci = nullptr;
  BlockCells* block = nullptr;
  OnlineFirst_Legendary_Visual* view = nullptr;

  // The order matters: the event record goes into the in-memory store under "SVM" before
  // BuildMain, and the view is hung on the block before Begin and StartBlock, so the first block
  // already has labels to write to. Called without an argument, it starts from a default record,
  // which the tests use for a scientist who is not hired.
  explicit EventScene(const SaveData_OnlineFirst& stored = SaveData_OnlineFirst()) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    SaveMain r;
    r.saveOnlineFirst = stored.ToJson();
    Engine::PlayerPrefs::SetString("SVM", r.ToJson());
    BuildMain();
    manager = hub->mnPr_Online1;
    sci = manager->legendaryUps;
    block = manager->blockCells;
    Engine::GameObject* v = scene->CreateObject("ScientistView");
    view = v->AddComponent<OnlineFirst_Legendary_Visual>();
    view->scientist_CanvasGroup = v->AddComponent<Engine::CanvasGroup>();
    view->curentBonusTxt = scene->CreateObject("bonus", v)->AddComponent<Engine::Text>();
    view->curentRateTxt = scene->CreateObject("rate", v)->AddComponent<Engine::Text>();
    block->legenScientisrVis = view;
    RecordAnalytics();
    Begin();
    manager->StartBlock();
    // Zeroed after the start, so each test sets its own quant balance and nothing the start-up
    // brings in can count towards it.
    mn->quant = 0;
    // Throws away the sounds queued while the scene was built, so Played() reports just what the
    // test itself causes.
    Engine::AudioEvents::Drain();
  }

  // The screen is open, so purchases and choices re-price the rows.
  void Open() { DataBaseOnlineFirst::locationOpen = true; }

  // Quant purchases the scene reported.
  int QuantEvents() const {
    int n = 0;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test and
    // not a search through the whole name.
    for (const auto& e : analytics->events) n += e.name.rfind("SQ_", 0) == 0 ? 1 : 0;
    return n;
  }

  // Reading empties the queue, so a second call returns only sounds queued since the first.
  // Commands other than Play are dropped.
  static std::vector<std::string> Played() {
    std::vector<std::string> keys;
    for (const Engine::AudioCommand& c : Engine::AudioEvents::Drain())
      if (c.kind == Engine::AudioCommand::Kind::Play) keys.push_back(c.key);
    return keys;
  }

  // Fills the whole block with cells of value v each and collects it.
  void FillAndCollect(float v) {
    for (int i = 0; i < BlockCells::allCells_qua; ++i) block->Fill_Cell(v);
    manager->GetAllMeVsAndClearCells();
  }
};

// The count of levels bought with quants keeps its default, so all the levels given here stand on
// the MeV price curve.
SaveData_OnlineFirst Hired(int upCell, int moreMev, int rate) {
  SaveData_OnlineFirst r;
  r.legendaryOpen = true;
  r.upCell_Lvl = upCell;
  r.moreMev_Lvl = moreMev;
  r.rate_Lvl = rate;
  return r;
}

// ---- prices ------------------------------------------------------------------------------------

TEST(ScientistPrices, OneLevelAtTheFirstMiddleAndLastLevels) {
  const struct {
    const char* what;
    SaveData_OnlineFirst stored;
    double upCell, moreMev, rate;
    int upCellCount, moreMevCount, rateCount;
  } cases[] = {
      {"first levels", Hired(0, 0, 0), 5000, 2000, 1000, 1, 1, 1},
      {"second rate level", Hired(0, 0, 1), 5000, 2000, 1650, 1, 1, 1},
      // 5000 × 3^10, 2000 × 2^20 and 1000 × 1.65^50, each in single precision.
      {"middle levels", Hired(10, 20, 50), 295244992.0, 2097152000.0, 74850878095360.0, 1, 1, 1},
      {"one below the last", Hired(19, 39, 99), 5000.0f * 1162261467.0f, 1099511627776000.0, 3.3955478101103144e+24,
       1, 1, 1},
      {"last levels: nothing offered", Hired(20, 40, 100), 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EventScene s(c.stored);
    // The expected figures include float rounding. 5000 × 3^10 is 295245000, but floats of that
    // size are 32 apart, so the nearest one is 295244992.
    EXPECT_DOUBLE_EQ(s.sci->upCell_Cost_Mev, c.upCell);
    EXPECT_DOUBLE_EQ(s.sci->moreMev_Cost_Mev, c.moreMev);
    EXPECT_DOUBLE_EQ(s.sci->rate_Cost_Mev, c.rate);
    EXPECT_EQ(s.sci->upCell_quaToLvlUp, c.upCellCount);
    EXPECT_EQ(s.sci->moreMev_quaToLvlUp, c.moreMevCount);
    EXPECT_EQ(s.sci->rate_quaToLvlUp, c.rateCount);
    // Quant prices don't grow with the level: each offered level costs the same, so the total is
    // the count times 75, 50 or 35, and 0 when nothing is left to offer.
    EXPECT_EQ(s.sci->upCell_Cost_Quant, 75 * c.upCellCount);
    EXPECT_EQ(s.sci->moreMev_Cost_Quant, 50 * c.moreMevCount);
    EXPECT_EQ(s.sci->rate_Cost_Quant, 35 * c.rateCount);
  }
}

// The cell bonus is 0.5 per level and starts from zero, while the other two start one step up: at
// level 13 the MeV bonus is 0.05 × 14 = 0.7, and at level 42 the rate is 0.001 × 43 = 0.043.
TEST(ScientistPrices, TheTotalsFollowTheSavedLevels) {
  const struct {
    int upCell, moreMev, rate;
    float upTotal, moreTotal, rateTotal;
  } cases[] = {
      {0, 0, 0, 0.0f, 0.05f, 0.001f},
      {7, 13, 42, 3.5f, 0.05f + 0.05f * 13, 0.001f + 0.001f * 42},
      {20, 40, 100, 10.0f, 2.05f, 0.101f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.upCell);
    EventScene s(Hired(c.upCell, c.moreMev, c.rate));
    EXPECT_FLOAT_EQ(s.sci->upCell_TotalBonus, c.upTotal);
    EXPECT_FLOAT_EQ(s.sci->moreMev_TotalBonus, c.moreTotal);
    EXPECT_FLOAT_EQ(s.sci->rate_TotalBonus, c.rateTotal);
  }
}

TEST(ScientistPrices, TenLevelsAreClippedAtTheLastLevel) {
  {
    EventScene fresh(Hired(0, 0, 0));
    fresh.Open();
    fresh.sci->ChooseLvlQuaTOUps(0);
    // Ten levels cost the sum of a geometric series: 5000 × (3^10 − 1) / 2 = 5000 × 29524 =
    // 147620000.
    EXPECT_DOUBLE_EQ(fresh.sci->upCell_Cost_Mev, 147620000.0);
    EXPECT_EQ(fresh.sci->upCell_Cost_Quant, 750);
  }
  EventScene s(Hired(15, 0, 0));
  s.Open();
  s.sci->ChooseLvlQuaTOUps(0);
  EXPECT_EQ(Sci::option_Up, 1);
  EXPECT_EQ(Sci::qua_Lvl_Up, 10);
  // 15 of 20: five levels, from 5000 × 3^15.
  EXPECT_EQ(s.sci->upCell_quaToLvlUp, 5);
  // Five terms of the series, 5000 × 3^15 × (1 + 3 + 9 + 27 + 81), make 8681088735000 exactly. The
  // expected figure differs from the eighth digit on because of rounding, so a change in the order
  // or precision of the arithmetic can break this line.
  EXPECT_DOUBLE_EQ(s.sci->upCell_Cost_Mev, 8681088925696.0);
  EXPECT_EQ(s.sci->upCell_Cost_Quant, 375);
  // From level 0 all ten.
  EXPECT_EQ(s.sci->moreMev_quaToLvlUp, 10);
  // With a ratio of 2 the sum is 2000 × (2^10 − 1) = 2000 × 1023.
  EXPECT_DOUBLE_EQ(s.sci->moreMev_Cost_Mev, 2046000.0);
  EXPECT_EQ(s.sci->moreMev_Cost_Quant, 500);
  // A ratio of exactly 1.65 would give about 228566.55, outside this tolerance. The float nearest
  // to 1.65 is slightly smaller, which brings the sum down to about 228566.53.
  EXPECT_NEAR(s.sci->rate_Cost_Mev, 228566.527, 0.01);
  EXPECT_EQ(s.sci->rate_Cost_Quant, 350);
}

// The argument is the index of the pressed control, not the option it leads to: control 0 selects
// option 1 (ten), control 1 selects option 2 (max, held as 100) and control 2 goes back to option
// 0 (one).
TEST(ScientistPrices, TheBuyAmountStepsThroughTheOptions) {
  EventScene s(Hired(0, 0, 0));
  s.Open();
  const struct {
    int val, option, qua;
  } cases[] = {{0, 1, 10}, {1, 2, 100}, {2, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.val);
    s.sci->ChooseLvlQuaTOUps(c.val);
    EXPECT_EQ(Sci::option_Up, c.option);
    EXPECT_EQ(Sci::qua_Lvl_Up, c.qua);
  }
  // An index no control has changes nothing.
  s.sci->ChooseLvlQuaTOUps(7);
  // These are the values left by the last case of the loop, so the unknown index neither resets
  // nor advances the choice.
  EXPECT_EQ(Sci::option_Up, 0);
  EXPECT_EQ(Sci::qua_Lvl_Up, 1);
}

TEST(ScientistPrices, TheMaxOptionOffersWhatTheMevPays) {
  const struct {
    const char* what;
    int rateLvl;
    double mev;
    int count;
    double cost;
  } cases[] = {
      {"less than one level: that level at its price", 0, 400, 1, 1000},
      // 1000 + 1650 + 2722.5 + 4492.1 = 9864.6; the fifth would need 7412 more.
      {"four levels", 0, 10000, 4, 9864.6247027516401},
      {"all that is left", 97, 1e30, 3, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EventScene s(Hired(0, 0, c.rateLvl));
    s.Open();
    // Writing the score directly does not re-price the rows. It must come before the choice on the
    // next line, which works out the max offer from the balance.
    MnPr_OnlineFirst::score_Mev = c.mev;
    s.sci->ChooseLvlQuaTOUps(1);
    EXPECT_EQ(s.sci->rate_quaToLvlUp, c.count);
    EXPECT_EQ(s.sci->rate_Cost_Quant, 35 * c.count);
    // A negative cost marks a row whose exact price is not compared; only its level count and the
    // affordability check below apply.
    if (c.cost >= 0) {
      EXPECT_NEAR(s.sci->rate_Cost_Mev, c.cost, 1e-6);
    }
    // What is offered is affordable, except the single level shown when nothing is.
    if (c.count > 1) {
      EXPECT_LE(s.sci->rate_Cost_Mev, c.mev);
    }
  }
}

TEST(ScientistPrices, QuantLevelsStayOffThePriceCurve) {
  SaveData_OnlineFirst r = Hired(5, 0, 0);
  // The position on the MeV curve is the level minus the levels bought with quants, here 5 − 3 =
  // 2.
  r.upCell_Lvl_for_Quant = 3;
  EventScene s(r);
  // Two of the five levels were paid with MeV: 5000 × 3^2.
  EXPECT_DOUBLE_EQ(s.sci->upCell_Cost_Mev, 45000.0);
  s.Open();
  MnPr_OnlineFirst::score_Mev = 1e9;
  s.sci->ChooseLvlQuaTOUps(1);
  // The max option runs on the same curve: 45000 + 135000 + ... within the MeV.
  EXPECT_GT(s.sci->upCell_quaToLvlUp, 1);
  EXPECT_LE(s.sci->upCell_Cost_Mev, 1e9);
  // The price of a run of levels is the difference of two sums that both start at level 0. With
  // 1e9 MeV nine levels fit, 45000 × 9841 = 442845000, while ten would need 1328580000.
  EXPECT_DOUBLE_EQ(s.sci->upCell_Cost_Mev,
                   Sci::GeometricSum(5000, 3, 2 + s.sci->upCell_quaToLvlUp) - Sci::GeometricSum(5000, 3, 2));
}

// The choice itself is stored even with the screen closed; only the work on the rows waits. The
// first MeV change after opening then applies the stored amount.
TEST(ScientistPrices, WhileTheScreenIsClosedMevChangesDoNotReprice) {
  EventScene s(Hired(0, 0, 0));
  DataBaseOnlineFirst::locationOpen = false;
  s.sci->ChooseLvlQuaTOUps(0);
  EXPECT_EQ(Sci::qua_Lvl_Up, 10);
  // The MeV change arrives while the flag is false, so the rows keep their single-level offer
  // although ten is already chosen.
  s.manager->Mev_Increese(1);
  EXPECT_EQ(s.sci->upCell_quaToLvlUp, 1);
  s.Open();
  s.manager->Mev_Increese(1);
  EXPECT_EQ(s.sci->upCell_quaToLvlUp, 10);
  EXPECT_EQ(s.sci->rate_quaToLvlUp, 10);
}

TEST(ScientistPrices, ANewEventOffersOneLevelUntilTheOptionIsChosenAgain) {
  for (int val : {0, 1}) {
    SCOPED_TRACE(val);
    EventScene s(Hired(0, 0, 0));
    s.Open();
    MnPr_OnlineFirst::score_Mev = 1e12;
    s.sci->ChooseLvlQuaTOUps(val);
    EXPECT_GT(s.sci->moreMev_quaToLvlUp, 1);
    // The screen is closed before the event ends, so the checks below show that the reset brings
    // the rows back to one level by itself, without waiting for the screen to open.
    DataBaseOnlineFirst::locationOpen = false;
    s.manager->EndEvent_ResetData();
    EXPECT_FALSE(Sci::legendaryOpen);
    EXPECT_EQ(Sci::qua_Lvl_Up, 1);
    EXPECT_EQ(s.sci->upCell_quaToLvlUp, 1);
    EXPECT_EQ(s.sci->moreMev_quaToLvlUp, 1);
    EXPECT_EQ(s.sci->rate_quaToLvlUp, 1);
    EXPECT_DOUBLE_EQ(s.sci->upCell_Cost_Mev, 5000);
  }
}

// ---- hiring ------------------------------------------------------------------------------------

TEST(ScientistHire, ForMevOrQuantsAndRefusedWhenShort) {
  const struct {
    const char* what;
    bool quants;
    double mev;
    int q;
    bool hired;
    double mevAfter;
    int quantsAfter;
    // Whether the shop opens: a shortage of quants leads there, a shortage of MeV does not.
    bool shop;
  } cases[] = {
      {"499 MeV", false, 499, 0, false, 499, 0, false},
      {"500 MeV", false, 500, 0, true, 0, 0, false},
      {"1200 MeV", false, 1200, 0, true, 700, 0, false},
      {"249 quants", true, 0, 249, false, 0, 249, true},
      {"250 quants", true, 0, 250, true, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EventScene s;
    MnPr_OnlineFirst::score_Mev = c.mev;
    s.mn->quant = c.q;
    // The view dims him to 0.25 until he is hired, then shows him at full opacity.
    EXPECT_FLOAT_EQ(s.view->scientist_CanvasGroup->alpha, 0.25f);
    if (c.quants) {
      s.sci->HireLegendary_Quants();
    } else {
      s.sci->HireLegendary();
    }
    EXPECT_EQ(Sci::legendaryOpen, c.hired);
    EXPECT_DOUBLE_EQ(MnPr_OnlineFirst::score_Mev, c.mevAfter);
    EXPECT_EQ(s.mn->quant, c.quantsAfter);
    EXPECT_FLOAT_EQ(s.view->scientist_CanvasGroup->alpha, c.hired ? 1.0f : 0.25f);
    const std::vector<std::string> played = EventScene::Played();
    // Ours, then the shop's own as it opens.
    EXPECT_EQ(std::count(played.begin(), played.end(), "menuopen"), c.shop ? 2 : 0);
    // The panel pointer may be null, and the first operand makes that count as a closed shop.
    EXPECT_EQ(s.ocp->shopPanel && s.ocp->shopPanel->activeSelf(), c.shop);
    // No analytics for a hire.
    EXPECT_EQ(s.QuantEvents(), 0);
  }
}

// After the first hire 500 MeV remain, exactly the price of another, and there are quants to
// spare. What stops the later calls is therefore that he is already hired, not a lack of money.
TEST(ScientistHire, ASecondHireTakesNothing) {
  EventScene s;
  MnPr_OnlineFirst::score_Mev = 1000;
  s.mn->quant = 1000;
  s.sci->HireLegendary();
  s.sci->HireLegendary();
  s.sci->HireLegendary_Quants();
  EXPECT_DOUBLE_EQ(MnPr_OnlineFirst::score_Mev, 500);
  EXPECT_EQ(s.mn->quant, 1000);
}

// ---- what he brings to a block -----------------------------------------------------------------

TEST(ScientistBlock, NotHiredABlockBringsNoRatingPoints) {
  EventScene s;
  EXPECT_EQ(s.view->curentRateTxt->text, "0.00");
  EXPECT_EQ(s.view->curentBonusTxt->text, "+0.00");
  // The block has 20 cells, so 50 in each gives the 1000 MeV expected below.
  s.FillAndCollect(50);
  EXPECT_DOUBLE_EQ(MnPr_OnlineFirst::score_Mev, 1000);
  EXPECT_DOUBLE_EQ(MnPr_OnlineFirst::score_MevPlus, 0);
  EXPECT_FALSE(MnPr_OnlineFirst::playerInRate);
  EXPECT_EQ(s.view->curentRateTxt->text, "0.00");
}

TEST(ScientistBlock, HiredABlockOf1000MevBrings50BonusMevAnd105RatingPoints) {
  EventScene s;
  MnPr_OnlineFirst::score_Mev = 500;
  s.sci->HireLegendary();
  ASSERT_TRUE(Sci::legendaryOpen);
  for (int i = 0; i < BlockCells::allCells_qua; ++i) s.block->Fill_Cell(50);
  EXPECT_DOUBLE_EQ(s.block->progress_Mev, 1000);
  // At level 0 the MeV share is already 0.05, so 1000 MeV bring 50 more. The rating points are
  // taken from both together: 1050 × 0.001 = 1.05.
  EXPECT_NEAR(s.block->progress_LegendaryBonus_Mev, 50, 1e-5);
  EXPECT_FLOAT_EQ(s.block->progress_Rate, 1.05f);
  EXPECT_EQ(s.view->curentRateTxt->text, "1.05");
  EXPECT_EQ(s.view->curentBonusTxt->text, "+50.00");
  s.manager->GetAllMeVsAndClearCells();
  EXPECT_NEAR(MnPr_OnlineFirst::score_Mev, 1050, 1e-5);
  EXPECT_FLOAT_EQ(static_cast<float>(MnPr_OnlineFirst::score_MevPlus), 1.05f);
  EXPECT_TRUE(MnPr_OnlineFirst::playerInRate);
}

TEST(ScientistBlock, EachUpgradeReachesTheBlock) {
  EventScene s(Hired(0, 0, 0));
  s.Open();
  // The range is read with him hired at cell level 0, where the bonus is zero. The first cell
  // level adds 0.5, so both ends must become 1.5 times these values.
  const float min0 = s.block->min;
  const float max0 = s.block->max;
  // The cells are filled before any upgrade, so the checks on the bonus and the points show that
  // an upgrade also recalculates what the block already holds.
  for (int i = 0; i < BlockCells::allCells_qua; ++i) s.block->Fill_Cell(50);

  MnPr_OnlineFirst::score_Mev = 5000;
  s.sci->UpCells_Upgrade_Mev();
  EXPECT_EQ(s.sci->upCell_Lvl, 1);
  EXPECT_FLOAT_EQ(s.sci->upCell_TotalBonus, 0.5f);
  EXPECT_FLOAT_EQ(s.block->min, min0 * 1.5f);
  EXPECT_FLOAT_EQ(s.block->max, max0 * 1.5f);

  // Each top-up equals the price of the next upgrade, so the balance returns to zero every time,
  // which the last check of the test confirms.
  MnPr_OnlineFirst::score_Mev += 2000;
  s.sci->MoreMev_Upgrade_Mev();
  EXPECT_FLOAT_EQ(s.sci->moreMev_TotalBonus, 0.1f);
  EXPECT_NEAR(s.block->progress_LegendaryBonus_Mev, 100, 1e-4);

  MnPr_OnlineFirst::score_Mev += 1000;
  s.sci->Rate_Upgrade_Mev();
  EXPECT_FLOAT_EQ(s.sci->rate_TotalBonus, 0.002f);
  // On a full block the rating points are the whole part of MeV × the share.
  EXPECT_FLOAT_EQ(s.block->progress_Rate, 2.0f);
  EXPECT_NEAR(MnPr_OnlineFirst::score_Mev, 0, 1e-9);
}

// ---- buying ------------------------------------------------------------------------------------

TEST(ScientistBuy, WithMevOneTenAndMax) {
  EventScene s(Hired(0, 0, 0));
  s.Open();
  // Short of the price: nothing.
  MnPr_OnlineFirst::score_Mev = 999;
  s.sci->Rate_Upgrade_Mev();
  EXPECT_EQ(s.sci->rate_Lvl, 0);
  EXPECT_DOUBLE_EQ(MnPr_OnlineFirst::score_Mev, 999);

  MnPr_OnlineFirst::score_Mev = 1000;
  s.sci->Rate_Upgrade_Mev();
  EXPECT_EQ(s.sci->rate_Lvl, 1);
  EXPECT_DOUBLE_EQ(MnPr_OnlineFirst::score_Mev, 0);
  // Re-priced on the MeV change.
  EXPECT_DOUBLE_EQ(s.sci->rate_Cost_Mev, 1650);

  s.sci->ChooseLvlQuaTOUps(0);
  MnPr_OnlineFirst::score_Mev = 3e6;
  // Adding zero changes no balance but triggers the re-pricing that the direct write above
  // skipped.
  s.manager->Mev_Increese(0);
  // The price is kept before buying because the purchase re-prices the row for the next ten
  // levels. Here it is 2046000, which leaves 954000 of the 3000000.
  const double ten = s.sci->moreMev_Cost_Mev;
  s.sci->MoreMev_Upgrade_Mev();
  EXPECT_EQ(s.sci->moreMev_Lvl, 10);
  EXPECT_DOUBLE_EQ(MnPr_OnlineFirst::score_Mev, 3e6 - ten);
  // Levels paid with MeV must stay out of the quant count, since that count decides both the price
  // curve and what a prestige leaves.
  EXPECT_EQ(s.sci->moreMev_Lvl_For_Quant, 0);

  s.sci->ChooseLvlQuaTOUps(1);
  MnPr_OnlineFirst::score_Mev = 1e300;
  // The max offer depends on the balance, so it has to be worked out again after the score was
  // written directly. This amount covers all 20 cell levels.
  s.manager->Mev_Increese(0);
  s.sci->UpCells_Upgrade_Mev();
  EXPECT_EQ(s.sci->upCell_Lvl, 20);
  EXPECT_FLOAT_EQ(s.sci->upCell_TotalBonus, 10.0f);
  EXPECT_EQ(s.sci->upCell_quaToLvlUp, 0);
  EXPECT_DOUBLE_EQ(s.sci->upCell_Cost_Mev, 0);
  // At the last level a purchase changes nothing.
  const double before = MnPr_OnlineFirst::score_Mev;
  s.sci->UpCells_Upgrade_Mev();
  EXPECT_EQ(s.sci->upCell_Lvl, 20);
  EXPECT_DOUBLE_EQ(MnPr_OnlineFirst::score_Mev, before);
}

TEST(ScientistBuy, WithQuantsOrTheShopWhenShort) {
  const struct {
    const char* what;
    // Pointers to members let one loop run the same checks on all three upgrades: the purchase
    // method, the level it raises and the counter of levels bought with quants.
    void (Sci::*buy)();
    int Sci::* lvl;
    int Sci::* byQuants;
    int price;
    const char* event;
  } cases[] = {
      {"cells", &Sci::UpCells_Upgrade_Quant, &Sci::upCell_Lvl, &Sci::upCell_Lvl_For_Quant, 75,
       "SQ_OnlineFirst_Scientist_UpCell_75"},
      {"experience", &Sci::MoreMev_Upgrade_Quant, &Sci::moreMev_Lvl, &Sci::moreMev_Lvl_For_Quant, 50,
       "SQ_OnlineFirst_Scientist_MoreMev_50"},
      {"converter", &Sci::Rate_Upgrade_Quant, &Sci::rate_Lvl, &Sci::rate_Lvl_For_Quant, 35,
       "SQ_OnlineFirst_Scientist_Rate_35"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EventScene s(Hired(0, 0, 0));
    s.Open();
    s.mn->quant = c.price - 1;
    (s.sci->*c.buy)();
    EXPECT_EQ(s.sci->*c.lvl, 0);
    EXPECT_EQ(s.mn->quant, c.price - 1);
    EXPECT_EQ(EventScene::Played(), (std::vector<std::string>{"menuopen", "menuopen"}));
    EXPECT_TRUE(s.ocp->shopPanel->activeSelf());
    EXPECT_EQ(s.QuantEvents(), 0);

    // The same scene is used again after the refusal. The extra 10 quants must remain, which shows
    // that exactly the price is taken.
    s.mn->quant = c.price + 10;
    (s.sci->*c.buy)();
    EXPECT_EQ(s.sci->*c.lvl, 1);
    // A quant purchase raises both counters, the level and the part of it bought with quants.
    EXPECT_EQ(s.sci->*c.byQuants, 1);
    EXPECT_EQ(s.mn->quant, 10);
    EXPECT_EQ(s.Events(c.event), 1);
  }
}

TEST(ScientistBuy, AtTheLastLevelTheQuantButtonTakesNothing) {
  EventScene s(Hired(20, 40, 100));
  s.Open();
  s.mn->quant = 1000;
  // With no levels left the price is 0, so comparing the balance with the price would let a
  // purchase through. The buttons have to stop on the empty offer, without a sound, an event or a
  // change to the counters.
  s.sci->UpCells_Upgrade_Quant();
  s.sci->MoreMev_Upgrade_Quant();
  s.sci->Rate_Upgrade_Quant();
  EXPECT_EQ(s.mn->quant, 1000);
  EXPECT_EQ(s.sci->upCell_Lvl_For_Quant, 0);
  EXPECT_EQ(s.QuantEvents(), 0);
  EXPECT_TRUE(EventScene::Played().empty());
}

TEST(ScientistBuy, TenLevelsForQuants) {
  EventScene s(Hired(0, 0, 0));
  s.Open();
  s.sci->ChooseLvlQuaTOUps(0);
  s.mn->quant = 750;
  s.sci->UpCells_Upgrade_Quant();
  EXPECT_EQ(s.sci->upCell_Lvl, 10);
  EXPECT_EQ(s.sci->upCell_Lvl_For_Quant, 10);
  EXPECT_EQ(s.mn->quant, 0);
  // The event name ends with the total paid, 10 × 75, not with the price of one level.
  EXPECT_EQ(s.Events("SQ_OnlineFirst_Scientist_UpCell_750"), 1);
  // The next ten still start from the first MeV price.
  EXPECT_DOUBLE_EQ(s.sci->upCell_Cost_Mev, 5000.0 * 29524.0);
}

// ---- prestige ----------------------------------------------------------------------------------

TEST(ScientistPrestige, TheLevelsFallBackToThoseBoughtWithQuants) {
  EventScene s(Hired(0, 0, 0));
  s.Open();
  // Exactly three cell levels at 75 each. The MeV price after them is still that of the first
  // level.
  s.mn->quant = 225;
  for (int i = 0; i < 3; ++i) s.sci->UpCells_Upgrade_Quant();
  EXPECT_DOUBLE_EQ(s.sci->upCell_Cost_Mev, 5000);
  MnPr_OnlineFirst::score_Mev = 1e9;
  // These two cell levels cost 5000 and 15000 MeV and raise the level from 3 to 5. They are the
  // part the prestige takes away.
  s.sci->UpCells_Upgrade_Mev();
  s.sci->UpCells_Upgrade_Mev();
  s.sci->MoreMev_Upgrade_Mev();
  s.sci->Rate_Upgrade_Mev();
  EXPECT_EQ(s.sci->upCell_Lvl, 5);
  // This is the base value from the database, not the block's own minimum, which already includes
  // the cell bonus.
  const float min0 = DataBaseOnlineFirst::minEnergy[0];

  s.manager->PrestigeUpgrade();
  EXPECT_TRUE(Sci::legendaryOpen);
  EXPECT_EQ(s.sci->upCell_Lvl, 3);
  EXPECT_EQ(s.sci->upCell_Lvl_For_Quant, 3);
  EXPECT_FLOAT_EQ(s.sci->upCell_TotalBonus, 1.5f);
  // Nothing was bought here with quants, so the level falls to 0, but the bonus keeps its starting
  // 0.05 because he stays hired.
  EXPECT_EQ(s.sci->moreMev_Lvl, 0);
  EXPECT_FLOAT_EQ(s.sci->moreMev_TotalBonus, 0.05f);
  EXPECT_EQ(s.sci->rate_Lvl, 0);
  EXPECT_FLOAT_EQ(s.sci->rate_TotalBonus, 0.001f);
  EXPECT_DOUBLE_EQ(s.sci->upCell_Cost_Mev, 5000);
  EXPECT_DOUBLE_EQ(s.sci->rate_Cost_Mev, 1000);
  // The block's range carries the kept cell levels.
  EXPECT_FLOAT_EQ(s.block->min, min0 * 2.5f);

  // The record written after it keeps the same levels.
  s.manager->saveDataOnlineFirst.CollectData(*s.manager);
  EXPECT_EQ(s.manager->saveDataOnlineFirst.upCell_Lvl, 3);
  EXPECT_EQ(s.manager->saveDataOnlineFirst.upCell_Lvl_for_Quant, 3);
  EXPECT_TRUE(s.manager->saveDataOnlineFirst.legendaryOpen);
}

TEST(ScientistPrestige, NotHiredNothingChanges) {
  SaveData_OnlineFirst r;
  // None of these four levels is marked as bought with quants, so a fall-back would bring them to
  // 0. Staying at 4 shows that the prestige passes over a scientist who is not hired.
  r.upCell_Lvl = 4;
  EventScene s(r);
  s.manager->PrestigeUpgrade();
  EXPECT_FALSE(Sci::legendaryOpen);
  EXPECT_EQ(s.sci->upCell_Lvl, 4);
}

}  // namespace
