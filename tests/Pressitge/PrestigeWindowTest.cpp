// The prestige played with the pointer in the game's main scene: the HUD counter is tappable
// where it stands, opens the panel over the field, and the panel's button takes the prestige.
#include <gtest/gtest.h>

#include <memory>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectUtility.h"
#include "Pressitge/PrestigeScene.h"

namespace {

class PrestigeInTheWindow : public ::testing::Test {
 protected:
  PrestigeInTheWindow() : events(std::make_unique<Engine::EventSystem>(*s.scene)) {}
  ~PrestigeInTheWindow() override { events.reset(); }

  // A tap in the middle of the object; returns what took the click.
  Engine::GameObject* Tap(const Engine::GameObject* o) {
    const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*o);
    const Engine::Vector2 p = Engine::RectUtility::CanvasToScreen(*o, r.center());
    events->PointerDown(p);
    return events->PointerUp(p);
  }
  Engine::GameObject* HudButton() const { return s.main.hudCanvas->Find("NeitrinoButton"); }
  Engine::GameObject* PanelButton(const char* name) const { return s.ocp->prestigePanel->Find(name); }

  PrestigeScene s;
  std::unique_ptr<Engine::EventSystem> events;
};

// Every other button and picture that catches taps on the HUD (the field's and the shops'
// buttons, the settings button, the medals) lies clear of the counter.
TEST_F(PrestigeInTheWindow, HudCounterOverlapsNothingThatCatchesTaps) {
  const Engine::GameObject* counter = HudButton();
  ASSERT_NE(counter, nullptr);
  const Engine::Rect mine = Engine::RectUtility::WorldRectInCanvas(*counter);
  int others = 0;
  s.scene->ForEachObject([&](Engine::GameObject& o) {
    if (&o == counter || o.IsChildOf(counter) || !o.IsChildOf(s.main.hudCanvas)) return;
    const Engine::Image* img = o.GetComponent<Engine::Image>();
    if (!o.GetComponent<Engine::Button>() && !(img && img->raycastTarget)) return;
    ++others;
    const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(o);
    const bool apart = r.xMax() <= mine.xMin() || mine.xMax() <= r.xMin() || r.yMax() <= mine.yMin() ||
                       mine.yMax() <= r.yMin();
    EXPECT_TRUE(apart) << o.name << " overlaps the neutrino counter";
  });
  EXPECT_GT(others, 2);
}

TEST_F(PrestigeInTheWindow, HudCounterOpensThePanelAndItsCloseButtonHandsTheFieldBack) {
  ASSERT_NE(HudButton(), nullptr);
  EXPECT_EQ(Tap(HudButton()), HudButton()) << "nothing of the HUD lies over the counter";
  EXPECT_TRUE(s.PanelShown());
  EXPECT_TRUE(s.ocp->infoPanelOpen);
  EXPECT_EQ(Tap(PanelButton("Close")), PanelButton("Close"));
  EXPECT_FALSE(s.PanelShown());
  EXPECT_FALSE(s.ocp->infoPanelOpen);
}

TEST_F(PrestigeInTheWindow, TakingThePrestigeByItsButton) {
  s.mn->enegry_scoreAll = LargeNum(1.2e7);
  s.Awaken();
  ASSERT_EQ(s.prestige->valueNow, 11.0f);
  ASSERT_TRUE(s.prestige->beacon_prestige_GO->activeInHierarchy());
  const float owned = s.mn->prestigeScore;
  const float gain = 11.0f * s.mn->totalNeitrinoBonus;

  Tap(HudButton());
  ASSERT_TRUE(s.PanelShown());
  EXPECT_EQ(Tap(PanelButton("Take")), PanelButton("Take"));

  EXPECT_EQ(s.mn->prestigeScore, owned + gain);
  EXPECT_EQ(s.mn->resetGameAll, 1);
  EXPECT_EQ(s.mn->enegry_scoreAll.vaL, 0.0f);
  EXPECT_FALSE(s.hub->allSlots->atoms[0]->Empty());
  EXPECT_FALSE(s.prestige->beacon_prestige_GO->activeSelf());
  s.Step(0.1);
  EXPECT_FALSE(s.PanelShown());
  EXPECT_FALSE(s.ocp->infoPanelOpen);
}

}  // namespace
