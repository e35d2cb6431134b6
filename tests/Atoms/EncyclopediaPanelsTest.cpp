// The element card (atom info panel), its profit breakdown, and the new-element panel that
// greets new elements of the first cycle.
#include <gtest/gtest.h>

#include <string>

#include "Atoms/EncyclopediaScene.h"
#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/StartLearning/LearningMngr2.h"
#include "Math-Text-UI/LargeNum.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

// The key's presence is what switches the greeting off. The refusal test below also pins the
// stored value, which equals the key's own name.
constexpr const char* kNoGreeting = "NoInfoPanelEachNewElement";

// The level counts from 0 and the printed number from 1, wrapping every 118 levels: level 119
// gives 119 % 118 = 1, so the card shows helium with number 2.
struct CardCase {
  int level;
  std::string symbol;
  std::string number;
  std::string latin;
  std::string name;
};

class ElementCard : public ::testing::TestWithParam<CardCase> {};

// The texts repeat with every cycle of 118 elements, while the sprite tells the cycles apart:
// integer division gives sprite 0 for level 117, 1 for level 119 and 19 for level 2359. The text
// colour follows neither, it wraps at the palette's own size.
TEST_P(ElementCard, ShowsTheElementOfTheLevel) {
  const CardCase& c = GetParam();
  EncyclopediaScene s;
  s.info->StartBlock_AtomInfo(c.level);
  ASSERT_TRUE(s.InfoShown());
  EXPECT_EQ(s.info->mainTxt->text, c.symbol);
  EXPECT_EQ(s.info->numberTxt->text, c.number);
  EXPECT_EQ(s.info->latinNameTxt->text, c.latin);
  EXPECT_EQ(s.info->translateNameTxt->text, c.name);
  // A result of 0 from rfind with start position 0 means the text begins with this prefix; the
  // rest of the description is left open.
  EXPECT_EQ(s.info->aboutElementTxt->text.rfind("1. " + c.name, 0), 0u) << s.info->aboutElementTxt->text;
  EXPECT_EQ(s.info->mainImge->sprite, s.CycleSprite(c.level / 118));
  const auto& colors = s.hub->dataBase->colors_Atomas;
  EXPECT_EQ(s.info->mainTxt->color, colors[static_cast<size_t>(c.level) % colors.size()]);
}

// The cases sit on the edges: the first level, the last of the first cycle, one inside the second
// cycle, and 2359 = 19 * 118 + 117, the last level that opens a card.
INSTANTIATE_TEST_SUITE_P(Cases, ElementCard,
                         ::testing::Values(CardCase{0, "H", "1", "Hydrogenium", "Hydrogen"},
                                           CardCase{117, "Og", "118", "Oganesson", "Oganesson"},
                                           CardCase{119, "He", "2", "Helium", "Helium"},
                                           CardCase{2359, "Og", "118", "Oganesson", "Oganesson"}));

TEST(ElementCardText, FollowsALanguageSwitchWhileShown) {
  EncyclopediaScene s;
  s.info->StartBlock_AtomInfo(1);
  const TranslateData& td = *s.hub->td;
  // The tables are indexed by language first, then by element. This pins the text to row 1 before
  // the switch, so that the change to row 3 below is a real one.
  ASSERT_EQ(s.info->translateNameTxt->text, td.atomsTranslateName[1][1]);
  Language::langv = 3;
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_EQ(s.info->translateNameTxt->text, td.atomsTranslateName[3][1]);
  EXPECT_EQ(s.info->aboutElementTxt->text, td.aboutElementInfo[3][1]);
  // Hidden, it no longer listens.
  s.info->ClosePanel();
  // The event is raised again with the panel closed. The name from row 3 has to stay, since an
  // update would bring back row 1.
  Language::langv = 1;
  EventMaster::changeTranslate_Event.Raise();
  EXPECT_EQ(s.info->translateNameTxt->text, td.atomsTranslateName[3][1]);
}

// 2360 is the first level past the end; -1 is the nearest one below the start.
TEST(ElementCardText, LevelsThatAreNoAtomOpenNothing) {
  EncyclopediaScene s;
  for (int bad : {-1, -500, 2360, 1 << 30}) {
    SCOPED_TRACE(bad);
    s.info->StartBlock_AtomInfo(bad);
    EXPECT_FALSE(s.InfoShown());
  }
  // A greeting for such a level must not leave the auto-merge waiting.
  Corefuser::standbyMode = true;
  // Standby is set by hand here, as if a merge had just announced a new element. With no panel
  // opening, no close button could ever end the wait, so the refused call has to clear it.
  s.greeting->StartBlock_NEWAtomInfo(99999);
  EXPECT_FALSE(s.GreetingShown());
  EXPECT_FALSE(Corefuser::standbyMode);
}

// Every multiplier with a row, each a distinct value, so a factor used twice or left out shows.
TEST(ProfitBreakdown, ValuesAndFinalProfit) {
  // The inputs come in different units. The slot bonus 50 is a percentage and becomes 1.5;
  // prestige 10 at weight 5 gives 50 percent, again 1.5; 120 is a percentage of the whole and
  // becomes 1.2; 1.25 is already a factor.
  EncyclopediaScene s;
  MnPr& mn = *s.mn;
  mn.moneySpeed_SlotBonus = 50;
  mn.colliderMultiplier = 2;
  mn.rodsBonus = 3;
  mn.prestigeScore = 10;
  mn.weightprestigeIncrease = 5;
  mn.energyProfit_rwrdBonus = 2;
  mn.bustForAntimaterUps = 1.25f;
  mn.bustForRewardUps = 120;
  s.hub->computerLinePr->upPrgs.energy_UpTecno = 7;
  // The card bonus has no row and stays out of the final value.
  s.hub->cardBonus->energy_multiplier_8 = 100;

  s.info->StartBlock_AtomInfo(10);
  const ProfitBlockAtoms& p = *s.info->profitBlockAtoms;
  const LargeNum base = s.hub->dataBase->BaseProfit(10);
  std::string expected;
  TXTForm::FormStrFloat(expected, base, '+', " / sec");
  EXPECT_EQ(p.startValue->text, expected);
  // 1.5 x 2 x 3 x 1.5 x 2 x 1.25 x 1.2 x 7
  EXPECT_DOUBLE_EQ(ProfitBlockAtoms::RowsMultiplier(), 283.5);
  TXTForm::FormStrFloat(expected, base * 283.5, '+', " / sec");
  EXPECT_EQ(p.valueNow->text, expected);

  // These two rows show the gain over 1 as a percentage, so 1.25 reads + 25 % and 120 reads + 20
  // %. The rows further down with "x " show the whole factor.
  EXPECT_EQ(p.superconductivityValue->text, "+ 25 %");
  EXPECT_EQ(p.superpositionValue->text, "+ 20 %");
  EXPECT_EQ(p.slotBonusNow->text, "+ 50 %");
  TXTForm::FormStr(expected, 1.5, "x ", "");
  EXPECT_EQ(p.neitrinoBonus->text, expected);
  TXTForm::FormStr(expected, 3.0, "x ", "");
  EXPECT_EQ(p.reactorBonus->text, expected);
  TXTForm::FormStr(expected, 2.0, "x ", "");
  EXPECT_EQ(p.collBonusNow->text, expected);
  TXTForm::FormStr(expected, 7.0, "x ", "");
  EXPECT_EQ(p.technoPointUP_ValueText->text, expected);
}

TEST(ProfitBreakdown, LabelsInTheCurrentLanguage) {
  EncyclopediaScene s;
  s.info->StartBlock_AtomInfo(0);
  const ProfitBlockAtoms& p = *s.info->profitBlockAtoms;
  EXPECT_EQ(p.startText->text, "Base value");
  EXPECT_EQ(p.superconductivityText->text, "Superconductivity");
  EXPECT_EQ(p.neitrinoText->text, "Neutrino Bonus");
  EXPECT_EQ(p.reactorText->text, "Reactor Bonus");
  EXPECT_EQ(p.valueNowText->text, "Final value");
  EXPECT_EQ(p.slotBounsText->text, "Slot Bonus");
  EXPECT_EQ(p.collBounsText->text, "Collider Bonus");
  EXPECT_EQ(p.superpositionText->text, "Field superposition");
  EXPECT_EQ(p.technoPointUP_TrText->text, "Supercritical carbon dioxide");

  // No language event is raised here, so the labels must be read afresh when the panel opens.
  s.info->ClosePanel();
  Language::langv = 0;
  s.info->StartBlock_AtomInfo(0);
  EXPECT_EQ(p.startText->text, s.hub->td->startValue[0]);
  // Guards the comparison above: if row 0 held the English text too, a label that never changed
  // would pass.
  EXPECT_NE(p.startText->text, "Base value");
}

// Three of the conditions are research flags; labVisited stands for a stored preference key that
// exists or not.
struct RowsCase {
  bool reactor, labVisited, dataCentre, collider;
};

class BreakdownRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(BreakdownRows, ShownOnceTheirLocationIsOpen) {
  const RowsCase& c = GetParam();
  EncyclopediaScene s;
  DataBaseResearh* r = DataBaseResearh::instance;
  ASSERT_NE(r, nullptr);
  r->reactorResearchOpen = c.reactor;
  r->compLineResearched = c.dataCentre;
  r->colliderResearchOpen = c.collider;
  // The key is deleted explicitly in the other case, so the outcome does not hang on what was
  // stored before.
  if (c.labVisited) Engine::PlayerPrefs::SetString("SciensFirstOpen", "SciensFirstOpen");
  else Engine::PlayerPrefs::DeleteKey("SciensFirstOpen");
  s.info->StartBlock_AtomInfo(5);
  const ProfitBlockAtoms& p = *s.info->profitBlockAtoms;
  EXPECT_EQ(p.reactor->activeSelf(), c.reactor);
  EXPECT_EQ(p.knowledge->activeSelf(), c.labVisited);
  EXPECT_EQ(p.compLine->activeSelf(), c.dataCentre);
  EXPECT_EQ(p.colliderPr->activeSelf(), c.collider);
}

// Switching on one condition at a time exposes a row tied to the wrong flag, which the none and
// all cases alone would miss.
INSTANTIATE_TEST_SUITE_P(Cases, BreakdownRows,
                         ::testing::Values(RowsCase{false, false, false, false}, RowsCase{true, false, false, false},
                                           RowsCase{false, true, false, false}, RowsCase{false, false, true, false},
                                           RowsCase{false, false, false, true}, RowsCase{true, true, true, true}));

TEST(BoostSign, ShownOnBothPanelsWhileTheEnergyBoostRuns) {
  EncyclopediaScene s;
  // The order matters: 1 comes between two boosts, so the sign must go off again and then return.
  // The test closes neither panel between rounds, so each start call has to refresh the sign
  // itself.
  for (int boost : {2, 1, 3}) {
    SCOPED_TRACE(boost);
    s.mn->energyProfit_rwrdBonus = boost;
    s.info->StartBlock_AtomInfo(3);
    s.greeting->StartBlock_NEWAtomInfo(3);
    EXPECT_EQ(s.info->rewardBonusSing->activeSelf(), boost != 1);
    EXPECT_EQ(s.greeting->rewardBonusSing->activeSelf(), boost != 1);
  }
}

// ---- the way from the field ---------------------------------------------------------------------

TEST(FieldToCard, TappingAnAtomTwiceOpensItsCard) {
  EncyclopediaScene s;
  s.Field({40, 7});
  // No time passes between the two taps, so they count as a double tap. The levels differ from
  // each other and from the slot index, so a card opened for the wrong slot or for the index would
  // show.
  s.main.slots[1]->PressSlot();
  s.main.slots[1]->PressSlot();
  ASSERT_TRUE(s.InfoShown());
  EXPECT_EQ(s.info->LevelShown(), 7);
  EXPECT_EQ(s.main.slots[1]->atom->number, 7);
}

TEST(FieldToCard, DoubleTapDuringAutoMergeOpensTheCard) {
  EncyclopediaScene s;
  // Unequal levels give the auto-merge no pair, so the field stays as it is while the taps are
  // counted.
  s.Field({40, 7});
  s.mn->autoMerging = 5;
  s.fuser->StartAutoMerging();
  s.main.slots[0]->PressSlot();
  s.main.slots[0]->PressSlot();
  ASSERT_TRUE(s.InfoShown());
  EXPECT_EQ(s.info->LevelShown(), 40);
}

struct GreetCase {
  int from;      // two atoms of this level merge
  bool keySet;   // the player turned the greeting off
  bool greeted;  // the greeting opens half a second later
};

class NewElementGreeting : public ::testing::TestWithParam<GreetCase> {};

TEST_P(NewElementGreeting, OnANewHighestLevelOfTheFirstCycle) {
  const GreetCase& c = GetParam();
  EncyclopediaScene s;
  if (c.keySet) Engine::PlayerPrefs::SetString(kNoGreeting, kNoGreeting);
  s.Field({c.from, c.from});
  // With the record equal to the merging level, the result is exactly one above it and so a new
  // highest level.
  s.mn->maxAtomsLVL = c.from;
  s.main.slots[0]->PressSlot();
  s.main.slots[1]->PressSlot();
  ASSERT_EQ(s.main.slots[1]->atom->number, c.from + 1);
  // The greeting is delayed, so it must not be up right after the merge; the 0.6 seconds that
  // follow reach past the half second.
  EXPECT_FALSE(s.GreetingShown());
  s.Run(0.6);
  ASSERT_EQ(s.GreetingShown(), c.greeted);
  if (!c.greeted) return;
  EXPECT_EQ(s.greeting->LevelShown(), c.from + 1);
  EXPECT_FALSE(s.InfoShown());
  EncyclopediaScene::FindButton(s.ocp->newAtomInfoPanel, "Close")->Press();
  EXPECT_FALSE(s.GreetingShown());
}

// Merging two of 116 gives 117, the last level of the first cycle, and is still greeted. Two of
// 117 give 118, which starts the second cycle, and is not.
INSTANTIATE_TEST_SUITE_P(Cases, NewElementGreeting,
                         ::testing::Values(GreetCase{5, false, true}, GreetCase{116, false, true},
                                           GreetCase{117, false, false}, GreetCase{300, false, false},
                                           GreetCase{5, true, false}));

TEST(NewElementGreeting, AfterADragMerge) {
  EncyclopediaScene s;
  s.Field({8, 8});
  s.mn->maxAtomsLVL = 8;
  // Sets the drop target directly and ends the swipe from the source slot, which skips the pointer
  // tracking of a real drag.
  s.fuser->slotSwipe2 = s.main.slots[1];
  s.fuser->EndSwipe(s.main.slots[0]);
  ASSERT_EQ(s.main.slots[1]->atom->number, 9);
  // The two steps bracket the delay: still closed at 0.3 seconds, open at 0.5.
  s.Step(0.3);
  EXPECT_FALSE(s.GreetingShown());
  s.Step(0.2);
  ASSERT_TRUE(s.GreetingShown());
  EXPECT_EQ(s.greeting->LevelShown(), 9);
}

// The auto-merge waits while the greeting is up and goes on once it is gone, whichever way.
TEST(NewElementGreeting, AutoMergeWaitsForTheGreeting) {
  enum class Way { ok, refuse, switchboard };
  for (Way way : {Way::ok, Way::refuse, Way::switchboard}) {
    SCOPED_TRACE(static_cast<int>(way));
    EncyclopediaScene s;
    // The first pair makes level 21 and triggers the greeting. The pair of threes is the work left
    // over, without which the loop could not show that it goes on.
    s.Field({20, 20, 3, 3});
    s.mn->maxAtomsLVL = 20;
    // A game at level 20 has had the tutorial's gift of the fourth element long ago.
    s.hub->learningManager2->getBonusAutoMerge = true;
    s.mn->autoMerging = 10;
    s.fuser->StartAutoMerging();
    // Steps until the merge puts the loop on standby, for at most 40 * 0.05 = 2 seconds, so a
    // failure ends in the assertion instead of an endless loop.
    for (int i = 0; i < 40 && !Corefuser::standbyMode; ++i) s.Step(0.05);
    ASSERT_TRUE(Corefuser::standbyMode);
    s.Run(0.6);
    ASSERT_TRUE(s.GreetingShown());
    EXPECT_EQ(s.greeting->LevelShown(), 21);
    const int charges = s.mn->autoMerging;
    // A full second is far longer than the loop's waits around a merge, so an unpaused loop would
    // have spent a charge on the threes.
    s.Run(1.0);
    EXPECT_EQ(s.mn->autoMerging, charges) << "merged while the greeting was up";

    switch (way) {
      case Way::ok:
        EncyclopediaScene::FindButton(s.ocp->newAtomInfoPanel, "Close")->Press();
        break;
      case Way::refuse:
        EncyclopediaScene::FindButton(s.ocp->newAtomInfoPanel, "Refuse")->Press();
        EXPECT_TRUE(Engine::PlayerPrefs::HasKey(kNoGreeting));
        EXPECT_EQ(Engine::PlayerPrefs::GetString(kNoGreeting), kNoGreeting);
        break;
      case Way::switchboard:
        // Closes the panel from outside, without its own buttons. Standby has to end on this way
        // too, or the auto-merge would stay stuck.
        s.ocp->ClosePanel(s.ocp->newAtomInfoPanel);
        break;
    }
    EXPECT_FALSE(s.GreetingShown());
    EXPECT_FALSE(Corefuser::standbyMode);
    for (int i = 0; i < 40 && s.mn->autoMerging == charges; ++i) s.Step(0.05);
    EXPECT_LT(s.mn->autoMerging, charges);
  }
}

// Once refused, no greeting again; the card's restore button brings it back.
TEST(NewElementGreeting, RefusedStaysOffUntilRestored) {
  EncyclopediaScene s;
  s.greeting->StartBlock_NEWAtomInfo(4);
  EncyclopediaScene::FindButton(s.ocp->newAtomInfoPanel, "Refuse")->Press();
  ASSERT_FALSE(s.GreetingShown());

  s.Field({30, 30});
  // Level 31 will be a new record in the first cycle, so the stored refusal is the one thing that
  // can hold the greeting back.
  s.mn->maxAtomsLVL = 30;
  s.main.slots[0]->PressSlot();
  s.main.slots[1]->PressSlot();
  s.Run(0.6);
  EXPECT_FALSE(s.GreetingShown());

  s.info->StartBlock_AtomInfo(31);
  s.Step(0.02);
  Engine::GameObject* restore = EncyclopediaScene::FindObject(s.ocp->AtomInfoPanel, "RestoreNewElementPanel");
  ASSERT_NE(restore, nullptr);
  Engine::Button* button = EncyclopediaScene::FindButton(restore, "Button");
  ASSERT_NE(button, nullptr);
  // Checks the parents as well: a button that is active itself but sits under a hidden object
  // could not be pressed by the player.
  ASSERT_TRUE(button->gameObject()->activeInHierarchy());
  button->Press();
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kNoGreeting));

  s.info->ClosePanel();
  // The record needs no setting this time: the earlier merge raised it to 31, so the 32 made here
  // is new again.
  s.Field({31, 31});
  s.main.slots[0]->PressSlot();
  s.main.slots[1]->PressSlot();
  s.Run(0.6);
  EXPECT_TRUE(s.GreetingShown());
}

}  // namespace
