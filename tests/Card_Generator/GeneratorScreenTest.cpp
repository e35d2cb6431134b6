// The generator's screen in the main scene: its texts and start control while shown, the
// drawings shop's purchases and refusals, the chooser of drawings per start with its bounds and
// its lock during a generation, the rank offer, and the sale of a slot through its panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Card_Generator/ByDrawForKnow.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/ChooseGeneratorQuaPanel.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/EnergoCardVisual.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Card_Generator/ModuleChangeAnimStart.h"
#include "Card_Generator/ProbalityLaerningPanel.h"
#include "Card_Generator/ProbalityScaleCellinPanel.h"
#include "Card_Generator/SlotForEnergoCard.h"
#include "ComputerLocation/DataCentreScene.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Animator.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/CardBlockTranslate.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/SaveMain.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"

namespace {

// Base classes are built in the order they are listed, so as the first base of Screen this
// switches to the memory store before the game scene is built and can read any saved value.
struct EmptyStore {
  EmptyStore() { Engine::PlayerPrefs::UseMemoryStore(); }
};

// A new game with the generator's screen on screen.
struct Screen : EmptyStore, DataCentreTest::GameScene {
  // These references point into objects of the scene, which is a base of this struct and therefore
  // outlives them. They are bound in the order of declaration, and each later one is reached
  // through cp or panel, so cp has to stay first.
  CardProgress& cp;
  GeneratorCardPanel& panel;
  ByDrawForKnow& shop;
  ChooseGeneratorQuaPanel& chooser;

  Screen()
      : cp(*hub().cardProgress),
        panel(*cp.generatorPanel),
        shop(*panel.byDrawForKnow),
        chooser(*cp.quaDrawingObj) {
    // The tests expect the texts and controls to be up to date, which the screen keeps only while
    // it is shown.
    hub().transitionTo->OpenCardLockation();
    Ticks(1);
  }
  MnPr& mn() const { return *hub().mnPr; }
  // Sets both balances to exactly the price of one start, adding only the difference, which lowers
  // a balance that is too high. It reads the current costs, so call it after the drawings per
  // start have been chosen.
  void Afford() {
    hub().Antimater_Inc(cp.startGen_Antim_Cost - mn().antimatterScore);
    hub().CardInc(static_cast<float>(cp.startGen_Drawing_Cost) - cp.allCardDrawing);
  }
  // Pays for a start and ticks until the generation is over. If the start is refused nothing runs,
  // the loop ends at once and no new card is made.
  void MakeCard() {
    Afford();
    panel.GeneratorStart();
    while (panel.GenerationRunning()) Ticks(1);
  }
  // A missing panel object counts as closed, so a test that expects the shop fails instead of
  // crashing.
  bool ShopOpen() const {
    const OpenClosePanels* ocp = hub().openClosePanels;
    return ocp && ocp->shopPanel && ocp->shopPanel->activeSelf();
  }
};

// The level is shown counted from one, so a new game at level 0 reads "1". The start control and
// its animation go on and off together.
TEST(GeneratorScreen, ShownItWritesItsTextsAndTheStartFollowsThePrice) {
  Screen s;
  EXPECT_EQ(s.panel.generatorLvl_Txt->text, "1");
  EXPECT_EQ(s.panel.boxValue_Txt->text, "+5");
  EXPECT_EQ(s.panel.startGenDrawingCostCost_ValTxt->text, "1");
  EXPECT_FALSE(s.panel.startGenerationBttn->interactable);
  EXPECT_FALSE(s.panel.startGenerationAnim->activeSelf());

  // Both balances now equal the price exactly, which must be enough to start.
  s.Afford();
  EXPECT_EQ(s.panel.allDrawings_Txt->text, "1");
  EXPECT_TRUE(s.panel.startGenerationBttn->interactable);
  EXPECT_TRUE(s.panel.startGenerationAnim->activeSelf());

  // Hidden, it stops following the drawings; shown again, it catches up.
  s.hub().transitionTo->CloseCard();
  // The drawings become 1 + 4 = 5 while the screen is hidden, so its text still says 1 until it is
  // opened again.
  s.hub().CardInc(4);
  EXPECT_EQ(s.panel.allDrawings_Txt->text, "1");
  s.hub().transitionTo->OpenCardLockation();
  EXPECT_EQ(s.panel.allDrawings_Txt->text, "5");
}

TEST(GeneratorScreen, DrawingsAreBoughtForKnowledgeOrQuantsOnlyWhenAffordable) {
  Screen s;
  ASSERT_EQ(ByDrawForKnow::quaDrawingByNow, 1);
  const double first = s.shop.costNow;
  EXPECT_NEAR(first, 1504.8999857902527, 1e-6);

  // One knowledge short: nothing changes.
  s.hub().Know_Inc(static_cast<float>(first) - 1 - s.mn().knowledge);
  s.shop.ByDrawing();
  EXPECT_EQ(s.cp.allCardDrawing, 0);
  EXPECT_EQ(ByDrawForKnow::already_Purchased, 0);

  // Two more knowledge leaves the balance one above the price, so exactly one remains after the
  // purchase.
  s.hub().Know_Inc(2);
  s.shop.ByDrawing();
  EXPECT_EQ(s.cp.allCardDrawing, 1);
  EXPECT_EQ(ByDrawForKnow::already_Purchased, 1);
  EXPECT_NEAR(s.mn().knowledge, 1.0f, 0.01f);
  // Every drawing bought for knowledge raises the price by 2 percent; the long figure is the float
  // 1.02 widened to double.
  EXPECT_NEAR(s.shop.costNow / first, 1.0199999809265137, 1e-9);

  // Three for quants: exactly three quants, the knowledge price stays.
  s.shop.ChangeQuaDrawingToBy(2);
  // The argument is added to the amount, so 1 + 2 makes 3, at one quant per drawing.
  EXPECT_EQ(s.shop.costNow_Quant, 3);
  EXPECT_TRUE(s.shop.minusDrawToBy_Bttn->interactable);
  const double three = s.shop.costNow;
  // Two quants are one short of the price: nothing is spent or given, and the shop opens instead.
  s.hub().IncreaseQuants(2 - s.mn().quant);
  s.shop.ByForQuant();
  EXPECT_EQ(s.mn().quant, 2);
  EXPECT_EQ(s.cp.allCardDrawing, 1);
  EXPECT_TRUE(s.ShopOpen());

  s.hub().IncreaseQuants(1);
  s.shop.ByForQuant();
  EXPECT_EQ(s.mn().quant, 0);
  EXPECT_EQ(s.cp.allCardDrawing, 4);
  EXPECT_EQ(ByDrawForKnow::already_Purchased, 1);
  // Drawings bought for quants are left out of already_Purchased, and the knowledge price is
  // worked out from that count, so it stays as it was.
  EXPECT_EQ(s.shop.costNow, three);

  // The amount never drops below one.
  s.shop.ChangeQuaDrawingToBy(-20);
  EXPECT_EQ(ByDrawForKnow::quaDrawingByNow, 1);
  EXPECT_FALSE(s.shop.minusDrawToBy_Bttn->interactable);
}

// A step that would pass a bound stops on it: 3 + 20 gives 5 and 3 - 5 gives 1.
TEST(GeneratorScreen, TheChooserStaysWithinItsBoundsAndLocksDuringAGeneration) {
  Screen s;
  // The maximum is written directly; a call of MaxIterationOnOneTime would work it out again from
  // cards and legend and replace it.
  s.cp.max_Drawing_Cost = 5;
  struct Case {
    int from, step, to;
  };
  for (const Case c : {Case{3, 20, 5}, Case{3, -5, 1}, Case{3, 1, 4}, Case{5, 1, 5}, Case{1, -1, 1}, Case{1, 5, 5}}) {
    SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.step));
    s.cp.startGen_Drawing_Cost = c.from;
    s.chooser.PlusMinusBasse(c.step);
    EXPECT_EQ(s.cp.startGen_Drawing_Cost, c.to);
    EXPECT_EQ(s.chooser.nowrawingInOneTime_Txt->text, std::to_string(c.to));
    EXPECT_EQ(s.chooser.upBttn->interactable, c.to < 5);
    EXPECT_EQ(s.chooser.lowBttn->interactable, c.to > 1);
    // The large step stays usable as long as there is any room above, even less than 20, because
    // the result is cut to the maximum.
    EXPECT_EQ(s.chooser.upBttn20->interactable, c.to < 5);
  }

  // More drawings per start cost more antimatter, and the price text follows.
  s.cp.startGen_Drawing_Cost = 1;
  // A step of zero leaves the choice alone but refreshes price and texts, which the direct
  // assignment above did not do. Without it the price compared below would belong to the last
  // case.
  s.chooser.PlusMinusBasse(0);
  const float one = s.cp.startGen_Antim_Cost;
  s.chooser.PlusQua1();
  EXPECT_GT(s.cp.startGen_Antim_Cost, one);
  EXPECT_EQ(s.panel.startGenDrawingCostCost_ValTxt->text, "2");

  s.Afford();
  s.panel.GeneratorStart();
  ASSERT_TRUE(s.panel.GenerationRunning());
  for (Engine::Button* b : {s.chooser.upBttn, s.chooser.lowBttn, s.chooser.upBttn2, s.chooser.lowBttn2})
    EXPECT_FALSE(b->interactable);
  // Called directly, past the disabled button, the method must refuse by itself: the running
  // generation was paid for two drawings.
  s.chooser.PlusQua1();
  EXPECT_EQ(s.cp.startGen_Drawing_Cost, 2);

  while (s.panel.GenerationRunning()) s.Ticks(1);
  // Two lies strictly between 1 and 5, so both directions have to come back once the lock is
  // lifted.
  EXPECT_TRUE(s.chooser.upBttn->interactable);
  EXPECT_TRUE(s.chooser.lowBttn->interactable);
}

// A raise is offered for card levels 2 to 13; 14 is the top level and has nothing above it. The
// first press only explains, and later presses pay and raise.
TEST(GeneratorScreen, TheRankOfferExplainsItselfOnceThenRaisesForQuants) {
  Screen s;
  struct Case {
    int lvl;
    bool offered;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{13, true}, Case{14, false}}) {
    EnergoCard card;
    card.cardLvl = c.lvl;
    // Closing first takes away the offer of the case before, so that an active control can only
    // come from this card.
    s.panel.upCardOneLvl.Close_Bttn();
    s.panel.upCardOneLvl.Open_AppointDatas(card);
    EXPECT_EQ(s.panel.upCardOneLvl.bttn_GO->activeSelf(), c.offered) << c.lvl;
  }

  s.MakeCard();
  // The generation rolled a random level; this replaces the card with one of level 4, so that the
  // price is known.
  s.cp.GenerationCard(4);
  s.panel.upCardOneLvl.Open_AppointDatas(*s.cp.newCard);
  const int price = s.panel.upCardOneLvl.cost_up;
  EXPECT_EQ(price, 24);

  // First the explanation: the apply and start controls are off while it is shown.
  s.Afford();
  // The start was made affordable just before, so a disabled start control can only be due to the
  // explanation.
  s.panel.PressToUpCard();
  EXPECT_TRUE(s.panel.upCardOneLvl.infoAboutUpCard->activeSelf());
  EXPECT_FALSE(s.panel.applyCardBttn->interactable);
  EXPECT_FALSE(s.panel.startGenerationBttn->interactable);
  s.panel.NoShowMore();
  EXPECT_FALSE(s.panel.upCardOneLvl.infoAboutUpCard->activeSelf());
  EXPECT_TRUE(s.panel.applyCardBttn->interactable);
  EXPECT_TRUE(s.panel.startGenerationBttn->interactable);
  // The stored key is what keeps the explanation from coming back, so the next press goes straight
  // to the payment.
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("UpCardInfo"));
  EXPECT_EQ(Engine::PlayerPrefs::GetString("UpCardInfo"), "UpCardInfo");

  // Too few quants: the shop opens and the card stays.
  s.hub().IncreaseQuants(price - 1 - s.mn().quant);
  s.panel.PressToUpCard();
  EXPECT_EQ(s.cp.newCard->cardLvl, 4);
  EXPECT_EQ(s.mn().quant, price - 1);
  EXPECT_TRUE(s.ShopOpen());

  // A raise must not add to the generator's progress, so the points are kept for comparison.
  const float points = s.cp.generatrProgress;
  s.hub().IncreaseQuants(1);
  s.panel.PressToUpCard();
  EXPECT_EQ(s.cp.newCard->cardLvl, 5);
  EXPECT_TRUE(s.cp.newCard->HasBonuses());
  EXPECT_EQ(s.mn().quant, 0);
  EXPECT_EQ(s.cp.generatrProgress, points);
  // Level 5 would still be within the offered range, but a card that has been raised is not
  // offered a second raise.
  EXPECT_FALSE(s.panel.upCardOneLvl.bttn_GO->activeSelf());
  EXPECT_TRUE(s.panel.upLvlAnim->activeSelf());
}

// The slot costs 25000 antimatter. Pressing it while locked opens its purchase panel, and the
// panel's button either sells the slot or just closes the panel.
TEST(GeneratorScreen, ALockedSlotIsSoldThroughItsPanelOnlyForItsFullPrice) {
  Screen s;
  SlotForEnergoCard& slot = *s.cp.allCardCells.allSlots[1];
  slot.PressSLot();
  ASSERT_TRUE(slot.bySLotPanelGo->activeSelf());
  Engine::GameObject* buy = slot.bySLotPanelGo->Find("Window/Buy");
  ASSERT_NE(buy, nullptr);

  s.hub().Antimater_Inc(24999 - s.mn().antimatterScore);
  buy->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(slot.bySLotPanelGo->activeSelf());
  EXPECT_FALSE(slot.slotIsOpen);
  EXPECT_TRUE(slot.cardPaid_GO->activeSelf());

  // The refused purchase closed the panel, so the slot is pressed again before buying. One more
  // antimatter makes the full 25000, and the sale leaves zero.
  slot.PressSLot();
  s.hub().Antimater_Inc(1);
  buy->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(slot.slotIsOpen);
  EXPECT_EQ(s.mn().antimatterScore, 0);
  EXPECT_TRUE(slot.cardFree_Go->activeSelf());
  EXPECT_FALSE(slot.cardPaid_GO->activeSelf());
}

// The second line is the change relative to the other card: 12.5 against 10 is + 25 %, 9 against
// 10 is -10 %. It is left out when the values are equal and when the other card lacks the kind,
// where there is nothing to divide by. Kind 11 is written as a whole number without a percent
// sign.
TEST(GeneratorScreen, TheNewCardIsMarkedAgainstTheSelectedSlotsCard) {
  Screen s;
  // The language is static and keeps what an earlier test set, so it is chosen here before any
  // caption is compared.
  Language::langv = TranslateData::english;
  EnergoCard& card = *s.cp.newCard;
  EnergoCardVisual& view = *card.thisCardVisual;
  const DataBaseCardGenerator& colours = *s.hub().dataCardGener;
  struct Case {
    int kind;
    float v, w;
    const char* text;
    bool more, loss;
  };
  for (const Case c : {Case{8, 12.5f, 10.0f, "+ 12.5%\n(+ 25 %)", true, false},
                       Case{8, 9.0f, 10.0f, "+ 9.00%\n( -10 %)", false, true},
                       Case{8, 10.0f, 10.0f, "+ 10.0%", false, false},
                       Case{8, 3.0f, 0.0f, "+ 3.00%", false, false},
                       Case{11, 6.0f, 3.0f, "+6\n(+ 100 %)", true, false}}) {
    SCOPED_TRACE(c.text);
    EnergoCard other;
    other.ApointBonusValue(c.kind, c.w);
    other.bonusQuanity = c.w > 0 ? 1 : 0;
    // The same card serves all the cases; without fresh values the kind of the case before would
    // be shown as well.
    card.bonusValue = EnergoCard::FreshValues();
    card.ApointBonusValue(c.kind, c.v);
    card.cardLvl = 3;
    card.bonusQuanity = 1;
    view.AppointDatas_NewCard(card, &other);
    EXPECT_TRUE(view.thisGo->activeSelf());
    EXPECT_EQ(view.cardLvl_TextVal->text, s.hub().td->moduleLvl[TranslateData::english] + "4");
    EXPECT_EQ(view.allbonuses_Val[0]->text, c.text);
    EXPECT_TRUE(view.allbonuses_Go[0]->activeSelf());
    EXPECT_FALSE(view.allbonuses_Go[1]->activeSelf());
    const Engine::Color want =
        c.more ? colours.meaning_MoreColor : c.loss ? colours.meaning_LossColor : colours.standartColor;
    EXPECT_EQ(view.allbonuses_Val[0]->color.r, want.r);
    EXPECT_EQ(view.allbonuses_Val[0]->color.g, want.g);
  }
  // Drawing a card never changes its values, even ones beyond the kinds it carries.
  card.ApointBonusValue(20, 1.5f);
  // The card now holds values for kinds 11 and 20 while its count still says one. Passing no other
  // card leaves out the comparison.
  view.AppointDatas_NewCard(card, nullptr);
  EXPECT_EQ(card.ValueOf(20), 1.5f);
}

TEST(GeneratorScreen, ItsCaptionsFollowTheLanguage) {
  Screen s;
  auto* tr = s.scene->Find("ModuleGenerator/Screen")->GetComponent<CardBlockTranslate>();
  ASSERT_NE(tr, nullptr);
  const TranslateData& td = *s.hub().td;
  for (int lang : {TranslateData::english, 0, 5}) {
    Language::langv = lang;
    // Setting the language alone rewrites nothing; the captions are filled again when this event
    // is raised.
    EventMaster::changeTranslate_Event.Raise();
    const auto l = static_cast<size_t>(lang);
    EXPECT_EQ(tr->createModule_Txt->text, td.createModule_Txt[l]) << lang;
    EXPECT_EQ(tr->openNewSlot3_Txt->text, td.openNewSlot2_Txt[l]) << lang;
    EXPECT_EQ(tr->noShowMore_Txt->text, td.noShowMore[l]) << lang;
  }
}

}  // namespace

// The card swap: applying into an empty slot moves one card (only the slot's side is scanned);
// applying over a card swaps both; the animation ends itself and takes its scanners with it.
TEST(GeneratorScreen, ApplyingACardPlaysTheSwapAndItsScannersEndWithIt) {
  Screen s;
  Engine::GameObject* cards = s.panel.applyCardBttn->gameObject()->parent()->parent();
  auto* swap = cards->GetComponent<ModuleChangeAnimStart>();
  ASSERT_NE(swap, nullptr);
  Engine::Animator& anim = *swap->animStart;
  ASSERT_TRUE(s.cp.allCardCells.allSlots[0]->slotIsOpen);
  // Pressing an open slot selects it, and the selected slot is where the applied card goes. It is
  // still empty, hence the one-sided animation first.
  s.cp.allCardCells.allSlots[0]->PressSLot();

  s.MakeCard();
  ASSERT_TRUE(s.panel.applyCardBttn->interactable);
  s.panel.applyCardBttn->onClick.Invoke();
  // The animator needs a step to act on the trigger before its state can be read.
  s.Step(0.05);
  EXPECT_EQ(anim.currentState(), "OneModuleAnim");
  EXPECT_TRUE(swap->scannerEff_L->activeSelf());
  EXPECT_FALSE(swap->scannerEff_R->activeSelf());
  // Twenty steps of 0.05 make one second, by which time the one-sided animation must have returned
  // to Idle without outside help.
  for (int i = 0; i < 20; ++i) s.Step(0.05);
  EXPECT_EQ(anim.currentState(), "Idle");
  EXPECT_TRUE(swap->isAnimOver);
  EXPECT_FALSE(swap->scannerEff_L->activeSelf());

  // A second card over the first: the old one comes back as the pending card.
  s.MakeCard();
  s.panel.applyCardBttn->onClick.Invoke();
  s.Step(0.05);
  EXPECT_EQ(anim.currentState(), "Change");
  EXPECT_FALSE(swap->isAnimOver);
  EXPECT_TRUE(swap->scannerEff_L->activeSelf());
  EXPECT_TRUE(swap->scannerEff_R->activeSelf());
  // The full swap is given 24 steps, 1.2 seconds, and must then have switched off both scanners.
  for (int i = 0; i < 24; ++i) s.Step(0.05);
  EXPECT_EQ(anim.currentState(), "Idle");
  EXPECT_FALSE(swap->scannerEff_L->activeSelf());
  EXPECT_FALSE(swap->scannerEff_R->activeSelf());

  // A refused apply (nothing pending any more) plays nothing.
  const int before = anim.TriggerCount("Change") + anim.TriggerCount("OneModuleAnim");
  // The swap left the old card pending, so it has to be destroyed before an apply has nothing to
  // work with. The trigger counts are compared because the state alone could read Idle either way.
  s.cp.newCard->DestroyCard();
  s.panel.ApplyCard();
  EXPECT_EQ(anim.TriggerCount("Change") + anim.TriggerCount("OneModuleAnim"), before);
}

// The chance help opens from its control beside the chance cells and shows both generator
// levels' chances; at the last level the second column reads "MAX LVL".
TEST(GeneratorScreen, TheChanceHelpShowsThisLevelAndTheNext) {
  Screen s;
  Language::langv = TranslateData::english;
  Engine::GameObject* opener = s.panel.startGenerationBttn->gameObject()->parent()->parent()->Find("ChanceHelp");
  ASSERT_NE(opener, nullptr);
  opener->GetComponent<Engine::Button>()->onClick.Invoke();
  Engine::GameObject* panelGo = s.scene->Find("InfoCanvas/SafeArea/ProbabilityHelp");
  ASSERT_NE(panelGo, nullptr);
  ASSERT_TRUE(panelGo->activeSelf());
  auto* help = panelGo->GetComponent<ProbalityLaerningPanel>();
  ASSERT_EQ(help->allCellsNow.size(), 15u);
  Engine::Text* headNext = panelGo->Find("Window/HeadNext")->GetComponent<Engine::Text>();
  EXPECT_EQ(headNext->text, s.hub().td->generatorLvl_Txt[TranslateData::english] + "2");
  // Level 0 with one drawing: the lowest level takes what is left of 100.
  float sum = 0.0f;
  // The next level's chances must also fill 100; the tolerance covers the error of adding floats.
  for (size_t i = 0; i < 15; ++i) sum += help->chanceLvlPlusOne[i];
  EXPECT_NEAR(sum, 100.0f, 0.05f);
  EXPECT_NE(help->allCellsNow[0]->probabilityVal_Txt->text, "-");

  // The panel is hidden so that the second press opens it anew and fills it for the changed level.
  panelGo->SetActive(false);
  // The last index is one below the number of generator levels; there is no next level to show, so
  // its heading stays empty.
  s.cp.generatorLvl = DataBaseCardGenerator::maxGeneratorLvl - 1;
  opener->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_EQ(help->allCellsLvlPlus[3]->probabilityVal_Txt->text, "MAX LVL");
  EXPECT_EQ(headNext->text, "");
}

// A cloud copy saved during a generation goes on with it after the load and makes its card;
// a copy without one ends the running generation.
TEST(GeneratorScreen, ACloudCopysRunningGenerationGoesOnAfterTheLoad) {
  Screen s;
  SaveMain copy = DataCentreTest::DataCentreRecord();
  // Five seconds are left in the copy. After the load the test only asks for more than zero, not
  // for the exact figure.
  copy.time_generation = 5;
  DataCentreTest::Store(copy);
  Loader::loader->LoadGame();
  EXPECT_GT(GenerationPogressPanel::time_generation, 0);
  EXPECT_TRUE(s.panel.GenerationRunning());
  // The limit of eight ticks is more than the five seconds need and keeps a generation that never
  // ends from hanging the test.
  for (int i = 0; i < 8 && s.panel.GenerationRunning(); ++i) s.Ticks(1);
  EXPECT_FALSE(s.panel.GenerationRunning());
  EXPECT_GE(s.cp.newCard->cardLvl, 0);

  // Again while one runs, from a copy that has none.
  s.Afford();
  s.panel.GeneratorStart();
  ASSERT_TRUE(s.panel.GenerationRunning());
  // The same copy is stored again without a generation. Its zero must replace the time of the one
  // now running, which is static and would otherwise carry on after the load.
  copy.time_generation = 0;
  DataCentreTest::Store(copy);
  Loader::loader->LoadGame();
  EXPECT_EQ(GenerationPogressPanel::time_generation, 0);
  EXPECT_FALSE(s.panel.GenerationRunning());
}
