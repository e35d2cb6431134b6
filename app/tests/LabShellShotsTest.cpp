// The science lab's shell panels drawn in a real window (under Xvfb when there is no display),
// saved for a look: build/frontend-test-output/lab-*-540x960.png and the tall phone's.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/NewLocationAcces.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Math-Text-UI/LargeNum.h"
#include "Scenes/GameSession.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "frontend/Screenshot.h"
#include "frontend/Window.h"
#include "TestDisplay.h"

namespace {


class LabShellShots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FrontendTest::TestDisplay::Get().ok()) GTEST_SKIP() << "no X display and no Xvfb";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    Stop();
    Engine::Screen::SetResolution(1080, 1920);
    unsetenv("SDL_AUDIODRIVER");
  }
  void Start(int w, int h) {
    Stop();
    Engine::Application::ResetRunState();
    SessionOptions o;
    o.memoryStore = true;
    o.seconds = 0.0;
    session = std::make_unique<GameSession>(o);
    Frontend::WindowOptions opts;
    opts.width = w;
    opts.height = h;
    opts.onFrame = [this] { session->Frame(); };
    window = std::make_unique<Frontend::Window>(opts);
    ASSERT_TRUE(window->Open());
    window->Attach(session->scene());
    Steps(3);
  }
  void Stop() {
    if (window) window->Close();
    window.reset();
    session.reset();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) window->Step();
  }
  void Capture(const std::string& name) {
    Steps(2);
    window->CaptureNextFrame();
    Steps(1);
    const std::string dir = NUCLEON_FRONTEND_TEST_OUTPUT;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(Frontend::WritePng(dir + "/" + name, window->lastCapture())) << name;
  }

  std::unique_ptr<GameSession> session;
  std::unique_ptr<Frontend::Window> window;
};

TEST_F(LabShellShots, TheTutorialTheLocationPanelAndTheResearchPrompt) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{540, 1170}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    Engine::PlayerPrefs::SetFlag("SciensFirstOpen");
    OpenCloseSciensPanels& lab = *LnObj::sin->openCloseSciens;
    TransitionToReactor& tr = *LnObj::sin->transitionTo;
    tr.OpenScientists();
    Capture("lab-screen-" + shape + ".png");
    lab.OpenLearningPanelPanel();
    Capture("lab-tutorial-" + shape + ".png");
    // The last step with its gift.
    for (int i = 1; i <= 7; ++i) lab.LearningPanel->Find("Step" + std::to_string(i))->SetActive(i == 7);
    Capture("lab-tutorial-gift-" + shape + ".png");
    lab.CloseLearningPanelPanel();

    LnObj::sin->mnPr->enegry_scoreNow = LargeNum(9.99e14);
    lab.OpenReactorFirstPanel();
    Capture("lab-location-reactor-" + shape + ".png");
    lab.CloseReactorFirstPanel();
    LnObj::sin->mnPr->enegry_scoreNow = LargeNum(8e20);
    lab.OpenColliderFirstPanel();
    Capture("lab-location-collider-ready-" + shape + ".png");
    lab.CloseColliderFirstPanel();

    tr.GoToMainScene();
    NewLocationAcces::locationNum = 2;
    LnObj::sin->openClosePanels->OpenWarningScienePanel();
    Capture("lab-research-prompt-" + shape + ".png");
    EXPECT_TRUE(LnObj::sin->openClosePanels->warningSciensePanel->Find("Research")->activeInHierarchy());
  }
}

}  // namespace
