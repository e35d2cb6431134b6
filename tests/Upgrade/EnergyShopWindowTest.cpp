// The energy shop in the game's own main scene, played with the pointer as the window plays it:
// the HUD button opens the shop over the field, every row's buttons buy, the darkening keeps
// taps off the field, and the close button hands the field back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Scenes/MainScene.h"
#include "Scenes/PanelsBuilder.h"
#include "Upgrade/UpManager.h"
#include "Upgrade/UpgradeBlock.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

class ShopInTheWindow : public ::testing::Test {
 protected:
  ShopInTheWindow() {
    // The window's default size: half the reference layout.
    Engine::Screen::SetResolution(540, 960);
    Engine::PlayerPrefs::UseMemoryStore();
    scene = std::make_unique<Engine::Scene>(clock);
    main = MainScene::Build(*scene);
    BuildPanels(*scene, main);
    scene->Begin();
    Frame();
    events = std::make_unique<Engine::EventSystem>(*scene);
    hub = LnObj::sin;
    up = hub->upgradeMoney;
    shop = up->upManager;
    ocp = hub->openClosePanels;
  }
  ~ShopInTheWindow() override {
    events.reset();
    scene.reset();
    Engine::Time::Reset();
    Engine::Screen::SetResolution(1080, 1920);
  }

  void Frame(double dt = 1.0 / 30.0) {
    clock->Advance(dt);
    scene->Frame();
  }
  // A tap in the middle of the object, in screen pixels.
  Engine::GameObject* Tap(const Engine::GameObject* o) {
    const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(*o);
    const Engine::Vector2 p = Engine::RectUtility::CanvasToScreen(*o, r.center());
    events->PointerDown(p);
    return events->PointerUp(p);
  }
  Engine::GameObject* HudButton() const { return main.hudCanvas->Find("UpgradeButton"); }

  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::unique_ptr<Engine::Scene> scene;
  std::unique_ptr<Engine::EventSystem> events;
  MainScene main;
  LnObj* hub = nullptr;
  UpgradeMoney* up = nullptr;
  UpManager* shop = nullptr;
  OpenClosePanels* ocp = nullptr;
};

TEST_F(ShopInTheWindow, TheHudButtonOpensTheShopOverTheField) {
  ASSERT_NE(HudButton(), nullptr);
  EXPECT_FALSE(ocp->infoPanelOpen);
  EXPECT_FALSE(ocp->upPanel->activeInHierarchy());
  Tap(HudButton());
  EXPECT_TRUE(ocp->infoPanelOpen);
  EXPECT_TRUE(ocp->upPanel->activeInHierarchy());
  EXPECT_TRUE(ocp->panelPanel->activeInHierarchy());
  EXPECT_EQ(shop->creaeTimeUpBL->valueTxt->text, "8.0 sec");
  EXPECT_EQ(shop->creaeTimeUpBL->lvlNowTxt->text, "0/50");
  EXPECT_EQ(shop->thermoSintezUpBL->valueTxt->text, "1/118");
  EXPECT_EQ(shop->twoAtomsUpBL->valueTxt->text, "0%");
  EXPECT_EQ(shop->plusAtomsUpBL->lvlNowTxt->text, "0/50");
  std::string price;
  TXTForm::FormStr(price, up->thermoSintezCostArrayUP_Lv[0]);
  EXPECT_EQ(shop->thermoSintezUpBL->costNowTxt->text, price);

  // The darkening keeps the field's buttons out of reach.
  const int taps = hub->mnPr->tapsAll;
  Tap(main.createButton->gameObject());
  EXPECT_EQ(hub->mnPr->tapsAll, taps);

  Tap(ocp->upPanel->Find("Close"));
  EXPECT_FALSE(ocp->infoPanelOpen);
  EXPECT_FALSE(ocp->upPanel->activeInHierarchy());
  Tap(main.createButton->gameObject());
  EXPECT_EQ(hub->mnPr->tapsAll, taps + 1);
}

TEST_F(ShopInTheWindow, EveryRowBuysWithThePointer) {
  hub->Score_Inc(LargeNum(1.0f, 9));
  // The marker on the HUD button tells that something is affordable.
  EXPECT_TRUE(up->beacon->activeInHierarchy());
  Tap(HudButton());

  struct Row {
    const char* name;
    UpgradeBlock* block;
    int (*level)(const LnObj&);
  };
  const Row rows[] = {
      {"ThermoSintez", shop->thermoSintezUpBL, [](const LnObj& h) { return h.mnPr->atomLvlNow; }},
      {"CreateTime", shop->creaeTimeUpBL, [](const LnObj& h) { return h.upgradeMoney->createSpeedUP_Lv; }},
      {"TwoAtoms", shop->twoAtomsUpBL, [](const LnObj& h) { return h.upgradeMoney->twoAtomsChanceUP_Lv; }},
      {"AtomPlus", shop->plusAtomsUpBL, [](const LnObj& h) { return h.upgradeMoney->atomPlusOneLvlUP_Lv; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.block->gameObject(), ocp->upPanel->Find(r.name));
    // Each max purchase spends nearly all; every row starts from the same wealth.
    hub->Score_Inc(LargeNum(1.0f, 30));
    const int before = r.level(*hub);
    Tap(r.block->upgradeBttn->gameObject());
    EXPECT_EQ(r.level(*hub), before + 1);
    // The max button buys what its label promises.
    const int counted = r.block->maxLvlToUp;
    ASSERT_GT(counted, 0);
    EXPECT_EQ(r.block->maxUpLvlTxt->text, std::to_string(counted) + " UP");
    Tap(r.block->maxUpgradeBttn->gameObject());
    EXPECT_EQ(r.level(*hub), before + 1 + counted);
  }
}

TEST_F(ShopInTheWindow, BuyAllAppearsForLaterPlayAndBuysEveryLine) {
  Tap(HudButton());
  Engine::GameObject* group = shop->All_up_Go;
  EXPECT_FALSE(group->activeInHierarchy());
  hub->mnPr->maxAtomsLVL = 60;
  hub->Score_Inc(LargeNum(1.0f, 12));
  // The panel refreshes itself four times a second.
  for (int i = 0; i < 10; ++i) Frame();
  ASSERT_TRUE(group->activeInHierarchy());
  Tap(shop->upAll_Bttn->gameObject());
  EXPECT_GT(hub->mnPr->atomLvlNow, 0);
  EXPECT_GT(up->createSpeedUP_Lv, 0);
  EXPECT_GT(up->twoAtomsChanceUP_Lv, 0);
  EXPECT_GT(up->atomPlusOneLvlUP_Lv, 0);
}

}  // namespace
