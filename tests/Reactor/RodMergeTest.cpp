// Choosing rods by taps and by drags: merges, moves and swaps, the research cap and the top
// level, the chosen-slot purchase, and the buy price following the levels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Reactor/CreateRod.h"
#include "Reactor/FakEczo.h"
#include "ReactorTestScene.h"

using ReactorTest::Scene;

namespace {

// The reactor shown, with stand-ins for the rod panel and the cap panel, and a main camera for
// the drags' world units.
struct Field : Scene {
  // These two point at objects the scene owns; the fixture doesn't delete them.
  Engine::GameObject* rodPanel = nullptr;
  Engine::GameObject* capPanel = nullptr;
  Engine::Camera* camera = nullptr;
  std::unique_ptr<Engine::EventSystem> events;

  // The panels are assigned and hidden before Begin, so the start callbacks already find them in
  // place. The event system comes last, once the reactor is shown and the buy button has been set
  // up.
  explicit Field(const SaveMain* record = nullptr) : Scene(record) {
    rodPanel = panels->rodSlotPanel = scene->CreateObject("RodPanel");
    capPanel = panels->maxExzoReached = scene->CreateObject("CapPanel");
    rodPanel->SetActive(false);
    capPanel->SetActive(false);
    Engine::GameObject* cam = scene->CreateObject("Main Camera");
    camera = cam->AddComponent<Engine::Camera>();
    camera->orthographicSize = 9.6f;
    Begin();
    // 37 lets merges reach the top level, so the cap stays out of the way unless a test lowers it.
    research->maxExzoInReactor = 37;
    Show();
    buy->ReactorStart();
    events = std::make_unique<Engine::EventSystem>(*scene);
  }
  // The event system works on the scene, so it goes first, while the scene held by the base still
  // exists.
  ~Field() { events.reset(); }

  // The levels of the first n slots, -1 for an empty one, so a whole field can be compared in one
  // check.
  std::vector<int> Levels(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Rod(i)->number);
    return out;
  }
  Engine::Vector2 ScreenOf(const Engine::GameObject* o) const {
    return Engine::RectUtility::CanvasToScreen(*o, Engine::RectUtility::WorldRectInCanvas(*o).center());
  }
  // A drag from one point to another in a few moves, then the release.
  void Drag(Engine::Vector2 from, Engine::Vector2 to) {
    events->PointerDown(from);
    // The moves land at a quarter, half, three quarters and the end of the way. Without the cast,
    // k / 4 would be an integer division and the first three would stay at the start.
    for (int k = 1; k <= 4; ++k) events->PointerMove(from + (to - from) * (static_cast<float>(k) / 4.0f));
    events->PointerUp(to);
    // One short frame after the release, so work left for the next frame is done before the
    // checks.
    Step(0.02);
  }
  void DragSlots(int from, int to) { Drag(ScreenOf(Slot(from)->gameObject()), ScreenOf(Slot(to)->gameObject())); }
  void TapSlot(int i) {
    const Engine::Vector2 p = ScreenOf(Slot(i)->gameObject());
    events->PointerDown(p);
    events->PointerUp(p);
  }
};

// The cap counts levels from one, as the labels do. Two rods of level 35 give level 36, labelled
// 37, which a cap of 37 allows; two of level 3 would give label 5, which a cap of 4 refuses with
// the panel. At the top level the merge is refused without the panel. The actions field counts
// merges, since moves and swaps add none.
struct PairCase {
  const char* name;
  std::vector<int> levels;
  int cap;
  std::vector<int> after;
  int actions;
  bool capPanel;
};

// Slot 0 is chosen first, slot 1 second; both are open.
const PairCase kPairs[] = {
    {"equal levels merge into the second slot", {0, 0}, 37, {-1, 1}, 1, false},
    {"a rod moves to an empty open slot", {4, -1}, 37, {-1, 4}, 0, false},
    {"different levels swap", {2, 5}, 37, {5, 2}, 0, false},
    {"the level below the top merges with the cap at 37", {35, 35}, 37, {-1, 36}, 1, false},
    {"the top level never merges", {36, 36}, 37, {36, 36}, 0, false},
    {"the research cap keeps both rods", {3, 3}, 4, {3, 3}, 0, true},
};

}  // namespace

TEST(RodMerge, ATapPairMergesMovesOrSwapsAsTheLevelsSay) {
  for (const PairCase& c : kPairs) {
    SCOPED_TRACE(c.name);
    Field s;
    // Set after construction, because the fixture's constructor has already put the cap at 37.
    s.research->maxExzoInReactor = c.cap;
    s.Place(c.levels);
    s.field->CalcTotalRoadFilling();
    const int filling = AllSlotsReactorMerge::totalRoadsFilling;
    const int rods = s.field->fillingNow;

    s.TapSlot(0);
    s.TapSlot(1);

    EXPECT_EQ(s.Levels(2), c.after);
    EXPECT_EQ(s.db->actionCount, c.actions);
    EXPECT_EQ(s.reactorActions, c.actions);
    // A merge turns two rods into one, so the count drops by one for each action; moves and swaps
    // leave it alone.
    EXPECT_EQ(s.field->fillingNow, rods - c.actions);
    EXPECT_EQ(s.Shown(s.capPanel), c.capPanel);
    // The filling always equals the sum over the rods, whatever happened.
    int sum = 0;
    for (int l : s.Levels(24)) sum += l >= 0 ? l + 1 : 0;
    EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, sum);
    // A merge may change the total, so it is compared with the old one only when nothing merged:
    // two rods of level 0 hold 2 before and after, but two of level 35 hold 72 and become a single
    // 37.
    if (c.actions == 0) {
      EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, filling);
    }
    // Both statics must be empty after every outcome, a refusal included, or the next tap would be
    // taken as the second of a pair.
    EXPECT_EQ(MergeRods::slot1, nullptr);
    EXPECT_EQ(MergeRods::slot2, nullptr);
    EXPECT_FALSE(s.Slot(0)->chooseImg->activeSelf());
  }
}

TEST(RodMerge, AMergePlaysItsParticlesAndRaisesTheMultiplier) {
  Field s;
  s.Place({0, 0});
  s.field->CalcTotalRoadFilling();
  ASSERT_EQ(s.mn->rodsBonus, 1.0) << "placing rods alone does not refresh the multiplier";
  MergeRods* merge = s.reactor.merge;
  ASSERT_NE(merge->mergePS, nullptr);

  s.TapSlot(0);
  EXPECT_TRUE(s.Slot(0)->chooseImg->activeSelf());
  s.TapSlot(1);

  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 2);
  // One rod of level 1 is left, and its profit is 3.
  EXPECT_EQ(s.mn->rodsBonus, 3.0);
  EXPECT_EQ(s.info->rodBonusTxt->text.empty(), false);
  EXPECT_EQ(merge->mergePS->bursts().totalPushed(), 1u);
  // The particles have to move to the slot that received the merged rod, not the one chosen first,
  // so the two centres are compared in canvas units.
  const Engine::Rect target = Engine::RectUtility::WorldRectInCanvas(*s.Slot(1)->gameObject());
  const Engine::Rect ps = Engine::RectUtility::WorldRectInCanvas(*merge->mergePS->gameObject());
  EXPECT_NEAR(ps.center().x, target.center().x, 0.01f);
  EXPECT_NEAR(ps.center().y, target.center().y, 0.01f);
}

// A second tap on the chosen slot sets slot1 and slot2 to the same slot, which asks for the rod's
// panel rather than for a merge.
TEST(RodMerge, TappingTheSameRodTwiceOpensItsPanelAndKeepsTheSelection) {
  Field s;
  s.Place({3});
  s.TapSlot(0);
  s.TapSlot(0);
  EXPECT_TRUE(s.Shown(s.rodPanel));
  EXPECT_EQ(MergeRods::slot1, s.Slot(0));
  EXPECT_EQ(MergeRods::slot2, s.Slot(0));
  // Further taps wait for the panel; closing it ends the selection.
  s.TapSlot(1);
  // Had the tap counted, the rod would have moved to the empty slot 1 and left -1 and 3.
  EXPECT_EQ(s.Levels(2), (std::vector<int>{3, -1}));
  s.panels->CloseRodInfoPanal();
  EXPECT_EQ(MergeRods::slot1, nullptr);

  // Two chosen slots lose both highlights when the choice is cleared.
  MergeRods::slot1 = s.Slot(0);
  MergeRods::slot2 = s.Slot(1);
  s.Slot(0)->chooseImg->SetActive(true);
  s.Slot(1)->chooseImg->SetActive(true);
  MergeRods::ResetAllChosing();
  EXPECT_FALSE(s.Slot(0)->chooseImg->activeSelf());
  EXPECT_FALSE(s.Slot(1)->chooseImg->activeSelf());
}

// An empty open slot takes a rod when it is tapped second, but tapped first it opens the rod panel
// and becomes slot1, so a purchase knows its target.
TEST(RodMerge, EmptyAndClosedSlotsOpenTheirPanelsInsteadOfBeingChosen) {
  Field s;
  s.TapSlot(2);
  EXPECT_TRUE(s.Shown(s.rodPanel));
  EXPECT_EQ(MergeRods::slot1, s.Slot(2));
  s.panels->CloseRodInfoPanal();

  s.Place({5});
  s.TapSlot(0);
  s.TapSlot(9);
  EXPECT_TRUE(s.Shown(s.slotPanel));
  EXPECT_EQ(MergeRods::slot1, s.Slot(9)) << "the closed slot becomes the one to open";
  EXPECT_FALSE(s.Slot(0)->chooseImg->activeSelf());
  EXPECT_EQ(s.Rod(0)->number, 5);
}

// With no panel to close, nothing would end the selection, so the second tap on the same rod has
// to clear it. The pair tapped afterwards shows that choosing works again: 3 and 3 merge into 4.
TEST(RodMerge, WithoutARodPanelTheSelectionIsNotLeftHanging) {
  Field s;
  s.panels->rodSlotPanel = nullptr;
  s.Place({3, 3});
  s.TapSlot(0);
  s.TapSlot(0);
  EXPECT_EQ(MergeRods::slot1, nullptr);
  s.TapSlot(0);
  s.TapSlot(1);
  EXPECT_EQ(s.Rod(1)->number, 4);
}

TEST(RodDrag, ReleasingOverASlotMergesMovesSwapsOrDoesNothing) {
  struct Case {
    const char* name;
    std::vector<int> levels;  // slots 0 to 4 are opened when a level is given for them
    int to;
    std::vector<int> after;
    int actions;
  };
  const Case cases[] = {
      {"onto a rod of the same level: merge", {2, 2}, 1, {-1, 3}, 1},
      {"onto an empty open slot: move", {2, -1}, 1, {-1, 2}, 0},
      {"onto a rod of another level: swap", {2, 7}, 1, {7, 2}, 0},
      {"onto a closed slot: nothing", {2}, 13, {2}, 0},
      {"onto its own slot: nothing", {2}, 0, {2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field s;
    s.Place(c.levels);
    s.field->CalcTotalRoadFilling();
    s.DragSlots(0, c.to);
    // The length of the expected list sets how many slots are read; for the closed slot and the
    // rod's own slot that is slot 0 alone.
    EXPECT_EQ(s.Levels(static_cast<int>(c.after.size())), c.after);
    EXPECT_EQ(s.db->actionCount, c.actions);
    // The drag state must be cleared whatever the outcome, including releases that change nothing.
    EXPECT_FALSE(s.Slot(0)->mergeOn);
    EXPECT_EQ(SlotForMerge::secondGardBed, nullptr);
    EXPECT_FALSE(s.reactor.fake->fakeImg->enabled());
  }
}

TEST(RodDrag, TheCopyFollowsThePointerAndMarksRodsOfTheSameLevel) {
  Field s;
  s.Place({4, 4, 6});
  const Engine::Vector2 from = s.ScreenOf(s.Slot(0)->gameObject());
  const Engine::Vector2 to = s.ScreenOf(s.Slot(2)->gameObject());
  s.events->PointerDown(from);
  // A single move straight to slot 2 and no release yet, so the checks see the drag while it is
  // under way.
  s.events->PointerMove(to);
  EXPECT_TRUE(s.Slot(0)->mergeOn);
  EXPECT_TRUE(s.reactor.fake->fakeImg->enabled());
  EXPECT_EQ(s.reactor.fake->fakeImg->sprite, "rod_lvl_04");
  // The dragged rod's own slot isn't marked; slot 1 also holds level 4 and is, while slot 2 holds
  // level 6 and isn't.
  EXPECT_FALSE(s.Slot(0)->chooseImg->activeSelf());
  EXPECT_TRUE(s.Slot(1)->chooseImg->activeSelf());
  EXPECT_FALSE(s.Slot(2)->chooseImg->activeSelf());
  const Engine::Vector2 copy = s.ScreenOf(s.reactor.fake->fakeDragOdj);
  EXPECT_NEAR(copy.x, to.x, 0.5f);
  EXPECT_NEAR(copy.y, to.y, 0.5f);
  s.events->PointerUp(to);
  // The release over level 6 swaps the two rods, and the marks go with the drag.
  EXPECT_EQ(s.Levels(3), (std::vector<int>{6, 4, 4}));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(s.Slot(i)->chooseImg->activeSelf());
}

TEST(RodDrag, AReleaseFarFromEveryRodOrADragFromAnEmptySlotDoesNothing) {
  Field s;
  s.Place({1, 1});
  // Between two slots: farther than the reach from either rod.
  const Engine::Vector2 a = s.ScreenOf(s.Slot(0)->gameObject());
  const Engine::Vector2 b = s.ScreenOf(s.Slot(1)->gameObject());
  s.Drag(a, (a + b) * 0.5f);
  EXPECT_EQ(s.Levels(2), (std::vector<int>{1, 1}));

  // Slot 2 is empty, so no drag begins and the rod in slot 0 is left where it was.
  s.DragSlots(2, 0);
  EXPECT_FALSE(s.Slot(2)->mergeOn);
  EXPECT_FALSE(s.reactor.fake->fakeImg->enabled());
  EXPECT_EQ(s.Levels(3), (std::vector<int>{1, 1, -1}));
}

TEST(RodDrag, LeavingTheReactorMidDragHidesTheCopy) {
  Field s;
  s.Place({1});
  const Engine::Vector2 a = s.ScreenOf(s.Slot(0)->gameObject());
  s.events->PointerDown(a);
  s.events->PointerMove(a + Engine::Vector2{0.0f, 200.0f});
  ASSERT_TRUE(s.Slot(0)->mergeOn);
  // Hiding the reactor has to end the drag by itself, as the release below comes while its objects
  // are inactive.
  s.reactor.root->SetActive(false);
  s.events->PointerUp(a);
  s.reactor.root->SetActive(true);
  EXPECT_FALSE(s.Slot(0)->mergeOn);
  EXPECT_FALSE(s.reactor.fake->fakeImg->enabled());
  // A fresh drag still works, so nothing of the broken-off one is left to block it.
  s.DragSlots(0, 1);
  EXPECT_EQ(s.Levels(2), (std::vector<int>{-1, 1}));
}

TEST(RodPurchase, TheRodPanelBuysIntoTheChosenSlotOnly) {
  Field s;
  s.mn->prestigeScore = 6000;
  s.db->rodProdLvl = 1;  // the panel reads the current level's price: 5000
  s.Place({-1, 3});
  // The total has to match the placed rods before the purchase: level 3 gives 4, and the bought
  // level 1 adds 2.
  s.field->CalcTotalRoadFilling();
  s.buy->ByUraniumRodInSlot(s.Slot(2));
  // Slot 0 is free too and comes earlier, but the rod goes into the slot that was passed in.
  EXPECT_EQ(s.Levels(3), (std::vector<int>{-1, 3, 1}));
  EXPECT_EQ(s.mn->prestigeScore, 1000.0f);
  EXPECT_EQ(s.field->fillingNow, 2);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 4 + 2);
  EXPECT_EQ(s.db->actionCount, 1);
  EXPECT_EQ(s.reactorActions, 1);

  // An occupied, a closed or an unaffordable slot is never charged.
  s.mn->prestigeScore = 1e6f;
  s.buy->ByUraniumRodInSlot(s.Slot(1));
  s.buy->ByUraniumRodInSlot(s.Slot(12));
  EXPECT_EQ(s.mn->prestigeScore, 1e6f);
  EXPECT_EQ(s.Rod(1)->number, 3);
  EXPECT_EQ(s.Rod(12)->number, -1);
  // One neutrino below the price of 5000.
  s.mn->prestigeScore = 4999;
  s.buy->ByUraniumRodInSlot(s.Slot(0));
  EXPECT_EQ(s.Rod(0)->number, -1);
  EXPECT_EQ(s.field->fillingNow, 2);
}

TEST(RodPurchase, TheBuyPriceFollowsEveryLevelChange) {
  struct Case {
    const char* name;
    int prodLvl;
    int reactorLvl;
    float price;
  };
  const Case cases[] = {
      {"production level 3", 3, 0, 15000},
      {"reactor level 1", 0, 1, 25000},
      {"both", 2, 2, 1000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field s;
    // The price of level 0 is already held in costBy, so the changes below must replace it rather
    // than find it unset.
    ASSERT_EQ(s.buy->costBy, 2500.0f);
    s.db->rodProdLvl = c.prodLvl;
    ReactorProgress::ReactorLvl = c.reactorLvl;
    s.progress->ReCalcCostUpUranRods();
    s.mn->prestigeScore = c.price - 1;
    // A merge checks the button: the price of the new levels, too dear now.
    s.buy->CheckButton();
    EXPECT_EQ(s.buy->costBy, c.price);
    EXPECT_FALSE(s.buy->bybttn->interactable);
    // Called directly, past the disabled button, so the purchase has to check the new price
    // itself.
    s.buy->ByUraniumRods();
    EXPECT_EQ(s.Rod(0)->number, -1) << "the old price must not buy a rod of the new level";
    s.mn->prestigeScore = c.price;
    s.buy->ByUraniumRods();
    EXPECT_EQ(s.Rod(0)->number, c.prodLvl);
    EXPECT_EQ(s.mn->prestigeScore, 0.0f);
  }
}

TEST(RodPurchase, AMergeThatRaisesTheProductionLevelRepricesTheButtonAtOnce) {
  Field s;
  // The merge below is the 25th action, which raises the production level and the price from 2500
  // to 5000. 4999 neutrinos pay for the first but not for the second.
  s.db->actionCount = 24;
  s.Place({0, 0});
  s.mn->prestigeScore = 4999;
  s.buy->CheckButton();
  ASSERT_TRUE(s.buy->bybttn->interactable);
  s.TapSlot(0);
  s.TapSlot(1);
  ASSERT_EQ(s.db->rodProdLvl, 1);
  EXPECT_EQ(s.buy->costBy, 5000.0f);
  EXPECT_FALSE(s.buy->bybttn->interactable);
}

TEST(ReactorSave, AFieldSavedInTheMiddleOfPlayComesBackAsLeft) {
  SaveMain record;
  {
    Field s;
    s.mn->prestigeScore = 1e6f;
    s.mn->antimatterScore = 2500;
    // Three purchases fill slots 0 to 2 with level 0. The taps merge 0 into 1, antimatter opens
    // slot 9 and the drag takes the rod of slot 2 there. That makes four actions, three purchases
    // and one merge, and a total of 2 + 1 = 3.
    for (int i = 0; i < 3; ++i) s.buy->ByUraniumRods();
    s.TapSlot(0);
    s.TapSlot(1);
    s.TapSlot(9);
    s.buy->BySlotForAntimater();
    s.DragSlots(2, 9);
    ASSERT_EQ(s.Levels(10), (std::vector<int>{-1, 1, -1, -1, -1, -1, -1, -1, -1, 0}));
    s.save->Save::SaveMn();
    ASSERT_TRUE(SaveMain::FromJson(Engine::PlayerPrefs::GetString("SVM"), record));
  }
  // The first field is gone by now, so what this one shows comes from the record.
  Field s2(&record);
  EXPECT_EQ(s2.Levels(10), (std::vector<int>{-1, 1, -1, -1, -1, -1, -1, -1, -1, 0}));
  EXPECT_TRUE(s2.Slot(9)->worked_ReactorSlot);
  EXPECT_EQ(s2.field->maxUransRod, 5);
  EXPECT_EQ(s2.field->fillingNow, 2);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 3);
  EXPECT_EQ(s2.db->actionCount, 4);
  // Level 1 earns 3 and level 0 earns 2.
  EXPECT_EQ(s2.mn->rodsBonus, 3.0 + 2.0);
  // Play goes on from there: a new rod in the first free slot, then two drag merges.
  s2.mn->prestigeScore = 2500;
  s2.buy->ReactorStart();
  s2.buy->ByUraniumRods();
  ASSERT_EQ(s2.Rod(0)->number, 0);
  // Level 0 onto level 0 makes level 1 in slot 0, which then merges with the level 1 in slot 1.
  // The total goes from 4 to 3, as one rod of level 2 adds 3.
  s2.DragSlots(9, 0);
  s2.DragSlots(0, 1);
  EXPECT_EQ(s2.Levels(10), (std::vector<int>{-1, 2, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 3);
}
