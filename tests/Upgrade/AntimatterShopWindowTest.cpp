// The antimatter shop in the game's own main scene, played with the pointer as the window plays
// it: its HUD button sits clear of the rest of the HUD and opens the shop, a row's button buys,
// an option button changes what the rows offer, and the close button hands the field back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "Scenes/BuildAntimatterShop.h"
#include "Upgrade/UpAnimaterBlockk.h"
#include "Upgrade/UpManagAntimat.h"
#include "Upgrade/UpgForAntimater.h"

namespace {

class AntimatterShopInTheWindow : public ::testing::Test {
 protected:
  AntimatterShopInTheWindow() {
    Engine::PlayerPrefs::UseMemoryStore();
    game = std::make_unique<SaveTest::GameScene>(Engine::DateTime{2024, 6, 1, 10, 0, 0, 0}, [](MainScene& m) {
      // Built here until the main scene builds it itself.
      if (!m.hub->openClosePanels->upAntimaterPanel)
        BuildAntimatterShop(m.hub->scene(), *m.hub, m.hudCanvas, m.hub->scene().Find("InfoCanvas"));
    });
    events = std::make_unique<Engine::EventSystem>(*game->scene);
    up = game->hub().upgForAntimater;
    shop = up->upManager;
    ocp = game->hub().openClosePanels;
  }
  ~AntimatterShopInTheWindow() override {
    events.reset();
    game.reset();
    ResetGameStatics();
    UpManagAntimat::ResetStatics();
  }

  // A tap in the middle of the object, in screen pixels.
  Engine::GameObject* Tap(const Engine::GameObject* o) {
    const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*o);
    const Engine::Vector2 p = Engine::RectUtility::CanvasToScreen(*o, r.center());
    events->PointerDown(p);
    Engine::GameObject* hit = events->PointerUp(p);
    game->Step(0.02);
    return hit;
  }
  Engine::GameObject* HudButton() const { return game->main.hudCanvas->Find("AntimatterShopButton"); }
  Engine::GameObject* Panel() const { return ocp->upAntimaterPanel; }

  std::unique_ptr<SaveTest::GameScene> game;
  std::unique_ptr<Engine::EventSystem> events;
  UpgForAntimater* up = nullptr;
  UpManagAntimat* shop = nullptr;
  OpenClosePanels* ocp = nullptr;
};

TEST_F(AntimatterShopInTheWindow, TheHudButtonCoversNothingElseOnTheHud) {
  ASSERT_NE(HudButton(), nullptr);
  const Engine::Rect mine = Engine::RectUtility::WorldRectInCanvas(*HudButton());
  int others = 0;
  for (const Engine::GameObject* o : game->main.hudCanvas->children()) {
    if (o == HudButton() || !o->activeSelf()) continue;
    const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*o);
    const bool overlap = mine.xMin() < r.xMax() && r.xMin() < mine.xMax() && mine.yMin() < r.yMax() &&
                         r.yMin() < mine.yMax();
    EXPECT_FALSE(overlap) << o->name;
    ++others;
  }
  EXPECT_GT(others, 3);
}

TEST_F(AntimatterShopInTheWindow, TheHudButtonOpensTheShopAndARowButtonBuys) {
  game->hub().Antimater_Inc(1000);
  // The marker on the HUD button tells that something is affordable.
  EXPECT_TRUE(up->beacon->activeInHierarchy());
  EXPECT_EQ(up->beacon->parent(), HudButton());

  EXPECT_FALSE(Panel()->activeInHierarchy());
  Tap(HudButton());
  ASSERT_TRUE(Panel()->activeInHierarchy());
  EXPECT_TRUE(ocp->infoPanelOpen);
  EXPECT_EQ(shop->plusLvlMergeBL->lvlToUpTxt->text, "1 UP");
  EXPECT_EQ(shop->plusLvlMergeBL->maxNowTxt->text, "200");
  EXPECT_EQ(shop->offlineBL->valueTxt->text, "30min");
  EXPECT_TRUE(shop->plusLvlMergeBL->upgradeBttn->interactable);

  Tap(Panel()->Find("MergePlus/Buy"));
  EXPECT_EQ(up->mergeAtomPlusUPNew_Lv, 1);
  EXPECT_EQ(game->mn().antimatterScore, 1000.0f - 21.0f);
  EXPECT_EQ(game->mn().chanceMergeLvlPlus, 0.25f);
  EXPECT_EQ(shop->plusLvlMergeBL->lvlNowTxt->text, "1");

  // As many as affordable: the boost row now offers several levels for the rest.
  Tap(Panel()->Find("OptionMax"));
  EXPECT_EQ(UpManagAntimat::upQuaOption, 2);
  EXPECT_TRUE(shop->optionsObj[2]->activeSelf());
  const int offered = up->lvltoUP_antimater;
  ASSERT_GT(offered, 1);
  EXPECT_EQ(shop->antimaterBoostBL->lvlToUpTxt->text, std::to_string(offered) + " UP");
  Tap(Panel()->Find("Superconductivity/Buy"));
  EXPECT_EQ(up->antimeterBoostUP_Lv, offered);

  Tap(Panel()->Find("Close"));
  EXPECT_FALSE(Panel()->activeInHierarchy());
  EXPECT_FALSE(ocp->infoPanelOpen);
}

}  // namespace
