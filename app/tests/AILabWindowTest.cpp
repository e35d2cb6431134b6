// The AI lab in a real window (under Xvfb when there is no display), driven with the mouse: the
// lab bought for quants, one neuron ordered and printed, assigned to a line, and its panels saved
// for a look as build/frontend-test-output/ai-lab-*.png.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/RectUtility.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Scenes/GameSession.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AI/AI_BonusLine.h"
#include "Sciens/AI/AI_MultiBonus.h"
#include "Sciens/AI/NeironOrderPanel.h"
#include "frontend/Screenshot.h"
#include "frontend/Window.h"
#include "GameWindowTest.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;


class AILabWindow : public FrontendTest::GameWindowTest {
 protected:
  void Start(int w, int h) {
    // Long frames, so a neuron (40 s of game time) prints in a few hundred of them.
    GameWindowTest::Start(w, h, 0.2);
    hub = LnObj::sin;
    ASSERT_NE(hub, nullptr);
    shape = std::to_string(w) + "x" + std::to_string(h);
    Engine::PlayerPrefs::SetFlag("SciensFirstOpen");
    hub->transitionTo->OpenScientists();
    Steps(20);  // the neuron tiles come one by one
  }
  void Click(const GameObject* o) {
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->activeInHierarchy()) << o->name;
    GameWindowTest::Click(*o);
  }
  void Capture(const std::string& name) {
    Steps(1);
    window->CaptureNextFrame();
    Steps(1);
    const std::string dir = NUCLEON_FRONTEND_TEST_OUTPUT;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(Frontend::WritePng(dir + "/ai-lab-" + name + "-" + shape + ".png", window->lastCapture())) << name;
  }
  GameObject* Frame() const { return hub->ai_frame->gameObject(); }
  GameObject* Lab(const std::string& path) const { return session->scene().Find("ScienceLab/" + path); }

  LnObj* hub = nullptr;
  std::string shape;
};

// Bought for quants with the mouse, one neuron ordered and watched being printed, then assigned
// to the energy pair's multiplier line.
TEST_F(AILabWindow, BuyTheLabOrderANeuronAndSeeItPrinted) {
  Start(540, 960);
  hub->mnPr->knowledge = 4e6f;
  hub->Know_Inc(0.0f);
  Capture("locked");
  hub->mnPr->quant = 600;
  Click(Frame()->Find("Locked/BuyQuants/Button"));
  ASSERT_TRUE(AIFrame::openStatus_AI);
  EXPECT_EQ(hub->mnPr->quant, 100);
  Capture("open");

  Click(Frame()->Find("Open/CreateNeuron"));
  GameObject* printer = hub->openClosePanels->neironCreatePanel;
  ASSERT_TRUE(printer->activeInHierarchy());
  Click(printer->Find("BuyQuants"));
  AI& ai = *hub->ai;
  ASSERT_EQ(ai.neironPrinter.neiron_in_Porduct, 1);
  EXPECT_EQ(hub->mnPr->quant, 90);
  Steps(100);  // 20 s: half a neuron
  EXPECT_EQ(AI::neironReady, 0);
  EXPECT_GT(ai.neironPrinter.val_Now_NeironCreated, 4.0f);
  Capture("printer-printing");
  for (int i = 0; i < 200 && AI::neironReady == 0; ++i) Steps(1);
  ASSERT_EQ(AI::neironReady, 1);
  EXPECT_EQ(ai.neironPrinter.neiron_in_Porduct, 0);
  EXPECT_EQ(ai.neironPanel->readyNeironsTXT->text, "1");
  Capture("printer-ready");
  Click(printer->Find("Close"));
  EXPECT_FALSE(printer->activeInHierarchy());

  Click(Frame()->Find("Open/Lines"));
  GameObject* lines = Lab("Panels/AIPanel");
  ASSERT_TRUE(lines->activeInHierarchy());
  Click(lines->Find("Window/Pair0Multiplier/Assign"));
  EXPECT_EQ(ai.energy_Bonus->multiplierLine->neiron_Work, 1);
  EXPECT_EQ(AI::neironReady, 0);
  // 50 s of game time for the line's first level.
  for (int i = 0; i < 400 && ai.energy_Bonus->multiplierLine->all_filling == 0; ++i) Steps(1);
  EXPECT_EQ(ai.energy_Bonus->multiplierLine->all_filling, 1);
  Capture("lines");

  Click(lines->Find("Window/Pair0/Bonus"));
  GameObject* bonus = Lab("Panels/AIBonusPanel");
  ASSERT_TRUE(bonus->activeInHierarchy());
  Capture("bonus");
  Click(bonus->Find("Window/Get"));
  EXPECT_FALSE(bonus->activeSelf());
  EXPECT_EQ(ai.energy_Bonus->multiplierLine->all_filling, 0);

  Click(lines->Find("Window/Injections/Info"));
  Capture("injections");
  Click(Lab("Panels/AIInfoPanel/Window/Close"));
  Click(lines->Find("Window/Pair1Time/Assign"));
  ASSERT_TRUE(Lab("Panels/NoNeirons")->activeInHierarchy());
  Capture("no-neurons");
  Click(Lab("Panels/NoNeirons/Window/Close"));
  Click(lines->Find("Window/Close"));
  EXPECT_FALSE(lines->activeSelf());
}

// The frame and the panels at a tall phone's shape.
TEST_F(AILabWindow, TheLabsScreensAtATallShape) {
  Start(540, 1170);
  hub->mnPr->knowledge = 1.2e7f;
  hub->Know_Inc(0.0f);
  Capture("locked-ready");
  ASSERT_FALSE(Frame()->Find("Locked/BuyQuants")->activeInHierarchy());
  Click(Frame()->Find("Locked/BuyKnowledge"));
  ASSERT_TRUE(AIFrame::openStatus_AI);
  Capture("open");
  hub->openClosePanels->OpenNeironPanel();
  Steps(3);
  Capture("printer");
  hub->openClosePanels->CloseNeironPanal();
  Click(Frame()->Find("Open/Lines"));
  Capture("lines");
}

}  // namespace
