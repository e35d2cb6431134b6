/*
 * Runs a game session without a window and checks that PressTopClose returns false with no panel
 * open, then true when it closes the up panel.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/GameSession.h"
#include "frontend/GameWindow.h"

TEST(BackKey, ClosesThePanelOnTopAndNothingWhenNoneIsOpen) {
  SessionOptions o;
  o.seconds = 0;
  o.memoryStore = true;
  GameSession s(o);
  s.Frame();
  OpenClosePanels* ocp = LnObj::sin->openClosePanels;
  EXPECT_FALSE(Frontend::PressTopClose(s.scene()));

  ocp->OpenUPPanel();
  s.Frame();
  ASSERT_TRUE(ocp->upPanel->activeSelf());
  EXPECT_TRUE(Frontend::PressTopClose(s.scene()));
  s.Frame();
  EXPECT_FALSE(ocp->upPanel->activeSelf());
  // Hiding the object is not enough: the open flag must be cleared with it.
  EXPECT_FALSE(ocp->infoPanelOpen);
}
