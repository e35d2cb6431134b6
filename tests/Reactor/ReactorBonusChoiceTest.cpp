// A full reactor's congratulation and bonus choice through its panels: each bonus applied, the
// next level's tables, the last level, and saving in the middle of each state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Reactor/ReactorBonusAnimationPanel.h"
#include "Reactor/ReactorBonusPanel.h"
#include "Reactor/ReactorResourseBttn.h"
#include "Reactor/UpSomeLvlRods.h"
#include "Reactor/infoRodSlot.h"
#include "ReactorTestScene.h"

using ReactorTest::Scene;

namespace {

ReactorBonusPanel* Choice(Scene& s) { return s.bonusChoice->GetComponent<ReactorBonusPanel>(); }
Engine::GameObject* Confirmation(Scene& s) { return s.panels->reactor_Bonus_Animation; }

// 23 rods at the top level and one at level 35: the filling is 887, one level short of full.
void AlmostFull(Scene& s) {
  s.field->OpenAllReactorSlots();
  std::vector<int> levels(24, 36);
  levels[23] = 35;
  s.Place(levels);
  s.field->CalcTotalRoadFilling();
  // A slot counts its rod's level plus one, so this is 23 x 37 + 36 = 887, against 24 x 37 = 888
  // for a full reactor. A fatal failure here returns only from this helper, and the calling test
  // goes on.
  ASSERT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 887);
}

// The player raises the last rod by one level with the rod panel.
void FillByRaise(Scene& s) {
  // slot1 is the static selection the rod panel works on, so it is set before the panel opens.
  // Index 23 is the rod that AlmostFull left at level 35.
  MergeRods::slot1 = s.Slot(23);
  s.panels->OpenRodInfoPanel();
  auto* panel = s.panels->rodSlotPanel->GetComponent<infoRodSlot>();
  panel->Choose_One_Ups();
  panel->ByForAntimater();
  s.panels->CloseRodInfoPanal();
}

// Presses bonus k's button and the confirm button, a frame apart as a player would.
void Choose(Scene& s, int k) {
  ReactorBonusPanel* choice = Choice(s);
  ASSERT_TRUE(s.Shown(s.bonusChoice));
  s.Step(0.1);
  // Going through onClick also covers the wiring from button k to bonus k, which a direct call to
  // the panel would bypass.
  choice->bonusBttn[static_cast<size_t>(k)]->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(s.Shown(choice->approvalBlock_Go));
  EXPECT_TRUE(s.Shown(choice->bonusBttn[static_cast<size_t>(k)]->chooseThisBlock));
  choice->Reactor_Get_Bonus();
  s.Step(0.1);
}

void Start(Scene& s) {
  s.Begin();
  s.Show();
  // A rod's top level is the cap minus one, so 37 is the smallest cap that lets the last rod go
  // from 35 to 36.
  s.research->maxExzoInReactor = 37;
  s.mn->antimatterScore = 1e7f;
  s.mn->prestigeScore = 1e7f;
}

}  // namespace

TEST(BonusChoice, AFilledReactorCongratulatesAndOffersTheChoice) {
  Scene s;
  Start(s);
  AlmostFull(s);
  EXPECT_FALSE(s.Shown(s.congratulation));
  FillByRaise(s);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 888);
  ASSERT_TRUE(s.Shown(s.congratulation));
  // The stored key marks the congratulation as given. The level-up has to delete it, which the
  // next level's test checks.
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey(AllSlotsReactorMerge::congratulatedKey));
  s.Step(0.1);
  s.congratulation->Find("Confirm")->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(s.Shown(s.bonusChoice));
  EXPECT_FALSE(s.Shown(s.congratulation));
  // The choice starts with nothing chosen.
  EXPECT_FALSE(s.Shown(Choice(s)->approvalBlock_Go));
  EXPECT_EQ(Choice(s)->bonusDescript_TxtTr->text, "");

  // Closed unchosen, the filling bar's button offers it again.
  s.panels->CloseReactorBonusForFillingPanal();
  // With the filling still at 888 the bar leads to the choice; below 888 the same call opens an
  // information panel instead.
  s.field->reactor_Total_Lvl_Prgrs->OpenPanel();
  EXPECT_TRUE(s.Shown(s.bonusChoice));
}

TEST(BonusChoice, EachBonusIsAppliedAndConfirmedWithWhatItGives) {
  struct Case {
    int bonus;
    const char* shown;
  };
  for (const Case c : {Case{0, "+12 /sec"}, Case{1, "x 2"}, Case{2, "x 2"}, Case{3, "x 2"}, Case{4, "+ 25"},
                       Case{5, "x 4"}}) {
    SCOPED_TRACE(c.bonus);
    // Level, counts and multipliers are static, so every case needs a fresh Scene. Expecting level
    // 1 below holds only because nothing carries over from the case before.
    Scene s;
    Start(s);
    // These three are read before the choice because bonuses 0, 4 and 5 are checked as a change to
    // a running total, while 1, 2 and 3 are checked by their own factor.
    const float antimatterSpeed = s.mn->antimatterSpeed;
    const int neurons = AI::neironReady;
    const float neutrinoBonus = s.mn->totalNeitrinoBonus;
    AlmostFull(s);
    FillByRaise(s);
    s.panels->OpenReactorBonusForFillingPanel();
    Choose(s, c.bonus);

    const TranslateData& td = *s.hub->td;
    EXPECT_EQ(ReactorProgress::ReactorLvl, 1);
    EXPECT_EQ((*s.save->SVM.reactorFilling_Bonus_Lvl)[static_cast<size_t>(c.bonus)], 1);
    EXPECT_FALSE(s.Shown(s.bonusChoice));
    ASSERT_TRUE(s.Shown(Confirmation(s)));
    auto* shown = Confirmation(s)->GetComponent<ReactorBonusAnimationPanel>();
    EXPECT_EQ(shown->bonusValTxt->text, c.shown);
    EXPECT_EQ(shown->mainImg->sprite, "reactor_bonus_" + std::to_string(c.bonus));
    // The description is looked up by bonus first and language second, and it stays in the label
    // after the choice panel has closed.
    EXPECT_EQ(Choice(s)->bonusDescript_TxtTr->text,
              td.reactorBonusDescription[static_cast<size_t>(c.bonus)][static_cast<size_t>(Language::langv)]);
    switch (c.bonus) {
      case 0: EXPECT_EQ(s.mn->antimatterSpeed, antimatterSpeed + 12.0f); break;
      case 1: EXPECT_EQ(ReactorProgress::know_Reactor, 2.0f); break;
      case 2: EXPECT_EQ(ReactorProgress::fcoins_Reactor, 2.0f); break;
      case 3: EXPECT_EQ(ReactorProgress::transitors_Reactor, 2.0f); break;
      case 4: EXPECT_EQ(AI::neironReady, neurons + 25); break;
      default: EXPECT_EQ(s.mn->totalNeitrinoBonus, neutrinoBonus * 4.0f); break;
    }
  }
}

TEST(BonusChoice, TheNextLevelStartsEmptyWithRescaledTablesAndPrices) {
  Scene s;
  Start(s);
  // ReactorStart loads the level 0 price into the buy button, so the later 25000 proves that the
  // level-up itself refreshed it.
  s.buy->ReactorStart();
  EXPECT_EQ(s.buy->costBy, 2500.0f);
  AlmostFull(s);
  // Both values are set away from their defaults so that the reset is visible; left at 0 and
  // false, the checks below would pass without any reset.
  s.db->rodProdLvl = 9;
  UpSomeLvlRods::haveEczo = true;
  FillByRaise(s);
  s.panels->OpenReactorBonusForFillingPanel();
  Choose(s, 5);

  EXPECT_EQ(s.progress->reactorLvl_Txt->text, "R-2");
  EXPECT_EQ(s.field->fillingNow, 0);
  EXPECT_EQ(s.field->maxUransRod, 4);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 0);
  EXPECT_EQ(s.db->rodProdLvl, 0);
  EXPECT_EQ(s.mn->rodsBonus, 1.0);
  EXPECT_FALSE(UpSomeLvlRods::haveEczo);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AllSlotsReactorMerge::congratulatedKey));
  // One level multiplies the first rod price by 10 (2500 to 25000) and the first profit by 1000 (2
  // to 2000). The raise price starts at 3000 x 1.33^2, about 5306.7.
  EXPECT_EQ(s.db->costUranRod[0], 25000.0f);
  EXPECT_EQ(s.db->costSlotForRod, 5000);
  EXPECT_EQ(s.db->rod_profits_Ar[0], 2000.0);
  EXPECT_FLOAT_EQ(s.db->rod_UP_cost_arr[0], 3000.0f * static_cast<float>(std::pow(1.33, 2.0)));
  // The buy button charges the new level's price at once.
  EXPECT_EQ(s.buy->costBy, 25000.0f);
  const float neutrinos = s.mn->prestigeScore;
  s.buy->ByUraniumRods();
  EXPECT_EQ(s.mn->prestigeScore, neutrinos - 25000.0f);
  // The field was emptied, so the purchase lands in slot 0 and takes its profit from the new
  // table.
  EXPECT_EQ(s.Rod(0)->profit_Rod, 2000.0);
}

TEST(BonusChoice, TheLastLevelTakesOneChoiceAndKeepsTheField) {
  Scene s;
  Start(s);
  ReactorProgress::ReactorLvl = 24;
  // The level is written directly, which leaves the tables at level 0 prices until they are
  // recalculated here.
  s.progress->ReCalcCostUpUranRods();
  s.mn->antimatterScore = 1e12f;
  AlmostFull(s);
  FillByRaise(s);
  // The full recount congratulates no more at level 24, but the bar offers the choice.
  s.field->reactor_Total_Lvl_Prgrs->OpenPanel();
  // At level 24 the same confirm button takes the other path: the bonus is applied and the reactor
  // marked finished, but the level stays and the field is not emptied.
  Choose(s, 3);
  EXPECT_EQ(ReactorProgress::ReactorLvl, 24);
  EXPECT_TRUE(ReactorProgress::maxLvlReactorUp);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 888);
  EXPECT_EQ(s.Rod(0)->number, 36);
  EXPECT_TRUE(s.Shown(Confirmation(s)));
  // Finished: the bar only toggles the final congratulation.
  s.panels->CloseReactorBonusAnimationPanel();
  s.field->reactor_Total_Lvl_Prgrs->OpenPanel();
  EXPECT_FALSE(s.Shown(s.bonusChoice));
  EXPECT_TRUE(s.Shown(s.field->reactor_Total_Lvl_Prgrs->finalCongratuleted_GO));
  const float transistors = ReactorProgress::transitors_Reactor;
  // Confirming again on a finished reactor must change nothing, or the multiplier would double
  // with every further press.
  Choice(s)->Reactor_Get_Bonus();
  EXPECT_EQ(ReactorProgress::transitors_Reactor, transistors);
}

TEST(BonusChoice, SavedInTheMiddleOfEachStateItComesBack) {
  enum Stage { kProducing, kFull, kLevelledUp, kFinished };
  for (const Stage stage : {kProducing, kFull, kLevelledUp, kFinished}) {
    SCOPED_TRACE(stage);
    // The record is declared outside the inner block so that it outlives the first scene and can
    // start the second one. The block ends the first scene before the second is built, so the two
    // never share the static state.
    SaveMain record;
    {
      Scene s;
      Start(s);
      if (stage == kFinished) {
        // Starting at 24 makes the same choice below finish the reactor, where from level 0 it
        // raises the level to 1.
        ReactorProgress::ReactorLvl = 24;
        s.mn->antimatterScore = 1e12f;
      }
      if (stage == kProducing) {
        s.buy->ReactorStart();
        for (int i = 0; i < 3; ++i) {
          s.buy->ByUraniumRods();
          s.Step(0.2);
        }
      } else {
        AlmostFull(s);
        FillByRaise(s);
        if (stage != kFull) {
          s.field->reactor_Total_Lvl_Prgrs->OpenPanel();
          Choose(s, 0);
        }
      }
      // The qualified name calls Save's own SaveMn, even if the object's class overrides it.
      s.save->Save::SaveMn();
      // The record is read back from the stored text, so a field lost in writing or parsing shows
      // up in the stage checks. If parsing fails, the test ends before a scene starts from a
      // half-filled record.
      ASSERT_TRUE(SaveMain::FromJson(Engine::PlayerPrefs::GetString("SVM"), record));
    }
    Scene s(&record);
    s.Begin();
    s.Show();
    UpSomeLvlRods* all = s.scene->FindObjectOfType<UpSomeLvlRods>(true);
    all->PressBttn();
    s.Step(0.1);
    switch (stage) {
      case kProducing:
        // Three purchases give three occupied slots and three counted actions, and the flag that a
        // rod exists has to be found again from the loaded field.
        EXPECT_EQ(s.field->fillingNow, 3);
        EXPECT_EQ(s.db->actionCount, 3);
        EXPECT_TRUE(UpSomeLvlRods::haveEczo);
        EXPECT_TRUE(s.Shown(all->Eczo));
        break;
      case kFull:
        EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 888);
        EXPECT_TRUE(s.Shown(s.field->beacon_RectorFill_Go));
        EXPECT_TRUE(s.Shown(all->maxEczoLvl));
        s.field->reactor_Total_Lvl_Prgrs->OpenPanel();
        EXPECT_TRUE(s.Shown(s.bonusChoice));
        break;
      case kLevelledUp:
        EXPECT_EQ(ReactorProgress::ReactorLvl, 1);
        EXPECT_EQ(ReactorProgress::antimaterBust_Reactor, 12.0f);
        // The price has to match the loaded level, 2500 x 10, and not the level 0 table.
        EXPECT_EQ(s.db->costUranRod[0], 25000.0f);
        EXPECT_EQ(s.field->fillingNow, 0);
        EXPECT_FALSE(UpSomeLvlRods::haveEczo);
        EXPECT_TRUE(s.Shown(all->noEczo));
        break;
      case kFinished:
        EXPECT_TRUE(ReactorProgress::maxLvlReactorUp);
        EXPECT_EQ(ReactorProgress::ReactorLvl, 24);
        EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 888);
        break;
    }
  }
}
