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
#include "GameWindowTest.h"

namespace {


class LabShellShots : public FrontendTest::GameWindowTest {};

// The panels are opened by direct calls and not with the mouse, so this test covers how they look
// and not the way to them. Apart from the last check, what it yields is the pictures.
TEST_F(LabShellShots, TheTutorialTheLocationPanelAndTheResearchPrompt) {
  // The first shape is 9:16. The other two share a taller ratio of about 0.46, one reached by a
  // narrower window and one by a higher one.
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}, std::pair{540, 1170}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    // Set after Start, which builds a new session for each shape, and before OpenScientists opens
    // the lab.
    Engine::PlayerPrefs::SetFlag("SciensFirstOpen");
    // These references belong to the current session. The next Start destroys it, so they are
    // fetched again in each round.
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
    // The score is raised before the panel opens, so that the picture shows the panel with this
    // amount in hand.
    LnObj::sin->mnPr->enegry_scoreNow = LargeNum(8e20);
    lab.OpenColliderFirstPanel();
    Capture("lab-location-collider-ready-" + shape + ".png");
    lab.CloseColliderFirstPanel();

    tr.GoToMainScene();
    // This is a static field, so it has to be set before the prompt opens and is not tied to the
    // session's objects.
    NewLocationAcces::locationNum = 2;
    LnObj::sin->openClosePanels->OpenWarningScienePanel();
    Capture("lab-research-prompt-" + shape + ".png");
    // An object counts as active in the hierarchy only if its parents are too, so this also proves
    // that the prompt itself is open.
    EXPECT_TRUE(LnObj::sin->openClosePanels->warningSciensePanel->Find("Research")->activeInHierarchy());
  }
}

}  // namespace
