/*
 * Drives the collider's info panels through the buttons on the screen, from opening and closing to
 * the texts inside, and ends with a save and load of what was bought through them. Each test
 * builds its own ShopPanelsScene, finds controls by path and reads the outcome from panel texts or
 * from the collider's state. Order matters most in the save test: trap 3 is pressed and restored
 * first, then pressed again for its volume upgrade, and only then is the game saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Collider/BoxAntimater.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Save.h"
#include "ShopPanelsScene.h"

namespace {

TEST(ColliderPanels, EachInfoPanelOpensFromItsControl) {
  ShopPanelsScene s;
  OpenCloseCollider& o = s.coll();
  struct Case {
    const char* control;
    Engine::GameObject* panel;
  };
  for (const Case& c : std::vector<Case>{{"BuyAttemptsButton", o.byAttemptInfo},
                                         {"AntimatterBox", o.boxInfo},
                                         {"Traps/CarriageInfoButton", o.carriageInfo},
                                         {"Traps/LearningButton", o.lerningInfo}}) {
    // The panel has to start hidden, or the check after the press would pass even if the button
    // did nothing.
    ASSERT_FALSE(c.panel->activeSelf()) << c.control;
    s.ScreenButton(c.control).Press();
    EXPECT_TRUE(c.panel->activeInHierarchy()) << c.control;
    EXPECT_TRUE(o.fakePanel->activeSelf());
    // Every panel has a way out.
    Engine::Button* close = c.panel->Find("Window/Close")->GetComponent<Engine::Button>();
    ASSERT_TRUE(close->IsInteractable()) << c.control;
    close->Press();
    EXPECT_FALSE(c.panel->activeSelf()) << c.control;
    EXPECT_FALSE(o.fakePanel->activeSelf());
  }
}

TEST(ColliderPanels, TheBoxPanelShowsTheCurrentStep) {
  ShopPanelsScene s;
  DataBaseCollider& c = s.collider();
  c.box_Filling_Now = 150;  // 50 into the second step of 250
  // The fill was written straight into the field, so the level is recomputed here: 150 covers the
  // first step of 100 but not the 350 needed for two, hence level 1.
  c.CalcGeneratorLvl();
  ASSERT_EQ(c.generatorLvl, 1);
  s.ScreenButton("AntimatterBox").Press();
  const infoBoxAntim& p = *s.coll().boxInfo->GetComponent<infoBoxAntim>();
  EXPECT_EQ(p.filingNumbers->text, "50/250 - 20%");
  std::string rate;
  // The expected rate goes through the formatter too, so the test fixes the sign and suffix
  // without repeating the number format.
  TXTForm::FormStrFloat(rate, static_cast<double>(c.collider_AntimaterProfit), '+', "/sec");
  EXPECT_EQ(p.antimaterProfit->text, rate);
}

TEST(ColliderPanels, CaptionsFollowTheLanguageAlsoWhileHidden) {
  ShopPanelsScene s;
  const TranslateData& td = *s.hub->td;
  Engine::GameObject* attempts = s.coll().byAttemptInfo;
  Engine::GameObject* traps = s.coll().byTrapsInfo;
  auto text = [](Engine::GameObject* panel, const char* path) {
    return panel->Find(path)->GetComponent<Engine::Text>()->text;
  };
  for (int lang : {1, 0, 8}) {
    // Starting one below the target lets the button's step of 1 make the real switch; target 0
    // therefore starts from -1.
    Language::Lang(lang - 1);
    s.hub->language->LanguageActivationBttn(1);
    ASSERT_EQ(Language::langv, lang);
    const auto l = static_cast<size_t>(lang);
    // Neither panel has been opened yet, so these captions must have been set while hidden.
    EXPECT_EQ(text(attempts, "Window/Title"), td.panelsByAttemptInfoHead_Coll[l]) << lang;
    EXPECT_EQ(text(traps, "Window/OpenOne/Label"), td.apply_Txt[l]) << lang;
    EXPECT_EQ(text(s.coll().lerningInfo, "Window/Text6"), td.colliderLegendaryScDescr_Info[l]) << lang;
    EXPECT_EQ(s.screen->Find("BuyAttemptsButton/Label")->GetComponent<Engine::Text>()->text,
              td.panelsByAttemptInfoHead_Coll[l]);
  }
  // The volume panel's level label is read each time the panel is shown.
  s.coll().OpenUpTrapsPanel();
  EXPECT_EQ(s.upTrap().lvlTxt->text, td.lvlNowExzoPart_Rct[8]);
}

TEST(ColliderPanels, ASavedGameKeepsAttemptsBoxAndTraps) {
  {
    ShopPanelsScene s;
    s.mn->prestigeScore = 25000;
    s.coll().OpenByAttemptPanel();
    // Ten attempts at 2500 each match the 25000 prestige, and with a new game's 30 they make the
    // 40 checked below.
    s.attempts().slider->SetValue(10);
    s.attempts().ByAttempt();
    EventMaster::CaughtAntimatter_Event.Raise(2.0f);
    s.trap(3).gameObject()->GetComponent<Engine::Button>()->Press();
    s.byTraps().RestoreTrap();
    // Exactly the price of the first volume upgrade.
    s.mn->antimatterScore = 2100;
    s.trap(3).gameObject()->GetComponent<Engine::Button>()->Press();
    s.upTrap().UpVolume();
    ASSERT_EQ(s.collider().attemtQua, 40.0f);
    ASSERT_EQ(s.trap(3).levelVolume, 1);
    Save::instance->SaveMn();
  }
  // The first scene ended with its block, so the values below have to come through the saved
  // record.
  ShopPanelsScene s(true);
  EXPECT_EQ(s.collider().attemtQua, 40.0f);
  EXPECT_EQ(s.collider().box_Filling_Now, 2.0f * s.collider().volume_N13);
  EXPECT_TRUE(s.trap(3).workedTrap);
  EXPECT_EQ(s.trap(3).levelVolume, 1);
  EXPECT_EQ(s.trap(3).profit, 1.0);
  // Trap 3 and the one trap a new game starts with.
  EXPECT_EQ(s.collider().allOpenTraps, 2);
}

}  // namespace
