/*
 * Builds the whole main scene in a 540 by 960 window and checks that the ticker and the infinity
 * bar fit into it and work there. Rects from different canvases are first turned into screen
 * pixels, as they could not be compared otherwise. The screen size and the game statics are shared
 * by the whole process, so the fixture sets them up before the scene is built and puts them back
 * after it is gone.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Atoms/Corefuser.h"
#include "Atoms/Slot.h"
#include "Engine/Core/Screen.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "Main_Singlton/Widgets/MergeToggle.h"
#include "Main_Singlton/Widgets/RunningLine.h"
#include "Math-Text-UI/BarTextMoving.h"
#include "Scenes/BuildWidgets.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"

namespace {

// The object's rect in screen pixels, whichever canvas it is on.
Engine::Rect ScreenRect(const Engine::GameObject& o) {
  const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(o);
  // Two opposite corners are converted and the size is taken from their difference, so the canvas
  // scale is applied to width and height too.
  const Engine::Vector2 a = Engine::RectUtility::CanvasToScreen(o, {r.xMin(), r.yMin()});
  const Engine::Vector2 b = Engine::RectUtility::CanvasToScreen(o, {r.xMax(), r.yMax()});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  // The comparisons are strict, so rects that merely share an edge do not overlap: 0 to 10 and 10
  // to 20 are apart.
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

bool Within(const Engine::GameObject* o, const Engine::GameObject* root) {
  // The walk starts at the object itself, so an object counts as within itself. A null object
  // gives false.
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

void AddWidgetsIfMissing(MainScene& main) {
  // The search prevents a second set of widgets when the scene has already built them.
  if (main.hudCanvas->Find("RunningLine") == nullptr) BuildWidgets(main.hub->scene(), *main.hub, main.hudCanvas);
}

class WidgetsInTheWindow : public ::testing::Test {
 protected:
  WidgetsInTheWindow() {
    // Half of 1080 by 1920 on both sides. It has to be set before the scene is created, which is
    // why g is filled in the body.
    Engine::Screen::SetResolution(540, 960);
    Engine::PlayerPrefs::UseMemoryStore();
    g = std::make_unique<SaveTest::GameScene>(Engine::DateTime{2024, 6, 1, 10, 0, 0, 0}, AddWidgetsIfMissing);
  }
  ~WidgetsInTheWindow() override {
    // The scene goes first, while the statics its objects may use are still in place.
    g.reset();
    ResetGameStatics();
    Engine::Screen::SetResolution(1080, 1920);
  }
  Engine::GameObject* Hud(const std::string& path) const { return g->main.hudCanvas->Find(path); }

  std::unique_ptr<SaveTest::GameScene> g;
};

TEST_F(WidgetsInTheWindow, TickerAndBarCoverNothingOfTheHudOrTheField) {
  const Engine::Rect screen{0.0f, 0.0f, 540.0f, 960.0f};
  for (const char* name : {"RunningLine", "InfinityBar"}) {
    SCOPED_TRACE(name);
    const Engine::GameObject* mine = Hud(name);
    ASSERT_NE(mine, nullptr);
    const Engine::Rect r = ScreenRect(*mine);
    EXPECT_TRUE(r.xMin() >= 0.0f && r.yMin() >= 0.0f && r.xMax() <= screen.xMax() && r.yMax() <= screen.yMax());

    std::vector<const Engine::GameObject*> others;
    g->hub().scene().ForEachObject([&](Engine::GameObject& o) {
      if (&o == g->main.hudCanvas || Within(&o, mine) || !Within(&o, g->main.hudCanvas)) return;
      // Plain containers are left out, because they may span large areas without showing anything
      // or taking clicks.
      if (o.GetComponent<Engine::Image>() || o.GetComponent<Engine::Text>() || o.GetComponent<Engine::Button>())
        others.push_back(&o);
    });
    // The slots are added separately so that the playing field is covered, not just the HUD.
    for (const Slot* s : g->main.slots) others.push_back(s->gameObject());
    // Proves that the search found at least one HUD object; with slots alone the loop below would
    // pass too easily.
    ASSERT_GT(others.size(), g->main.slots.size());
    for (const Engine::GameObject* o : others) {
      if (Within(mine, o)) continue;  // a container of ours
      EXPECT_FALSE(Overlap(r, ScreenRect(*o))) << o->name;
    }
  }
}

TEST_F(WidgetsInTheWindow, WidgetsRunInTheMainScene) {
  RunningLine* line = RunningLine::runningLine;
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->runningLineGO->activeSelf());
  EXPECT_FALSE(line->text->text.empty());

  BarTextMoving* bar = Hud("InfinityBar")->GetComponent<BarTextMoving>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->infinityTxt_Tr->text.empty());
  g->mn().enegry_scoreNow = LargeNum(1.0f, 630);
  g->Ticks(1);
  // The power and the mantissa are weighted separately: for 1e630 the terms are 630 and 1. The
  // same float arithmetic is repeated here, so exact equality holds.
  EXPECT_EQ(bar->progressValue, 630.0f * BarTextMoving::powPercent + 1.0f * BarTextMoving::valPercent);
  EXPECT_GT(bar->slider->value(), 0.52f);
  // The container is shifted left by its own width.
  EXPECT_EQ(bar->container->transform.localPosition.x, -bar->container->rect.sizeDelta.x);

  MergeToggle* toggle = g->hub().corefuser->mergeToggle;
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->autoMergeON->activeSelf(), Corefuser::autoMergeOn);
  // Together with the line above, exactly one of the two objects is active, whichever way the flag
  // stands.
  EXPECT_NE(toggle->autoMergeOFF->activeSelf(), Corefuser::autoMergeOn);
  EXPECT_FALSE(toggle->manualText_TXT->text.empty());
}

}  // namespace
