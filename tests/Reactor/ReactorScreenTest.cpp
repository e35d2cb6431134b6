// The reactor screen of the game's main scene, played by taps and drags in a phone-sized
// window: entering it, buying, merging and raising rods, opening closed slots from the slot
// panel, and a full reactor's level-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Ads/Ads.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/Screen.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LocationsScene.h"
#include "Main_Singlton/Save.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/MergeRods.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/ReactorProgress.h"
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

// The whole reactor by taps and drags: two rods bought and merged, a closed slot opened, a rod
// raised, the field filled, a bonus chosen, and the next level back from the save.
TEST_F(ReactorScreen, FromTheEntryByTapsAndDragsToTheNextLevelAndBackFromTheSave) {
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
  // The panel shows the antimatter price of a slot.
  Engine::Text price;
  TXTForm::FormStr(&price, 2500.0);
  EXPECT_EQ(panel->Find("Antimatter/Price")->GetComponent<Engine::Text>()->text, price.text);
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
  Tap(panel->Find("Close"));

  // The merged rod rises by one from its panel: tapped twice, raised for antimatter. The closed
  // slot stays chosen after its panel closes, so the first tap only drops it.
  s->research->maxExzoInReactor = 37;
  s->mn->antimatterScore = 1e9f;
  s->mn->prestigeScore = 1e9f;
  s->mn->quant = 1000;
  Tap(SlotObj(1));
  ASSERT_EQ(MergeRods::slot1, nullptr);
  Tap(SlotObj(1));
  Tap(SlotObj(1));
  Engine::GameObject* rodPanel = s->ocp->rodSlotPanel;
  ASSERT_TRUE(rodPanel->activeInHierarchy());
  Tap(rodPanel->Find("UpBlock/ForAntimatter"));
  EXPECT_EQ(Level(1), 2);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 3);
  Tap(rodPanel->Find("Close"));
  ASSERT_FALSE(s->ocp->infoPanelOpen);

  // Every slot opened for quants, then filled with bought rods and raised ten levels at a time.
  // On the way the production level rises and, with this much to spend, the notice of an
  // unlocked location comes up: both are taken away as a player would.
  Engine::GameObject* newLevel = s->ocp->progressBarrPanel;
  Engine::GameObject* notice = s->ocp->checkAccesSceintistPanel;
  auto takeNewLevel = [&] {
    if (notice->activeSelf()) Tap(notice->Find("Close"));
    if (newLevel->activeSelf()) Tap(newLevel->Find("Take"));
  };
  takeNewLevel();
  Tap(SlotObj(10));
  ASSERT_TRUE(panel->activeInHierarchy());
  takeNewLevel();
  Tap(panel->Find("OpenAll"));
  ASSERT_EQ(field->maxUransRod, 24);
  for (int i = 0; i < 30 && field->fillingNow < field->maxUransRod; ++i) {
    Tap(buy);
    takeNewLevel();
  }
  ASSERT_EQ(field->fillingNow, 24);
  Tap(s->scene->Find("Reactor/UpAllButton"));
  Engine::GameObject* upAll = s->scene->Find("Reactor/UpAllPanel");
  ASSERT_TRUE(upAll->activeInHierarchy());
  Tap(upAll->Find("Rods/Ten"));
  for (int i = 0; i < 5 && AllSlotsReactorMerge::totalRoadsFilling < AllSlotsReactorMerge::maxFilling; ++i) {
    Tap(upAll->Find("Rods/ForAntimatter"));
    if (AllSlotsReactorMerge::totalRoadsFilling < AllSlotsReactorMerge::maxFilling) takeNewLevel();
  }
  ASSERT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 888);

  // The congratulation comes up over the new production level; it leads to the choice, which
  // takes the other panel away, and the neutrino bonus starts the next level.
  Engine::GameObject* full = s->ocp->reactorIsFilling_Congratulated;
  ASSERT_TRUE(full->activeInHierarchy());
  EXPECT_TRUE(newLevel->activeSelf());
  Tap(full->Find("Confirm"));
  Engine::GameObject* choice = s->ocp->reactor_Bonus_For_Filing;
  ASSERT_TRUE(choice->activeInHierarchy());
  EXPECT_FALSE(newLevel->activeSelf());
  Tap(choice->Find("Bonus5"));
  Tap(choice->Find("Approval/Confirm"));
  EXPECT_EQ(ReactorProgress::ReactorLvl, 1);
  EXPECT_EQ(s->hub->reactorProgres->reactorLvl_Txt->text, "R-2");
  ASSERT_TRUE(s->ocp->reactor_Bonus_Animation->activeInHierarchy());
  Tap(s->ocp->reactor_Bonus_Animation->Find("Ok"));
  EXPECT_FALSE(s->ocp->infoPanelOpen);
  EXPECT_EQ(field->fillingNow, 0);
  EXPECT_EQ(field->maxUransRod, 4);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 0);
  EXPECT_EQ(s->hub->dataBaseReactor->rodProdLvl, 0);
  // The first rod of the new level costs its price and is worth its profit.
  const float neutrinos = s->mn->prestigeScore;
  Tap(buy);
  EXPECT_EQ(s->mn->prestigeScore, neutrinos - 25000.0f);
  EXPECT_EQ(field->uraniumRods[0]->profit_Rod, 2000.0);

  // Saved and loaded again: the new level with its bonus, its one rod and its four open slots.
  s->hub->save->SaveMn();
  const std::string record = Engine::PlayerPrefs::GetString("SVM");
  events.reset();
  s.reset();
  s = std::make_unique<LocationsScene>([&record](LocationsScene&) { Engine::PlayerPrefs::SetString("SVM", record); });
  field = s->hub->allSlotsReactorMerge;
  EXPECT_EQ(ReactorProgress::ReactorLvl, 1);
  EXPECT_EQ(ReactorProgress::neitrino_Reactor, 4.0f);
  EXPECT_EQ(s->hub->reactorProgres->reactorLvl_Txt->text, "R-2");
  EXPECT_EQ(Level(0), 0);
  EXPECT_EQ(field->fillingNow, 1);
  EXPECT_EQ(field->maxUransRod, 4);
  EXPECT_TRUE(Open(3));
  EXPECT_FALSE(Open(4));
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 1);
  EXPECT_EQ(s->hub->dataBaseReactor->costUranRod[0], 25000.0f);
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
  Engine::Button* reward = panel->Find("Reward")->GetComponent<Engine::Button>();
  EXPECT_TRUE(reward->interactable);
  Tap(panel->Find("Reward"));
  EXPECT_TRUE(Open(11));
  EXPECT_FALSE(Ads::instance->rewardTime);
  // The button waits for the cool-down.
  EXPECT_FALSE(reward->interactable);
  Tap(SlotObj(12));
  EXPECT_FALSE(reward->interactable);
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
  Tap(level->Find("Take"));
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
  Tap(full->Find("Abort"));
  EXPECT_FALSE(full->activeSelf());
  field->CalcTotalRoadFilling();
  EXPECT_FALSE(full->activeSelf());
}

}  // namespace

namespace {

// The window rect of an object of a canvas.
Engine::Rect OnScreen(const Engine::GameObject& o) {
  const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(o);
  const Engine::Vector2 a = Engine::RectUtility::CanvasToScreen(o, r.position());
  const Engine::Vector2 b = Engine::RectUtility::CanvasToScreen(o, {r.xMax(), r.yMax()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

TEST(ReactorScreenLayout, TheControlsLieApartInsideEveryWindowShape) {
  struct Shape {
    int w;
    int h;
  };
  for (const Shape shape : {Shape{540, 960}, Shape{540, 1170}, Shape{900, 700}}) {
    SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
    Engine::Screen::SetResolution(shape.w, shape.h);
    {
      LocationsScene s;
      const Engine::GameObject* root = s.scene->Find("Reactor");
      ASSERT_NE(root, nullptr);
      EXPECT_EQ(root->GetComponent<Engine::Canvas>()->screenMatchMode, Engine::Canvas::ScreenMatchMode::Expand);
      std::vector<std::pair<std::string, Engine::Rect>> parts;
      for (const char* path : {"Header", "FillingBar", "UpAllButton", "RodsMultiplier", "RodField", "BuyRod",
                               "ProductionBar", "LocationMenu/LocationMenuButton"}) {
        const Engine::GameObject* o = root->Find(path);
        ASSERT_NE(o, nullptr) << path;
        parts.emplace_back(path, OnScreen(*o));
      }
      const Engine::Rect window{0.0f, 0.0f, static_cast<float>(shape.w), static_cast<float>(shape.h)};
      for (size_t i = 0; i < parts.size(); ++i) {
        const Engine::Rect& r = parts[i].second;
        EXPECT_TRUE(r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= window.xMax() && r.yMax() <= window.yMax())
            << parts[i].first << " leaves the window";
        for (size_t j = i + 1; j < parts.size(); ++j)
          EXPECT_FALSE(Overlap(r, parts[j].second)) << parts[i].first << " overlaps " << parts[j].first;
      }
    }
  }
  Engine::Screen::SetResolution(1080, 1920);
}
