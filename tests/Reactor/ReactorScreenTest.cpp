// The reactor screen of the game's main scene, played by taps and drags in a phone-sized
// window: entering it, buying and merging rods, and opening closed slots from the slot panel.
#include <gtest/gtest.h>

#include <memory>

#include "Ads/Ads.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Main_Singlton/LocationsScene.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/MergeRods.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/UraniumRod.h"

namespace {

class ReactorScreen : public ::testing::Test {
 protected:
  ReactorScreen() {
    Engine::Screen::SetResolution(540, 960);
    s = std::make_unique<LocationsScene>();
    events = std::make_unique<Engine::EventSystem>(*s->scene);
    field = s->hub->allSlotsReactorMerge;
  }
  ~ReactorScreen() override {
    events.reset();
    s.reset();
    Engine::Screen::SetResolution(1080, 1920);
  }
  static Engine::Vector2 At(const Engine::GameObject* o) {
    return Engine::RectUtility::CanvasToScreen(*o, Engine::RectUtility::WorldRectInCanvas(*o).center());
  }
  // A tap in the middle of the object; returns what took it.
  Engine::GameObject* Tap(const Engine::GameObject* o) {
    const Engine::Vector2 p = At(o);
    events->PointerDown(p);
    Engine::GameObject* hit = events->PointerUp(p);
    s->Step(0.2);
    return hit;
  }
  void Drag(const Engine::GameObject* from, const Engine::GameObject* to) {
    const Engine::Vector2 a = At(from);
    const Engine::Vector2 b = At(to);
    events->PointerDown(a);
    for (int k = 1; k <= 5; ++k) events->PointerMove(a + (b - a) * (static_cast<float>(k) / 5.0f));
    events->PointerUp(b);
    s->Step(0.2);
  }
  Engine::GameObject* SlotObj(int i) const { return field->slotForMerges[static_cast<size_t>(i)]->gameObject(); }
  int Level(int i) const { return field->uraniumRods[static_cast<size_t>(i)]->number; }
  bool Open(int i) const { return field->slotForMerges[static_cast<size_t>(i)]->worked_ReactorSlot; }

  void EnterByTheMenu() {
    s->research->reactorResearchOpen = true;
    Engine::GameObject* menuCanvas = s->scene->Find("LocationMenuCanvas");
    Tap(menuCanvas->Find("LocationMenu/LocationMenuButton"));
    Tap(menuCanvas->Find("LocationMenu/Frame/Entries/Reactor"));
    ASSERT_TRUE(DataBaseReactor::reactorOpen);
    Tap(s->ocp->openNewLoactionBonusPanel->Find("Take"));
    s->ocp->CloseLearingReactorPanal();
    ASSERT_FALSE(s->ocp->infoPanelOpen);
  }

  std::unique_ptr<LocationsScene> s;
  std::unique_ptr<Engine::EventSystem> events;
  AllSlotsReactorMerge* field = nullptr;
};

TEST_F(ReactorScreen, TwoBoughtRodsMergeByADragAndAClosedSlotOpensForAntimatter) {
  EnterByTheMenu();
  s->mn->prestigeScore = 5000;
  ByUransRods::instance->ReactorStart();
  Engine::GameObject* buy = s->scene->Find("Reactor/BuyRod");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(Tap(buy), buy);
  EXPECT_EQ(Tap(buy), buy);
  ASSERT_EQ(Level(0), 0);
  ASSERT_EQ(Level(1), 0);

  Drag(SlotObj(0), SlotObj(1));
  EXPECT_EQ(Level(0), -1);
  EXPECT_EQ(Level(1), 1);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 2);

  // A closed slot opens its panel; the antimatter button opens that slot once.
  s->mn->antimatterScore = 2600;
  Tap(SlotObj(8));
  Engine::GameObject* panel = s->ocp->ByReactorSlotPanel;
  ASSERT_TRUE(panel->activeInHierarchy());
  Tap(panel->Find("Antimatter"));
  EXPECT_TRUE(Open(8));
  EXPECT_FALSE(panel->activeSelf());
  // The one-second tick adds a little antimatter meanwhile.
  EXPECT_NEAR(s->mn->antimatterScore, 100.0f, 1.0f);
  EXPECT_EQ(field->maxUransRod, 5);
  // Not again: the next closed slot stays closed for want of antimatter.
  Tap(SlotObj(9));
  Tap(panel->Find("Antimatter"));
  EXPECT_FALSE(Open(9));
  EXPECT_NEAR(s->mn->antimatterScore, 100.0f, 1.0f);
}

TEST_F(ReactorScreen, QuantsOrAFreeRewardOpenASlotAndTooFewQuantsOpenTheShop) {
  EnterByTheMenu();
  Engine::GameObject* panel = s->ocp->ByReactorSlotPanel;
  s->mn->quant = 2;
  Tap(SlotObj(10));
  Tap(panel->Find("Quants"));
  EXPECT_FALSE(Open(10));
  EXPECT_EQ(s->mn->quant, 2);
  EXPECT_TRUE(s->ocp->shopPanel->activeSelf());
  s->ocp->CloseShopPanal();

  s->mn->quant = 3;
  Tap(panel->Find("Quants"));
  EXPECT_TRUE(Open(10));
  EXPECT_EQ(s->mn->quant, 0);
  EXPECT_EQ(s->Events("SQ_Reactor_Open_1_Cells"), 1);

  // The free reward opens one slot, then waits for its cool-down.
  Ads::instance->rewardTime = true;
  Tap(SlotObj(11));
  Tap(panel->Find("Reward"));
  EXPECT_TRUE(Open(11));
  EXPECT_FALSE(Ads::instance->rewardTime);
  Tap(SlotObj(12));
  Tap(panel->Find("Reward"));
  EXPECT_FALSE(Open(12));
  EXPECT_EQ(field->maxUransRod, 6);
}

TEST_F(ReactorScreen, TheNewLevelAndFullReactorPanelsComeUpAndClose) {
  EnterByTheMenu();
  DataBaseReactor* db = s->hub->dataBaseReactor;
  db->actionCount = 24;
  s->mn->prestigeScore = 1e6f;
  ByUransRods::instance->ReactorStart();
  Tap(s->scene->Find("Reactor/BuyRod"));
  ASSERT_EQ(db->rodProdLvl, 1);
  Engine::GameObject* level = s->ocp->progressBarrPanel;
  ASSERT_TRUE(level->activeInHierarchy());
  Tap(level->Find("Confirm"));
  EXPECT_FALSE(level->activeSelf());
  EXPECT_FALSE(s->ocp->infoPanelOpen);
  EXPECT_EQ(ByUransRods::instance->costBy, 5000.0f);
  EXPECT_EQ(s->hub->progressBarRaector->fisrtRods->number, 1);

  // A full field congratulates once; its close button takes the panel away.
  field->OpenAllReactorSlots();
  for (UraniumRod* rod : field->uraniumRods) rod->AppointData(36);
  field->CalcTotalRoadFilling();
  Engine::GameObject* full = s->ocp->reactorIsFilling_Congratulated;
  ASSERT_TRUE(full->activeInHierarchy());
  Tap(full->Find("Close"));
  EXPECT_FALSE(full->activeSelf());
  field->CalcTotalRoadFilling();
  EXPECT_FALSE(full->activeSelf());
}

}  // namespace
