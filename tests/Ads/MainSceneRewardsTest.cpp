/*
 * Runs the rewards inside the full main scene, with game time moved on by explicit ticks and
 * settings kept in memory. The first test calls the service and the boosts directly and watches
 * their effect on profit and creation time. The fixture tests work from the outside instead: they
 * find objects by path, turn their rects into screen pixels and tap their centres through the
 * event system. Scene objects refer to shared statics, so the scene is destroyed first and the
 * statics are reset after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ads/Ads.h"
#include "Ads/AdsPanel.h"
#include "Ads/RewBlocks/AutoMergeBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Ads/RewBlocks/GetAtomReward.h"
#include "Ads/RewardBttnVisual.h"
#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/Slot.h"
#include "Engine/Core/Screen.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "Math-Text-UI/Calc.h"
#include "Scenes/BuildRewards.h"
#include "Scenes/MainScene.h"

// The service and the boosts in the whole main scene, on its own tick.
TEST(BuildRewards, MainSceneServiceCoolsDownAndItsBoostsWorkOnTheRealField) {
  Engine::PlayerPrefs::UseMemoryStore();
  RewardsWiring w;
  {
    SaveTest::GameScene g(Engine::DateTime{2024, 6, 1, 10, 0, 0, 0});
    w.ads = g.hub().scene().FindObjectOfType<Ads>();
    w.doubleEnergyProfit = g.save().doubleEnergyProfit;
    w.createTimeBonus = g.save().createTimeBonus;
    w.getAtomReward = g.hub().scene().FindObjectOfType<GetAtomReward>();
    ASSERT_NE(w.doubleEnergyProfit, nullptr);
    ASSERT_NE(w.createTimeBonus, nullptr);
    ASSERT_NE(w.getAtomReward, nullptr);
    ASSERT_NE(w.ads, nullptr);
    EXPECT_EQ(Ads::instance, w.ads);
    EXPECT_EQ(w.getAtomReward->atomCreater, g.hub().atomCreater);
    EXPECT_EQ(w.doubleEnergyProfit->quaCost, 2);
    EXPECT_EQ(w.ads->timerReward, 30);
    // The service starts with 30 on its timer, so 30 ticks are just enough to make the free reward
    // available.
    g.Ticks(30);
    EXPECT_TRUE(w.ads->rewardTime);

    const double m = Calc::ProfitMultiplier();
    ASSERT_GT(m, 0.0);
    w.doubleEnergyProfit->ShowRewardAds();
    EXPECT_FALSE(w.ads->rewardTime);
    // Compared with the multiplier read beforehand rather than with a fixed number, so the check
    // holds for whatever profit the scene starts with.
    EXPECT_EQ(Calc::ProfitMultiplier(), 2.0 * m);
    // Called directly, this boost works although the free reward above has just put the service
    // back into cooling down. Creation time falls from 8 to 8 / 5 = 1.6.
    w.createTimeBonus->RewardBonus();
    EXPECT_EQ(g.mn().timeToCreate, 8.0f / 5.0f);

    // The boosts run out separately: after 300 ticks creation time is back at 8, while the energy
    // boost, given 900, still has 600 left. The next 600 ticks end that one too.
    g.Ticks(300);
    EXPECT_EQ(g.mn().timeToCreate, 8.0f);
    EXPECT_EQ(w.doubleEnergyProfit->timeLeft, 600);
    g.Ticks(600);
    EXPECT_EQ(Calc::ProfitMultiplier(), m);
  }
  // The inner block has destroyed the scene by now, so no component of it is left to work with the
  // cleared statics.
  ResetGameStatics();
  Ads::ResetStatics();
  DoubleEnergyProfit::ResetStatics();
  CreateTimeBonus::ResetStatics();
}

// ---------------------------------------------------------------------------------------------
// The boosts panel and the shared reward button in the real main scene, played with the pointer.

namespace {

// The main scene with its reward screens: built by the scene itself, or here when its builder
// does not make them yet.
void AddRewardScreensIfMissing(MainScene& main) {
  LnObj& hub = *main.hub;
  // An existing panel means the scene's builder has made the screens, and building again would
  // give it a second set.
  if (hub.openClosePanels->adsPanel) return;
  Engine::Scene& scene = hub.scene();
  RewardsWiring w;
  w.ads = scene.FindObjectOfType<Ads>();
  w.doubleEnergyProfit = hub.save->doubleEnergyProfit;
  w.antimaterBonus = hub.save->antimaterBonus;
  w.createTimeBonus = hub.save->createTimeBonus;
  w.autoMergeBonus = scene.FindObjectOfType<AutoMergeBonus>();
  w.getAtomReward = scene.FindObjectOfType<GetAtomReward>();
  BuildRewardsScreens(scene, hub, w, main.hudCanvas, scene.Find("InfoCanvas"));
}

// The object's rect in screen pixels, whichever canvas it is on.
Engine::Rect ScreenRect(const Engine::GameObject& o) {
  // Both corners are converted and the size is taken from their difference, so the canvas scale
  // reaches width and height as well. At a scale of one half, x from 100 to 300 becomes x 50 with
  // width 100.
  const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(o);
  const Engine::Vector2 a = Engine::RectUtility::CanvasToScreen(o, {r.xMin(), r.yMin()});
  const Engine::Vector2 b = Engine::RectUtility::CanvasToScreen(o, {r.xMax(), r.yMax()});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// The comparisons are strict, so rects that only share an edge do not overlap: with one ending at
// x = 10 and the next starting there, 10 < 10 is false.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Walks up the parents starting with the object itself, so an object is within itself. A null
// object gives false.
bool Within(const Engine::GameObject* o, const Engine::GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// Plays the main scene at window size through real pointer events. The resolution and the memory
// store are set before the scene is built, and the panel pointer is fetched only after the build
// hook has had its chance to create the panel.
class RewardsInTheWindow : public ::testing::Test {
 protected:
  RewardsInTheWindow() {
    // The window's default size: half the reference layout.
    Engine::Screen::SetResolution(540, 960);
    Engine::PlayerPrefs::UseMemoryStore();
    g = std::make_unique<SaveTest::GameScene>(Engine::DateTime{2024, 6, 1, 10, 0, 0, 0}, AddRewardScreensIfMissing);
    events = std::make_unique<Engine::EventSystem>(g->hub().scene());
    ocp = g->hub().openClosePanels;
  }
  // The event system was built on the scene, so it goes before it. The full resolution is put back
  // because it is global and would carry over into later tests.
  ~RewardsInTheWindow() override {
    events.reset();
    g.reset();
    ResetGameStatics();
    Engine::Screen::SetResolution(1080, 1920);
  }

  // A tap in the middle of the object.
  void Tap(const Engine::GameObject* o) {
    // A null object fails the test but returns only from this helper; the calling test carries on
    // with its next line.
    ASSERT_NE(o, nullptr);
    const Engine::Vector2 p = ScreenRect(*o).center();
    events->PointerDown(p);
    events->PointerUp(p);
  }
  Engine::GameObject* HudButton() const { return g->main.hudCanvas->Find("RewardButton"); }
  Engine::GameObject* In(const std::string& path) const { return ocp->adsPanel->Find(path); }
  // The path must lead to an object with a Text, since the result of both lookups is used
  // directly.
  std::string TextOf(const std::string& path) const { return In(path)->GetComponent<Engine::Text>()->text; }
  const TranslateData& Table() const { return *g->hub().td; }

  std::unique_ptr<SaveTest::GameScene> g;
  std::unique_ptr<Engine::EventSystem> events;
  // Borrowed from the scene, so it is valid only while g lives.
  OpenClosePanels* ocp = nullptr;
};

TEST_F(RewardsInTheWindow, HudButtonSitsOverNothingOfTheHudOrTheField) {
  const Engine::GameObject* button = HudButton();
  ASSERT_NE(button, nullptr);
  const Engine::Rect mine = ScreenRect(*button);
  const Engine::Rect screen{0.0f, 0.0f, 540.0f, 960.0f};
  EXPECT_TRUE(mine.xMin() >= 0.0f && mine.yMin() >= 0.0f && mine.xMax() <= screen.xMax() &&
              mine.yMax() <= screen.yMax());

  // Everything drawn on the HUD, shown now or later, and every cell of the field.
  std::vector<const Engine::GameObject*> others;
  g->hub().scene().ForEachObject([&](Engine::GameObject& o) {
    // Leaves out the HUD root, the button with its own children, and whatever lies outside the
    // HUD. Of the rest, only objects with an image, a text or a button count as drawn.
    if (&o == g->main.hudCanvas || Within(&o, button) || !Within(&o, g->main.hudCanvas)) return;
    if (o.GetComponent<Engine::Image>() || o.GetComponent<Engine::Text>() || o.GetComponent<Engine::Button>())
      others.push_back(&o);
  });
  for (const Slot* s : g->main.slots) others.push_back(s->gameObject());
  // Having more entries than slots proves that the filter found HUD objects, so the loop below
  // does not pass merely because it had nothing to compare.
  ASSERT_GT(others.size(), g->main.slots.size());
  for (const Engine::GameObject* o : others) {
    // A parent of a covered object is only its container.
    if (Within(button, o)) continue;
    EXPECT_FALSE(Overlap(mine, ScreenRect(*o))) << o->name;
  }
}

TEST_F(RewardsInTheWindow, HudButtonOpensThePanelWhoseButtonsPayTheBoosts) {
  MnPr& mn = g->mn();
  mn.quant = 5;
  const double profit = Calc::ProfitMultiplier();
  ASSERT_GT(profit, 0.0);

  Tap(HudButton());
  ASSERT_TRUE(ocp->adsPanel->activeInHierarchy());
  EXPECT_TRUE(ocp->infoPanelOpen);
  EXPECT_EQ(TextOf("Title"), Table().topText_ADS[static_cast<std::size_t>(Language::langv)]);
  EXPECT_EQ(TextOf("DoubleEnergy/Description"), Table().doubleEnergy_NTR[static_cast<std::size_t>(Language::langv)]);
  EXPECT_EQ(TextOf("DoubleEnergy/Reward/Label"), Table().forFree[static_cast<std::size_t>(Language::langv)]);
  EXPECT_EQ(TextOf("RewardTimer/Time"), "00 : 30");

  // Cooling down: the free reward does nothing yet.
  Tap(In("DoubleEnergy/Reward"));
  EXPECT_EQ(g->save().doubleEnergyProfit->timeLeft, 0);

  g->Ticks(30);
  EXPECT_FALSE(In("RewardTimer")->activeSelf());
  Tap(In("DoubleEnergy/Reward"));
  // The same tap that did nothing before the 30 ticks now gives 900 seconds.
  EXPECT_EQ(g->save().doubleEnergyProfit->timeLeft, 900);
  EXPECT_EQ(Calc::ProfitMultiplier(), 2.0 * profit);
  EXPECT_FALSE(In("DoubleEnergy/Reward")->GetComponent<Engine::Button>()->interactable);

  // Paying with quants needs no free reward: the one just taken is spent, yet this tap works and
  // costs 2, from 5 down to 3.
  Tap(In("CreateTime/Quant"));
  EXPECT_EQ(mn.quant, 3);
  EXPECT_EQ(mn.timeToCreate, 8.0f / 5.0f);

  // One tick is one second on both timers: 900 - 60 = 840 shows as 14 : 00, and 300 - 60 = 240 as
  // 04 : 00.
  g->Ticks(60);
  EXPECT_EQ(TextOf("DoubleEnergy/Timer/Time"), "14 : 00");
  EXPECT_EQ(TextOf("CreateTime/Timer/Time"), "04 : 00");

  // Another language rewrites the panel at once.
  g->hub().language->LanguageActivationBttn(1);
  // Read after the switch, so the expected texts come from the new language's entries.
  const auto lang = static_cast<std::size_t>(Language::langv);
  EXPECT_EQ(TextOf("Title"), Table().topText_ADS[lang]);
  EXPECT_EQ(TextOf("AutoMerge/Reward/Label"), Table().forFree[lang]);

  Tap(In("Close"));
  EXPECT_FALSE(ocp->adsPanel->activeSelf());
  EXPECT_FALSE(ocp->infoPanelOpen);
  // The boosts go on with the panel closed.
  g->Ticks(10);
  // 900 less the 60 ticks with the panel open and the 10 with it closed.
  EXPECT_EQ(g->save().doubleEnergyProfit->timeLeft, 830);
}

}  // namespace
