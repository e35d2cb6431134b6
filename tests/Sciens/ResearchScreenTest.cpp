// The research tree screen of the science lab in the game's main scene: its cells and texts, taps
// on cells and counters, the card and its buy button, and the widgets that lay the tree out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/LocationsScene.h"
#include "Math-Text-UI/TXTForm.h"
#include "Medals/DataMedals.h"
#include "Reactor/maExzoPanel.h"
#include "Sciens/Collider/ColliderInfoBlock.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Litlle/infoResearchCard.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/ConnectionLine.h"
#include "Sciens/Researh/CounterLockationResearch.h"
#include "Sciens/Researh/MedalOffOPen.h"
#include "Sciens/Researh/Paralax.h"
#include "Sciens/Researh/ResearchPanel.h"
#include "Sciens/Researh/SlotReserch.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;

// The main scene in a phone-sized window, with the lab visited and on screen.
class ResearchScreen : public ::testing::Test {
 protected:
  ResearchScreen() {
    // Set before the scene is built, so the canvas is laid out for this window from the start.
    Engine::Screen::SetResolution(540, 960);
    s = std::make_unique<LocationsScene>(
        [](LocationsScene&) { Engine::PlayerPrefs::SetFlag("SciensFirstOpen"); });
    // Works on the scene owned by s, so it is created after it and has to go before it.
    events = std::make_unique<Engine::EventSystem>(*s->scene);
    lab = s->hub->openCloseSciens;
    tree = s->hub->researchPanel;
    s->tr->OpenScientists();
    // Runs a frame after the lab opens, so the tests begin with it on screen.
    s->Step(0.1);
  }
  // The event system goes first because it refers to the scene. The resolution is global and is
  // put back last, so later tests in the same process do not inherit the small window.
  ~ResearchScreen() override {
    events.reset();
    s.reset();
    Engine::Screen::SetResolution(1080, 1920);
  }

  // Takes the centre in canvas units and converts it to screen units, which is what the event
  // system's pointer calls take.
  static Vector2 At(const GameObject* o) {
    return Engine::RectUtility::CanvasToScreen(*o, Engine::RectUtility::WorldRectInCanvas(*o).center());
  }
  // A tap in the middle of the object; returns what took it.
  GameObject* Tap(const GameObject* o) {
    // Computed once, so press and release fall on the same point and count as a tap, even if the
    // press moves something.
    const Vector2 p = At(o);
    events->PointerDown(p);
    GameObject* hit = events->PointerUp(p);
    s->Step(0.1);
    return hit;
  }
  // Brings a cell into the view's middle, as a drag of the field would.
  void Reveal(const SlotReserch* cell) {
    // Shifts the scrolled content by the gap between the view's centre and the cell's. With the
    // view at x 270 and the cell at 400 the content moves by -130.
    Engine::ScrollRect* scroll = s->hub->researchPanel->gameObject()->Find("Viewport")->GetComponent<Engine::ScrollRect>();
    GameObject* field = scroll->content;
    const Vector2 view = Engine::RectUtility::WorldRectInCanvas(*scroll->gameObject()).center();
    const Vector2 at = Engine::RectUtility::WorldRectInCanvas(*cell->gameObject()).center();
    field->rect.anchoredPosition += view - at;
    s->Step(0.1);
  }
  // The assertion inside leaves only this helper when it fails, not the test that called it; the
  // test then continues with the tree closed.
  void OpenTree() {
    Tap(s->scene->Find("ScienceLab/ResearchButton"));
    ASSERT_TRUE(lab->researchBlock->activeInHierarchy());
  }
  // Sets an exact amount, then adds zero through the game's own call, so texts, markers and the
  // buy button react as to a real change while the amount stays as given.
  void Knowledge(float k) {
    s->mn->knowledge = k;
    s->hub->Know_Inc(0.0f);
  }
  infoResearchCard* Card() const { return lab->researchInfoPanel->GetComponent<infoResearchCard>(); }
  static std::string Level(const SlotReserch* c) { return c->lvlInfoText->text; }
  // Looks at the object's own switch and not at its parents, so it can be asked about cells of a
  // closed tree. A null object counts as not shown.
  static bool Shown(const GameObject* o) { return o && o->activeSelf(); }

  // Declared before the event system, so by member order too it would be destroyed after it.
  std::unique_ptr<LocationsScene> s;
  std::unique_ptr<Engine::EventSystem> events;
  OpenCloseSciensPanels* lab = nullptr;
  ResearchPanel* tree = nullptr;
};

TEST_F(ResearchScreen, AFreshGameShowsTheFirstTiersOpenAndTheLockedLocationsWithTheirCounters) {
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->gameObject(), lab->researchBlock);
  // Written straight to the field before the tree opens, so the text checked below has to be
  // filled by the opening itself.
  s->mn->knowledge = 1234;
  OpenTree();
  EXPECT_TRUE(tree->startCalc);
  std::string known;
  // The expected text is made with the game's formatter, so the test does not fix the number
  // format.
  TXTForm::FormStr(known, 1234.0);
  EXPECT_EQ(s->hub->infoTxt->knowledgeInReasearchTxt->text, known);

  // The six rows of no location: the first cell open at 0 over its limit, the rest closed.
  struct RowCase {
    // The tier count and first text describe how a branch is cut into cells: 8 tiers of 25 levels
    // end at 200, as the restart test shows.
    const BlockResearch& row;
    size_t tiers;
    const char* first;
  };
  const RowCase rows[] = {{tree->antimterSpeedBlock, 8, "0/25"},  {tree->antimterOfflineBlock, 7, "0/25"},
                          {tree->moreKnowledgeBlock, 7, "0/15"},  {tree->offlineKnowledgeBlock, 7, "0/25"},
                          {tree->studySpeedBlock, 5, "0/14"},     {tree->neitrinoBlock, 8, "0/25"}};
  for (const RowCase& r : rows) {
    // Stops the test here if the count is wrong, since the loop below indexes up to it.
    ASSERT_EQ(r.row.slotReserches.size(), r.tiers);
    const SlotReserch* first = r.row.slotReserches[0];
    SCOPED_TRACE(first->gameObject()->name);
    EXPECT_TRUE(first->workingBlock);
    EXPECT_TRUE(Shown(first->thisObj));
    EXPECT_EQ(Level(first), r.first);
    // A tier stays hidden until the one before it is complete, so with all levels at 0 only the
    // first is visible.
    for (size_t i = 1; i < r.tiers; ++i) EXPECT_FALSE(Shown(r.row.slotReserches[i]->thisObj)) << i;
  }
  for (const SlotReserch* m : {tree->firstMedal, tree->secondMedal, tree->thirdMedal, tree->fourthMedal}) {
    EXPECT_TRUE(Shown(m->thisObj));
    // Medals differ from locked locations: their cells are visible but blocked, and can be tapped
    // to learn how to get the medal.
    EXPECT_TRUE(m->IsBlocked());
    EXPECT_EQ(Level(m), "0/7");
  }
  EXPECT_EQ(Level(tree->autoMerge), "0/100");
  EXPECT_EQ(Level(tree->slotUp), "0/9");
  EXPECT_TRUE(tree->autoMerge->workingBlock && tree->slotUp->workingBlock);

  // The three locked locations: no cells, a counter each; the module generator always open.
  for (const BlockResearch* row : {&tree->reactorBlock, &tree->collider_Antim_Block, &tree->compLineProfit_Block})
    for (const SlotReserch* c : row->slotReserches) EXPECT_FALSE(Shown(c->thisObj));
  // The carriage and the reactor limit are single cells outside the rows above, but depend on
  // their locations in the same way.
  EXPECT_FALSE(Shown(tree->carriage->thisObj));
  EXPECT_FALSE(Shown(tree->reactor_Max_Ecxo_Block->thisObj));
  EXPECT_TRUE(Shown(tree->dataCentrC->gameObject()));
  EXPECT_TRUE(Shown(tree->reactorC->gameObject()));
  EXPECT_TRUE(Shown(tree->colliderC->gameObject()));
  EXPECT_FALSE(Shown(tree->cardGenerator->gameObject()));
  EXPECT_TRUE(tree->cardGenerator_Block.slotReserches[0]->workingBlock);
  EXPECT_EQ(Level(tree->more_fragments), "0/99");
  EXPECT_EQ(Level(tree->more_Drawing), "0/99");

  // Each line points along its row, away from the element before it.
  for (const SlotReserch* c : tree->antimterSpeedBlock.slotReserches)
    EXPECT_FLOAT_EQ(c->connectionLine->transform.localRotationZ, -90.0f) << c->gameObject()->name;

  // Every sprite of a cell has its branch's picture, one per branch.
  ASSERT_EQ(s->research->researchSprite.size(), static_cast<size_t>(DataBaseResearh::branchCount));
  EXPECT_EQ(tree->carriage->thisObj->Find("Picture")->GetComponent<Engine::Image>()->sprite,
            s->research->researchSprite[9]);
}

TEST_F(ResearchScreen, ATapOnACellShowsItsCardAndBuyingTheLastLevelOfATierOpensTheNext) {
  // Set before the tree opens, because showing it builds the cells from the levels.
  s->research->antimaterMining_lvl = 24;
  OpenTree();
  SlotReserch* first = tree->antimterSpeedBlock.slotReserches[0];
  SlotReserch* second = tree->antimterSpeedBlock.slotReserches[1];
  EXPECT_EQ(Level(first), "24/25");
  // Costs are indexed by the level already reached, so entry 24 is the price of level 25.
  const float price = s->research->antimaterMinnig_Cost_Arr[24];
  Knowledge(price - 1.0f);
  EXPECT_FALSE(first->canReaserch->activeSelf());

  Tap(first->thisObj);
  ASSERT_EQ(SlotReserch::slotReserch, first);
  EXPECT_TRUE(first->choosenBlock->activeSelf());
  ASSERT_TRUE(lab->researchInfoPanel->activeInHierarchy());
  infoResearchCard* card = Card();
  EXPECT_EQ(card->researchNameTxt->text, "Increase antimatter production");
  EXPECT_EQ(card->bonusImg->sprite, "research_branch_00");
  EXPECT_EQ(card->blockResearchTxt->text, "1 (24 / 25)");
  // The button follows the knowledge at once: one unit short, then exactly the price.
  EXPECT_FALSE(card->byBttn->interactable);
  // Goes through the knowledge update while the card is open, so both the button and the cell's
  // marker change without reopening anything.
  Knowledge(price);
  EXPECT_TRUE(card->byBttn->interactable);
  EXPECT_TRUE(first->canReaserch->activeSelf());
  // The card covers neither the cell nor less than the view's half it lies in.
  const Engine::Rect cell = Engine::RectUtility::WorldRectInCanvas(*first->gameObject());
  const Engine::Rect cardRect = Engine::RectUtility::WorldRectInCanvas(*card->gameObject()->Find("Window"));
  // The two must be apart vertically, with the card either wholly above or wholly below the cell.
  // Touching edges are allowed.
  EXPECT_TRUE(cell.yMax() <= cardRect.y || cell.y >= cardRect.yMax());
  const Engine::Rect treeRect = Engine::RectUtility::WorldRectInCanvas(*lab->researchBlock->Find("Window"));
  // Both rectangles have sides parallel to the axes, so two opposite corners inside mean the whole
  // card is inside.
  EXPECT_TRUE(treeRect.Contains({cardRect.x, cardRect.y}) && treeRect.Contains({cardRect.xMax(), cardRect.yMax()}));

  // Buys through a real tap on the button, which also checks that nothing lies over it and that
  // the scene has it wired to the purchase.
  Tap(card->byBttn->gameObject());
  EXPECT_EQ(s->research->antimaterMining_lvl, 25);
  EXPECT_EQ(s->mn->knowledge, 0.0f);
  EXPECT_EQ(s->hub->infoTxt->knowledgeInReasearchTxt->text, "0");
  EXPECT_TRUE(first->IsComplete());
  EXPECT_EQ(Level(first), "25/25");
  EXPECT_TRUE(Shown(second->thisObj));
  EXPECT_TRUE(second->workingBlock);
  // Texts count levels of the whole branch, not of the tier: the second tier begins at 25 of 50,
  // not at 0 of 25.
  EXPECT_EQ(Level(second), "25/50");
  EXPECT_EQ(card->costTxt->text, "MAX");
  EXPECT_EQ(card->blockResearchTxt->text, "1 (25/25)");
  EXPECT_FALSE(card->byBttn->interactable);
  // The purchase's flash at the button, gone once seen.
  EXPECT_NE(card->byBttn->gameObject()->Find("PurchaseEffect"), nullptr);
  // Five steps of 0.2 make one second in total, by which time the effect must have removed itself.
  for (int i = 0; i < 5; ++i) s->Step(0.2);
  EXPECT_EQ(card->byBttn->gameObject()->Find("PurchaseEffect"), nullptr);
}

TEST_F(ResearchScreen, TappingASecondCellMovesTheSelectionAndRefillsTheCard) {
  OpenTree();
  SlotReserch* speed = tree->antimterSpeedBlock.slotReserches[0];
  SlotReserch* offline = tree->antimterOfflineBlock.slotReserches[0];
  Tap(speed->thisObj);
  ASSERT_EQ(SlotReserch::slotReserch, speed);
  // Tapped while the first cell's card is still open, so that card must not cover this cell.
  Tap(offline->thisObj);
  EXPECT_EQ(SlotReserch::slotReserch, offline);
  // One static pointer holds the selection, so taking a new cell has to switch off the old one's
  // highlight.
  EXPECT_FALSE(speed->choosenBlock->activeSelf());
  EXPECT_TRUE(offline->choosenBlock->activeSelf());
  EXPECT_TRUE(lab->researchInfoPanel->activeInHierarchy());
  EXPECT_EQ(Card()->researchNameTxt->text, "Offline antimatter mining");
  EXPECT_EQ(Card()->bonusImg->sprite, "research_branch_01");

  // The card's close control clears the selection; the tree's close control hides both.
  Tap(Card()->gameObject()->Find("Window/Close"));
  EXPECT_FALSE(lab->researchInfoPanel->activeSelf());
  // Closing the card must clear the shared pointer too, or the cell would remain selected with no
  // card on screen.
  EXPECT_EQ(SlotReserch::slotReserch, nullptr);
  EXPECT_FALSE(offline->choosenBlock->activeSelf());
  Tap(lab->researchBlock->Find("Window/Close"));
  EXPECT_FALSE(lab->researchBlock->activeSelf());
  EXPECT_FALSE(lab->fakePanel->activeSelf());
}

TEST_F(ResearchScreen, MedalCellsOpenAsMedalsArriveAndALockedOneTellsItsCycle) {
  DataMedals& medals = *s->hub->dataMedals;
  // Medals open in order by count, so 2 opens the first and second cells. It is set before the
  // tree is shown, which reads it then.
  medals.allOpenMedals = 2;
  OpenTree();
  EXPECT_TRUE(tree->firstMedal->workingBlock);
  EXPECT_TRUE(tree->secondMedal->workingBlock);
  EXPECT_TRUE(tree->thirdMedal->IsBlocked());
  EXPECT_TRUE(tree->fourthMedal->IsBlocked());

  // The cell may lie outside the visible part of the field, where a tap would not reach it.
  Reveal(tree->thirdMedal);
  Tap(tree->thirdMedal->thisObj);
  // A blocked cell opens the medal panel instead of the research card and must not become the
  // selection.
  EXPECT_EQ(SlotReserch::slotReserch, nullptr);
  ASSERT_TRUE(lab->medalInfo->activeInHierarchy());
  EXPECT_FALSE(lab->researchInfoPanel->activeSelf());
  MedalOffOPen* info = lab->medalInfo->GetComponent<MedalOffOPen>();
  // Medals are numbered from 0 here, so the third is 2, which also picks its sprite. The 4 in the
  // texts is the cycle that grants it, not its number.
  EXPECT_EQ(MedalOffOPen::medalNum, 2);
  EXPECT_EQ(info->textNum->text, "4");
  EXPECT_EQ(info->text->text, "Access to the medal will be given to you after reaching cycle 4.");
  EXPECT_EQ(info->image->sprite, DataBase::instanse->atomsColorSprt[2]);
  Tap(lab->medalInfo->Find("Window/Close"));
  EXPECT_FALSE(lab->medalInfo->activeSelf());
  // The tree keeps its own backdrop when the shared one goes with the medal panel.
  EXPECT_TRUE(lab->researchBlock->activeInHierarchy());

  // The third medal arrives while the tree is shown: its cell opens at once and sells.
  medals.allOpenMedals = 3;
  // The count is raised before the event, because the event passes no number and the tree has to
  // read it from the medals.
  EventMaster::getMedal_Event.Raise();
  EXPECT_TRUE(tree->thirdMedal->workingBlock);
  EXPECT_FALSE(tree->thirdMedal->IsBlocked());
  // No second Reveal is needed: the field is still where the first one left it.
  Tap(tree->thirdMedal->thisObj);
  EXPECT_EQ(SlotReserch::slotReserch, tree->thirdMedal);
  EXPECT_TRUE(lab->researchInfoPanel->activeInHierarchy());
  EXPECT_EQ(Card()->blockResearchTxt->text, "1 (0 / 7)");
}

TEST_F(ResearchScreen, ALocationOpenedWhileTheTreeIsShownBuildsItsRowsAtOnce) {
  OpenTree();
  EXPECT_FALSE(Shown(tree->reactorBlock.slotReserches[0]->thisObj));
  // The flag comes before the event; raised first, the event would find the location still locked.
  s->research->reactorResearchOpen = true;
  EventMaster::openNewLocation_Event.Raise();
  EXPECT_TRUE(tree->reactorBlock.slotReserches[0]->workingBlock);
  EXPECT_EQ(Level(tree->reactorBlock.slotReserches[0]), "0/25");
  EXPECT_TRUE(tree->reactor_Max_Ecxo_Block->workingBlock);
  EXPECT_EQ(Level(tree->reactor_Max_Ecxo_Block), "0/11");
  EXPECT_FALSE(Shown(tree->reactorC->gameObject()));

  // Hidden, the tree does not follow; its next showing brings it up to date.
  lab->CloseResearchBlockPanel();
  s->research->colliderResearchOpen = true;
  s->research->carriage_lvl = 4;
  EventMaster::openNewLocation_Event.Raise();
  // The event was raised while the tree was closed, so the cell keeps its old state until the next
  // showing.
  EXPECT_FALSE(Shown(tree->carriage->thisObj));
  lab->OpenResearchBlockPanel();
  EXPECT_TRUE(tree->carriage->IsComplete());
  // A stored level of 4 is already full and reads 5/5: the carriage's text is one higher than the
  // stored level.
  EXPECT_EQ(Level(tree->carriage), "5/5");
  EXPECT_TRUE(tree->collider_Antim_Block.slotReserches[0]->workingBlock);
  EXPECT_FALSE(Shown(tree->colliderC->gameObject()));
}

TEST_F(ResearchScreen, ARestartRebuildsTheTreeFromTheLevelsAtItsNextShowing) {
  // The end of the last tier, 8 times 25, so every cell of the row is complete.
  s->research->neitrino_lvl = 200;
  OpenTree();
  for (const SlotReserch* c : tree->neitrinoBlock.slotReserches) EXPECT_TRUE(c->IsComplete());
  EXPECT_EQ(Level(tree->neitrinoBlock.slotReserches[7]), "200/200");
  // A finished tier shows its own end, not the branch's level: the third stops at 75 although the
  // level is 200.
  EXPECT_EQ(Level(tree->neitrinoBlock.slotReserches[2]), "75/75");
  lab->CloseResearchBlockPanel();
  // The game's full reset sets every level back and has the tree built again.
  Loader::loader->RestartGame();
  // A cleared flag means the tree is built anew at its next showing; the first showing sets it
  // again.
  EXPECT_FALSE(tree->startCalc);
  EXPECT_EQ(s->research->neitrino_lvl, 0);
  // Set again as in the fixture, so the lab opens as already visited whatever the reset did to the
  // flag.
  Engine::PlayerPrefs::SetFlag("SciensFirstOpen");
  s->tr->OpenScientists();
  lab->OpenResearchBlockPanel();
  ASSERT_TRUE(lab->researchBlock->activeInHierarchy());
  EXPECT_TRUE(tree->neitrinoBlock.slotReserches[0]->workingBlock);
  EXPECT_FALSE(Shown(tree->neitrinoBlock.slotReserches[1]->thisObj));
  EXPECT_EQ(Level(tree->neitrinoBlock.slotReserches[0]), "0/25");
}

TEST_F(ResearchScreen, ALockedLocationsCounterShowsTheEnergyAndOffersTheLocation) {
  OpenTree();
  struct Case {
    double energy;
    const char* text;
    float fill;
    bool ready;
  };
  // The data centre costs 5e7.
  const Case cases[] = {{2.5e7, nullptr, 0.5f, false}, {5e7, nullptr, 1.0f, true}, {2e8, nullptr, 1.0f, true}};
  CounterLockationResearch* c = tree->dataCentrC;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.energy);
    s->Energy(k.energy);
    Knowledge(0.0f);
    std::string expected;
    // The price is the first argument and the energy held the second; swapped, the expected text
    // would differ from the counter's.
    TXTForm::FormStringTwoValue(expected, LargeNum(5e7), LargeNum(k.energy));
    EXPECT_EQ(c->counterValTxt->text, expected);
    EXPECT_FLOAT_EQ(c->fillingImg->fillAmount(), k.fill);
    EXPECT_EQ(c->readyAnimGo->activeSelf(), k.ready);
  }
  // The argument tells whether the location is open, not whether to show the counter: true hides
  // it.
  c->OpenCloseGo(true);
  EXPECT_FALSE(c->gameObject()->activeSelf());
  c->OpenCloseGo(false);
  EXPECT_TRUE(c->gameObject()->activeSelf());

  // The reactor's counter, tapped, offers the reactor where the screen has the panel for it.
  Reveal(tree->reactorBlock.slotReserches[0]);
  Engine::Button* offer = tree->reactorC->gameObject()->GetComponent<Engine::Button>();
  ASSERT_NE(offer, nullptr);
  // The button works only where there is a panel to open, so the tap below is tried only in that
  // case.
  EXPECT_EQ(offer->interactable, lab->colliderFirstInfo != nullptr);
  if (lab->colliderFirstInfo) {
    Tap(tree->reactorC->gameObject());
    EXPECT_EQ(ColliderInfoBlock::locationNumber, 2);
    EXPECT_TRUE(lab->colliderFirstInfo->activeSelf());
  }
}

TEST_F(ResearchScreen, DraggingTheFieldPansItAndTheLayersFollowSlower) {
  OpenTree();
  GameObject* view = lab->researchBlock->Find("Viewport");
  Engine::ScrollRect* scroll = view->GetComponent<Engine::ScrollRect>();
  GameObject* field = scroll->content;
  std::vector<Paralax*> layers = lab->researchBlock->GetComponentsInChildren<Paralax>();
  // The first layer is used by index below, so the test stops here if there are none.
  ASSERT_EQ(layers.size(), 2u);
  const Vector2 before = field->rect.anchoredPosition;
  const Vector2 layerBefore = layers[0]->gameObject()->rect.anchoredPosition;
  // The fourth tier is hidden in a new game, so the drag starts on the field and not on a visible
  // cell.
  const Vector2 a = At(tree->antimterSpeedBlock.slotReserches[3]->gameObject());
  const Vector2 b{a.x - 120.0f, a.y + 200.0f};
  events->PointerDown(a);
  // Six equal moves of 20 units left and about 33 up, like a finger sliding, instead of one jump
  // to the end.
  for (int k = 1; k <= 6; ++k) events->PointerMove(a + (b - a) * (static_cast<float>(k) / 6.0f));
  events->PointerUp(b);
  s->Step(0.1);
  s->Step(0.1);
  const Vector2 moved = field->rect.anchoredPosition - before;
  // Only the direction and a minimum distance are checked, since the field moves in canvas units
  // while the pointer moves in screen units.
  EXPECT_LT(moved.x, -50.0f);
  EXPECT_GT(moved.y, 100.0f);
  // No cell was taken by the drag.
  EXPECT_EQ(SlotReserch::slotReserch, nullptr);
  const Vector2 layerMoved = layers[0]->gameObject()->rect.anchoredPosition - layerBefore;
  // Compares movements instead of positions, so a fixed offset of the layer cancels out: (f * x1 +
  // c) - (f * x0 + c) is f * (x1 - x0).
  EXPECT_NEAR(layerMoved.x, moved.x * layers[0]->paralxEff, 0.5f);
  EXPECT_NEAR(layerMoved.y, moved.y * layers[0]->paralxEff, 0.5f);
}

TEST_F(ResearchScreen, TheReactorsResearchPromptShowsTheLabWithTheTree) {
  // The fixture has already opened the lab, so it is left first; otherwise the checks at the end
  // would hold without the prompt doing anything.
  s->tr->GoToMainScene();
  s->Step(0.1);
  ASSERT_FALSE(DataBaseSciens::sciensOpen);
  maExzoPanel* prompt = s->ocp->maxExzoReached->GetComponent<maExzoPanel>();
  ASSERT_NE(prompt, nullptr);
  s->ocp->OpenMaxExzoInfoPanel();
  prompt->GoToResearch();
  s->Step(0.1);
  EXPECT_TRUE(DataBaseSciens::sciensOpen);
  EXPECT_TRUE(s->tr->CanvasScientists->gameObject()->activeSelf());
  // A single call from the prompt has to open both the lab and the tree inside it.
  EXPECT_TRUE(lab->researchBlock->activeInHierarchy());
  EXPECT_TRUE(tree->startCalc);
}

// ---- the widgets' arithmetic, in 32-bit floats --------------------------------------------------

TEST(ResearchWidgets, ElementsSnapToTheNearestGridPointHalfwayToEven) {
  struct Case {
    Vector2 at;
    Vector2 snapped;
  };
  // In the first row 300 / 136.666 is about 2.2 and goes to column 2, while -120 / 79.5 is about
  // -1.51 and goes to row -2, which is -159. Exact halves go to the even neighbour, so 2.5 falls
  // to 2 and 3.5 rises to 4.
  const Case cases[] = {
      {{300.0f, -120.0f}, {2.0f * 136.666f, -159.0f}},
      {{0.0f, 198.75f}, {0.0f, 159.0f}},          // 2.5 rows: to row 2
      {{0.0f, 3.5f * 79.5f}, {0.0f, 4.0f * 79.5f}},  // 3.5 rows: to row 4
      {{-68.333f, 0.0f}, {-0.0f, 0.0f}},          // -0.5 columns: to column 0
      {{136.666f, 79.5f}, {136.666f, 79.5f}},
  };
  for (const Case& c : cases) {
    const Vector2 got = ConnectionLine::Snap(c.at, 136.666f, 79.5f);
    // This comparison treats -0 and 0 as equal, so the sign of a zero result does not matter.
    EXPECT_FLOAT_EQ(got.x, c.snapped.x) << c.at.x;
    EXPECT_FLOAT_EQ(got.y, c.snapped.y) << c.at.y;
  }
  // The line's up axis points away from the cell it comes from.
  EXPECT_FLOAT_EQ(ConnectionLine::UpRotation({0.0f, 1.0f}), 0.0f);
  EXPECT_FLOAT_EQ(ConnectionLine::UpRotation({1.0f, 0.0f}), -90.0f);
  // The vector has length 2 and still gives a plain quarter turn: only the direction counts. Left
  // is positive and right negative.
  EXPECT_FLOAT_EQ(ConnectionLine::UpRotation({-2.0f, 0.0f}), 90.0f);
}

TEST(ResearchWidgets, ALayerFollowsItsReferenceByTheFactorOrSlowerByItsInverse) {
  // Follow is a plain calculation from the reference position and the layer's settings, so no
  // scene is needed.
  Paralax p;
  EXPECT_EQ(p.paralxEff, 0.03f);
  Vector2 got = p.Follow({100.0f, -200.0f});
  EXPECT_FLOAT_EQ(got.x, 100.0f * 0.03f);
  EXPECT_FLOAT_EQ(got.y, -200.0f * 0.03f);
  // The corrections are added after scaling and are not scaled themselves: a reference of 1 gives
  // 0.03 + 5 = 5.03 across and 0.03 - 7 = -6.97 up.
  p.personalCorrectX = 5;
  p.personalCorrectY = -7;
  got = p.Follow({1.0f, 1.0f});
  EXPECT_FLOAT_EQ(got.x, 0.03f + 5.0f);
  EXPECT_FLOAT_EQ(got.y, 0.03f - 7.0f);
  // With this flag the reference is divided by the factor instead of multiplied: 1 / 0.03 is about
  // 33.33, and the correction of 5 makes 38.33. The corrections set above still apply.
  p.slower = true;
  got = p.Follow({1.0f, 2.0f});
  EXPECT_FLOAT_EQ(got.x, 1.0f / 0.03f + 5.0f);
  EXPECT_FLOAT_EQ(got.y, 2.0f / 0.03f - 7.0f);
}

}  // namespace
