// The reactor's panels: raising one rod or all rods, the slot purchase prices, the filling
// panel and the captions of the reactor's screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Language/Language.h"
#include "Main_Singlton/FireBStats.h"
#include "Language/Little/EczoAllUPTranslate.h"
#include "Language/Little/FillingReactorPanel.h"
#include "Language/Little/FinallFilingReactorTr.h"
#include "Language/Little/MainFinishRreactorTr.h"
#include "Language/Little/ReactorFillingCongratTR.h"
#include "Reactor/FinallReactorTR.h"
#include "Reactor/InfoPrgressBar.h"
#include "Reactor/MainFinshReactTr.h"
#include "Reactor/ReactorBonusPanel.h"
#include "Reactor/UpSomeLvlRods.h"
#include "Reactor/infoReactorSlot.h"
#include "Reactor/infoRodSlot.h"
#include "ReactorTestScene.h"

using ReactorTest::Scene;

namespace {

// Plain pointers into the scene, which owns the panels; they must not be used after the Scene is
// gone.
struct Panels {
  infoRodSlot* rod = nullptr;
  UpSomeLvlRods* all = nullptr;
  infoReactorSlot* slot = nullptr;
  FillingReactorPanel* filling = nullptr;
};

Panels Find(Scene& s) {
  Panels p;
  p.rod = s.panels->rodSlotPanel->GetComponent<infoRodSlot>();
  // This panel is found by searching the scene, hidden objects included, because the search also
  // runs before the panel has been opened.
  p.all = s.scene->FindObjectOfType<UpSomeLvlRods>(true);
  p.slot = s.panels->ByReactorSlotPanel->GetComponent<infoReactorSlot>();
  p.filling = s.field->reactor_Total_Lvl_Prgrs->thisGo->GetComponent<FillingReactorPanel>();
  return p;
}

// A started scene on the reactor with the research cap given and plenty to spend.
void Start(Scene& s, int cap) {
  s.Begin();
  s.Show();
  // Rods can be raised to cap - 1, as their levels count from zero: a cap of 37 allows level 36
  // and a cap of 4 allows level 3.
  s.research->maxExzoInReactor = cap;
  s.mn->antimatterScore = 1e7f;
  s.mn->quant = 1000;
  s.mn->prestigeScore = 1e7f;
}

// The rod panel for the rod in slot i.
infoRodSlot* OpenRod(Scene& s, int i) {
  // The panel reads the static slot1 when it opens, so selecting the slot afterwards would show
  // and charge for the wrong rod.
  MergeRods::slot1 = s.Slot(i);
  s.panels->OpenRodInfoPanel();
  return Find(s).rod;
}

}  // namespace

TEST(RodPanel, OneAndTenLevelRaisesChargeEachLevelPassed) {
  struct Case {
    const char* name;
    bool ten;
    float discount;
    float antimatter;
    int quants;
    int levelAfter;
  };
  // Entries 5 to 14 of the raise prices: 4250 + 4500 + ... + 6500; 6 x 5 + 7 x 5 quants.
  for (const Case c : {Case{"one", false, 0, 4250, 6, 6}, Case{"ten", true, 0, 53750, 65, 15},
                       Case{"ten, 20% module discount", true, 20, 53750 * 0.8f, 65, 15}}) {
    for (const bool forQuants : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (forQuants ? " for quants" : " for antimatter"));
      Scene s;
      Start(s, 37);
      // The discount is set before the panel opens and a number of levels is chosen, so that the
      // price is worked out with it.
      s.cards->reactor_Dicount_20 = c.discount;
      s.Place({5});
      s.field->CalcTotalRoadFilling();
      infoRodSlot* panel = OpenRod(s, 0);
      ASSERT_NE(panel, nullptr);
      if (c.ten) panel->Choose_Ten_Ups();
      else panel->Choose_One_Ups();
      EXPECT_FLOAT_EQ(panel->costUpAntimater, c.antimatter);
      EXPECT_EQ(panel->costUpQuant, c.quants);
      // Balances and the action count are read just before paying, so that the checks measure this
      // one purchase.
      const float antimatter = s.mn->antimatterScore;
      const int quants = s.mn->quant;
      const int actions = s.db->actionCount;
      if (forQuants) panel->ByForQuant();
      else panel->ByForAntimater();
      EXPECT_EQ(s.Rod(0)->number, c.levelAfter);
      // The filling counts level plus one: a rod raised from 5 to 15 brings it from 6 to 16.
      EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, c.levelAfter + 1);
      // Every level passed counts as an action, so one tap on the ten-level raise adds ten.
      EXPECT_EQ(s.db->actionCount, actions + c.levelAfter - 5);
      if (forQuants) {
        EXPECT_EQ(s.mn->quant, quants - c.quants);
        EXPECT_EQ(s.mn->antimatterScore, antimatter);
        // The whole quant purchase is reported once, under a name built from the total price and
        // not once per level.
        EXPECT_EQ(s.Events(FireBStats::DataProcessing(c.quants, "SQ_Reactor_UP_Eczo")), 1);
      } else {
        EXPECT_FLOAT_EQ(s.mn->antimatterScore, antimatter - c.antimatter);
        EXPECT_EQ(s.mn->quant, quants);
      }
      // The rod has to take its profit from the table entry of the level it ended on, not from a
      // level it passed on the way.
      EXPECT_EQ(s.Rod(0)->profit_Rod, s.db->rod_profits_Ar[static_cast<size_t>(c.levelAfter)]);
    }
  }
}

TEST(RodPanel, TheTenLevelChoiceStopsAtTheResearchCap) {
  Scene s;
  // A cap of 34 makes 33 the top level, so a rod at 30 has only three levels left and the
  // ten-level choice is cut to 3.
  Start(s, 34);
  s.Place({30});
  infoRodSlot* panel = OpenRod(s, 0);
  panel->Choose_One_Ups();
  EXPECT_EQ(panel->quaLvlUps_Txt->text, "6");
  panel->Choose_Ten_Ups();
  EXPECT_EQ(infoRodSlot::quaLvlUps, 3);
  EXPECT_EQ(panel->quaLvlUps_Txt->text, "3");
  panel->ByForAntimater();
  EXPECT_EQ(s.Rod(0)->number, 33);
  // At the cap the raise only opens the cap panel.
  const float antimatter = s.mn->antimatterScore;
  // Neither currency may be charged at the cap, so both raises are tried before the level and the
  // balance are checked.
  panel->ByForAntimater();
  panel->ByForQuant();
  EXPECT_EQ(s.Rod(0)->number, 33);
  EXPECT_EQ(s.mn->antimatterScore, antimatter);
  EXPECT_TRUE(s.Shown(s.panels->maxExzoReached));
}

TEST(RodPanel, TooFewQuantsOpenTheShopAndChargeNothing) {
  Scene s;
  Start(s, 37);
  // The cheapest raise from level 5 costs 6 quants, so 5 is one too few.
  s.mn->quant = 5;
  s.Place({5});
  infoRodSlot* panel = OpenRod(s, 0);
  panel->ByForQuant();
  EXPECT_TRUE(s.Shown(s.shop));
  EXPECT_EQ(s.mn->quant, 5);
  EXPECT_EQ(s.Rod(0)->number, 5);
}

TEST(RodPanel, TheRewardRaiseExistsOnlyBelowLevelTwelve) {
  // The two levels on either side of the limit: 11 still has the reward button, 12 no longer does.
  for (const int level : {11, 12}) {
    Scene s;
    Start(s, 37);
    s.Place({level});
    infoRodSlot* panel = OpenRod(s, 0);
    EXPECT_EQ(s.Shown(panel->rwrdBttn->gameObject()), level < 12) << level;
  }
}

TEST(RodPanel, AnEmptySlotSellsARodIntoItself) {
  Scene s;
  Start(s, 37);
  // Exactly the price of one rod, so the button must accept an equal balance and the purchase must
  // leave 0.
  s.mn->prestigeScore = 2500;
  infoRodSlot* panel = OpenRod(s, 2);
  EXPECT_TRUE(s.Shown(panel->firstByBlock));
  EXPECT_FALSE(s.Shown(panel->upBlock));
  // An empty slot holds the number -1, which is shown as level 0 by the same plus-one rule.
  EXPECT_EQ(panel->lvlTxt->text, "0 / 37");
  EXPECT_TRUE(panel->byExzo->interactable);
  panel->ByUranRods();
  // The rod goes into the selected slot 2, although slot 0 is free as well and its number stays
  // -1.
  EXPECT_EQ(s.Rod(2)->number, 0);
  EXPECT_EQ(s.Rod(0)->number, -1);
  EXPECT_EQ(s.mn->prestigeScore, 0);
  EXPECT_EQ(s.field->fillingNow, 1);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 1);
  EXPECT_TRUE(UpSomeLvlRods::haveEczo);
  // The panel now shows the rod it sold; a second tap buys nothing.
  EXPECT_TRUE(s.Shown(panel->upBlock));
  panel->ByUranRods();
  EXPECT_EQ(s.field->fillingNow, 1);
}

TEST(LevelAll, RaisesEveryRodUpToTheCapAtTheSumOfItsLevels) {
  for (const bool forQuants : {false, true}) {
    SCOPED_TRACE(forQuants ? "quants" : "antimatter");
    Scene s;
    Start(s, 4);
    // With a cap of 4 the top level is 3, so the first two rods have three levels to go each and
    // the third is already there and must add nothing to the price.
    s.Place({0, 0, 3});
    s.field->CalcTotalRoadFilling();
    UpSomeLvlRods* all = Find(s).all;
    all->PressBttn();
    ASSERT_TRUE(s.Shown(all->gameObject()));
    all->Choose_Ten_Ups();
    // Each of the two rods passes entries 0, 1 and 2, which makes 9750, or 19500 together. The six
    // levels cost 4 quants each, 24 in all.
    EXPECT_DOUBLE_EQ(all->antimaterCost, 2.0 * (3000 + 3250 + 3500));
    EXPECT_EQ(all->quantCost, 24);
    const float antimatter = s.mn->antimatterScore;
    const int quants = s.mn->quant;
    if (forQuants) all->Quants_Up_Rod();
    else all->Antimater_Up_Rod();
    EXPECT_EQ(s.Rod(0)->number, 3);
    EXPECT_EQ(s.Rod(1)->number, 3);
    EXPECT_EQ(s.Rod(2)->number, 3);
    // The filling starts at 1 + 1 + 4 = 6 and gains the six raised levels.
    EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 6 + 6);
    EXPECT_EQ(s.db->actionCount, 6);
    EXPECT_EQ(all->allUpProgressBarReactor, 6);
    if (forQuants) EXPECT_EQ(s.mn->quant, quants - 24);
    else EXPECT_FLOAT_EQ(s.mn->antimatterScore, antimatter - 19500.0f);
    // Every rod is at the cap now: the prices read "Max" and both raises open the cap panel.
    EXPECT_EQ(all->costAntimaterTxt->text, "Max");
    EXPECT_EQ(all->costQuantTxt->text, "Max");
    const int quantsNow = s.mn->quant;
    // With every rod at the cap both raises must leave the balance alone, or a tap on "Max" would
    // cost something.
    all->Antimater_Up_Rod();
    all->Quants_Up_Rod();
    EXPECT_EQ(s.mn->quant, quantsNow);
    EXPECT_TRUE(s.Shown(s.panels->maxExzoReached));
  }
}

TEST(LevelAll, ThePanelShowsNoRodsRodsOrAFullReactor) {
  Scene s;
  Start(s, 37);
  UpSomeLvlRods* all = Find(s).all;
  all->PressBttn();
  EXPECT_TRUE(s.Shown(all->noEczo));
  EXPECT_FALSE(s.Shown(all->Eczo));
  // The buy button tells the panel that a rod exists.
  s.buy->ReactorStart();
  s.buy->ByUraniumRods();
  // No refresh is called here, so this holds only if the purchase itself updates the open panel.
  EXPECT_FALSE(s.Shown(all->noEczo));
  EXPECT_TRUE(s.Shown(all->Eczo));
  s.field->OpenAllReactorSlots();
  s.Place(std::vector<int>(24, 36));
  s.field->CalcTotalRoadFilling();
  // Place puts rods on the field without a purchase, so nothing tells the panel, and it has to be
  // asked to look again.
  all->CheckEczo();
  EXPECT_TRUE(s.Shown(all->maxEczoLvl));
  EXPECT_FALSE(s.Shown(all->Eczo));
}

TEST(SlotPanel, TheAllSlotsPriceIsSeventyTwoLessTheOpenSlots) {
  for (const int open : {4, 10}) {
    Scene s;
    s.Begin();
    for (int i = 0; i < 24; ++i) s.Slot(i)->worked_ReactorSlot = i < open;
    // The slots were opened by setting their flags, so the open slots must be recounted before the
    // panel works out its price: 72 - 4 = 68 and 72 - 10 = 62.
    s.field->CheckMaxCountSlotForRods();
    s.panels->OpenBySlotReactorPanel();
    EXPECT_EQ(infoReactorSlot::allOpenCost_quant, 72 - open);
  }
}

TEST(FillingPanel, ShowsTheNextFactorAndTheFillingOnlyWhileShown) {
  Scene s;
  s.Begin();
  s.Show();
  FillingReactorPanel* panel = Find(s).filling;
  FillingPrgrsEczoLvl* bar = s.field->reactor_Total_Lvl_Prgrs;
  bar->OpenPanel();
  ASSERT_TRUE(s.Shown(panel->gameObject()));
  EXPECT_EQ(panel->currentFilling_ValTxt->text, "0 / 888\n0.00%");
  // The level 0 text is kept to compare with the one at level 24. rfind with position 0 succeeds
  // only when the text begins with "x ".
  const std::string atLevel0 = panel->bustForNextReactor_ValTxt->text;
  EXPECT_EQ(atLevel0.rfind("x ", 0), 0u);

  // Hidden, a purchase leaves the texts; the next showing has them.
  bar->ClosePanel();
  s.mn->prestigeScore = 1e6f;
  s.buy->ReactorStart();
  s.buy->ByUraniumRods();
  // Even a direct call must leave the text alone while the panel is hidden; opening it is what
  // brings the text up to date.
  panel->ChangeReactorProgress();
  EXPECT_EQ(panel->currentFilling_ValTxt->text, "0 / 888\n0.00%");
  bar->OpenPanel();
  // The share is rounded to two decimals: 1 / 888 is 0.1126 percent and reads 0.11, 2 / 888 is
  // 0.2252 percent and reads 0.23.
  EXPECT_EQ(panel->currentFilling_ValTxt->text, "1 / 888\n0.11%");

  // Shown, a purchase is written at once.
  s.buy->ByUraniumRods();
  EXPECT_EQ(panel->currentFilling_ValTxt->text, "2 / 888\n0.23%");
  AllSlotsReactorMerge::totalRoadsFilling = 888;
  ReactorProgress::ReactorLvl = 24;
  // The filling and level were written directly, with no purchase to announce them, so the panel
  // is told to refresh.
  panel->ChangeReactorProgress();
  EXPECT_EQ(panel->currentFilling_ValTxt->text, "888 / 888\n100.00%");
  EXPECT_NE(panel->bustForNextReactor_ValTxt->text, atLevel0);
}

TEST(ReactorCaptions, FollowALanguageChangeWhileShownOrHidden) {
  Scene s;
  s.Begin();
  s.Show();
  const TranslateData& td = *s.hub->td;
  FillingPrgrsEczoLvl* bar = s.field->reactor_Total_Lvl_Prgrs;
  // Each panel once shown for a frame, so its first start has run; then hidden again.
  bar->OpenPanel();
  s.Step(0.1);
  bar->ClosePanel();
  // Level 24 with an unfilled bar makes OpenPanel show the last reactor's notice in place of the
  // ordinary panel, so that both get their first frame.
  ReactorProgress::ReactorLvl = 24;
  bar->OpenPanel();
  s.Step(0.1);
  bar->lastReactorFilling_GO->SetActive(false);
  s.panels->OpenReactorBonusForFillingPanel();
  s.Step(0.1);
  s.panels->CloseReactorBonusForFillingPanal();
  s.panels->OpenCongratulated_ReactorFillPanel();
  s.Step(0.1);
  s.panels->CloseCongratulated_ReactorFillPanal();
  UpSomeLvlRods* all = Find(s).all;
  all->PressBttn();
  s.Step(0.1);
  all->Close();

  auto* filling = Find(s).filling;
  auto* last = bar->lastReactorFilling_GO->GetComponent<FinallReactorTR>();
  auto* choice = s.panels->reactor_Bonus_For_Filing->GetComponent<ReactorBonusPanel>();
  auto* congrat = s.panels->reactorIsFilling_Congratulated->GetComponent<ReactorFillingCongratTR>();
  auto* allTr = all->gameObject()->GetComponent<EczoAllUPTranslate>();
  for (const int lang : {TranslateData::english, 0, 5}) {
    SCOPED_TRACE(lang);
    Language::langv = lang;
    // The translators read Language::langv when the event is raised, so the language has to be set
    // first. The panels are hidden at this point and must still follow.
    EventMaster::changeTranslate_Event.Raise();
    const auto l = static_cast<size_t>(lang);
    EXPECT_EQ(filling->fillReactorBonus->text, td.fillReactorBonus[l]);
    EXPECT_EQ(filling->prestigeReactor->text, td.prestigeReactor[l]);
    EXPECT_EQ(filling->currentFilling_Tr->text, td.currentFilling_ValTxt[l]);
    EXPECT_EQ(last->lastReactorTr->text, td.lastReactorTr[l]);
    EXPECT_EQ(choice->chooseBonus_TxtTr->text, td.chooseBonusReactor[l]);
    EXPECT_EQ(choice->confirmBonus_TxtTr->text, td.confirmReasctorBonus[l]);
    EXPECT_EQ(congrat->confirmTr->text, td.startProcedureReactor[l]);
    EXPECT_EQ(congrat->congratulatedTR->text, td.shopGiftCongratulatHeader[l]);
    EXPECT_EQ(allTr->noEczo->text, td.noEczo[l]);
    EXPECT_EQ(allTr->upAllEczo->text, td.upAllEczo[l]);
  }
  // The languages really differ, so the checks above see a change.
  EXPECT_NE(td.chooseBonusReactor[0], td.chooseBonusReactor[TranslateData::english]);
}

TEST(ReactorCaptions, LastAndFinishedNoticesWriteFromTheirFirstShowingAndFollowEverySwitch) {
  Scene s;
  s.Begin();
  s.Show();
  const TranslateData& td = *s.hub->td;
  FillingPrgrsEczoLvl* bar = s.field->reactor_Total_Lvl_Prgrs;
  auto* last = bar->lastReactorFilling_GO->GetComponent<FinallFilingReactorTr>();
  auto* done = bar->finalCongratuleted_GO->GetComponent<MainFinishRreactorTr>();
  ASSERT_NE(last, nullptr);
  ASSERT_NE(done, nullptr);
  // The reactor's own holders share the label; unhooked, only the panel translators write it.
  bar->lastReactorFilling_GO->GetComponent<FinallReactorTR>()->lastReactorTr = nullptr;
  bar->finalCongratuleted_GO->GetComponent<MainFinshReactTr>()->finishreactorTr = nullptr;
  // Pairs a notice's label with its row of translations, so that both notices go through the same
  // checks. The entry is a reference into the scene's TranslateData and is valid only while the
  // Scene lives.
  struct Notice {
    const char* name;
    Engine::GameObject* panel;
    Engine::Text* label;
    const TranslateData::Text& entry;
  };
  const std::vector<Notice> notices = {
      {"last reactor", bar->lastReactorFilling_GO, last->lastReactorTr, td.lastReactorTr},
      {"finished", bar->finalCongratuleted_GO, done->finishreactorTr, td.finishreactorTr},
  };

  // Not started yet: a switch writes nothing.
  Language::langv = 5;
  EventMaster::changeTranslate_Event.Raise();
  for (const Notice& n : notices) {
    SCOPED_TRACE(n.name);
    ASSERT_NE(n.label, nullptr);
    EXPECT_TRUE(n.label->text.empty());
  }

  // First shown in the language of that moment: the last reactor, then the finished one.
  ReactorProgress::ReactorLvl = 24;
  bar->OpenPanel();
  s.Step(0.1);
  bar->lastReactorFilling_GO->SetActive(false);
  // The finished flag switches the bar from the last reactor's notice to the final congratulation.
  // The first OpenPanel shows it and the second hides it again, which leaves both notices hidden
  // for the checks.
  ReactorProgress::maxLvlReactorUp = true;
  bar->OpenPanel();
  s.Step(0.1);
  bar->OpenPanel();
  for (const Notice& n : notices) {
    SCOPED_TRACE(n.name);
    EXPECT_FALSE(n.panel->activeSelf());
    EXPECT_EQ(n.label->text, n.entry[5]);
  }

  // Later switches reach them while hidden.
  for (const int lang : {TranslateData::english, 0, 9}) {
    SCOPED_TRACE(lang);
    Language::langv = lang;
    EventMaster::changeTranslate_Event.Raise();
    for (const Notice& n : notices) {
      SCOPED_TRACE(n.name);
      EXPECT_EQ(n.label->text, n.entry[static_cast<size_t>(lang)]);
    }
  }
  EXPECT_NE(td.lastReactorTr[0], td.lastReactorTr[TranslateData::english]);
  EXPECT_NE(td.finishreactorTr[0], td.finishreactorTr[TranslateData::english]);
  // If these entries were equal, a label that missed the switch would still pass the comparisons
  // above.
  EXPECT_NE(td.finishreactorTr[5], td.finishreactorTr[9]);
}
