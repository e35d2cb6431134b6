// The settings screen works with taps through the panel layer, as the window delivers them.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Language/Language.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Scenes/GameSession.h"

namespace {

// Drives the built game scene through pointer events at screen positions, so a control must be
// reachable where it lies and not merely have a working handler. ScreenCentre turns an object's
// rectangle into the screen point that Tap presses and releases. Both tests set the resolution
// before the session exists, step one frame so the scene is up, and step another after each tap
// before they look at the panels.
Engine::Vector2 ScreenCentre(const Engine::GameObject& o) {
  const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(o);
  return Engine::RectUtility::CanvasToScreen(o, {r.x + r.width / 2, r.y + r.height / 2});
}

void Tap(Engine::EventSystem& events, Engine::Vector2 at) {
  events.PointerDown(at);
  events.PointerUp(at);
}

TEST(SettingsScreen, OpensFromTheHudAndItsArrowsAndCloseTakeTaps) {
  Engine::Screen::SetResolution(1080, 1920);
  SessionOptions o;
  o.seconds = 0;
  o.memoryStore = true;
  GameSession s(o);
  s.Frame();
  Engine::EventSystem events(s.scene());
  OpenClosePanels* panels = LnObj::sin->openClosePanels;

  Tap(events, ScreenCentre(*s.scene().Find("HUD/SettingsButton")));
  s.Frame();
  ASSERT_TRUE(panels->menuPanel->activeInHierarchy());

  // The starting language is read rather than assumed. The modulo covers the wrap: from 16 the
  // next one is 0.
  const int before = Language::langv;
  Tap(events, ScreenCentre(*panels->menuPanel->Find("NextLanguage")));
  s.Frame();
  EXPECT_EQ(Language::langv, (before + 1) % 17);

  Tap(events, ScreenCentre(*panels->menuPanel->Find("Letters")));
  s.Frame();
  EXPECT_EQ(TXTForm::numberFormat, 2);
  // The choice has to reach the stored preference as well as the live static checked above.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("NumberFormat"), 2);
  EXPECT_TRUE(panels->menuPanel->Find("Letters/Chosen")->activeSelf());
  EXPECT_FALSE(panels->menuPanel->Find("Scientific/Chosen")->activeSelf());

  Tap(events, ScreenCentre(*panels->menuPanel->Find("Close")));
  s.Frame();
  EXPECT_FALSE(panels->menuPanel->activeInHierarchy());
  EXPECT_FALSE(panels->infoPanelOpen);
}

// The full reset from the settings screen: the screen gives way to the warning panel, whose
// button wakes after its countdown and starts a new game that keeps the quants.
TEST(SettingsScreen, TheResetButtonLeadsThroughTheWarningToANewGame) {
  Engine::Screen::SetResolution(1080, 1920);
  SessionOptions o;
  o.seconds = 0;
  o.memoryStore = true;
  GameSession s(o);
  s.Frame();
  Engine::EventSystem events(s.scene());
  OpenClosePanels* panels = LnObj::sin->openClosePanels;
  MnPr* mn = LnObj::sin->mnPr;
  // Both values are made nonzero so the end of the test can tell them apart: the level must fall
  // from 12 to 0 while the 40 quants stay.
  mn->quant = 40;
  mn->maxAtomsLVL = 12;

  Tap(events, ScreenCentre(*s.scene().Find("HUD/SettingsButton")));
  s.Frame();
  Tap(events, ScreenCentre(*panels->menuPanel->Find("ResetGame")));
  s.Frame();
  EXPECT_FALSE(panels->menuPanel->activeInHierarchy());
  ASSERT_TRUE(panels->reset_Game_WarningPanel->activeInHierarchy());

  Engine::Button* reset = panels->reset_Game_WarningPanel->Find("ResetButton")->GetComponent<Engine::Button>();
  EXPECT_FALSE(reset->interactable);
  // The event is raised by hand, so the countdown needs no waiting. Eight raises are enough to
  // wake the button; the test does not pin down which of them does it.
  for (int i = 0; i < 8; ++i) EventMaster::timerMain_Event.Raise();
  ASSERT_TRUE(reset->interactable);
  Tap(events, ScreenCentre(*reset->gameObject()));
  s.Frame();
  EXPECT_FALSE(panels->reset_Game_WarningPanel->activeInHierarchy());
  EXPECT_FALSE(panels->infoPanelOpen);
  EXPECT_EQ(mn->maxAtomsLVL, 0);
  EXPECT_EQ(mn->quant, 40);
}

}  // namespace
