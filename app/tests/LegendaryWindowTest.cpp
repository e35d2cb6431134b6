// The legendary seats in a real window (under Xvfb when there is no display): a legend hired
// into the lab's seat with the mouse through the seat, the shop and the hire card, boosting the
// knowledge of the lab's scientists; the seat, the shop and both cards saved for a look under
// build/frontend-test-output/legendary-*.png.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectUtility.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Scenes/GameSession.h"
#include "Sciens/AllScienist.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Scientist.h"
#include "frontend/ScreenMapping.h"
#include "frontend/Screenshot.h"
#include "frontend/Window.h"
#include "GameWindowTest.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;


class LegendaryWindow : public FrontendTest::GameWindowTest {};

}  // namespace

TEST_F(LegendaryWindow, ALegendHiredWithTheMouseBoostsTheLabsKnowledge) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}, std::pair{540, 1170}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    Engine::PlayerPrefs::SetFlag("SciensFirstOpen");
    LnObj& hub = *LnObj::sin;
    OpenClosePanels& ocp = *hub.openClosePanels;
    MnPr& mn = *hub.mnPr;
    hub.transitionTo->OpenScientists();
    Steps(3);
    AllScienist& all = *hub.allScienist;
    all.scientists[0]->HireScientist(0, 0, 1.0f);
    ++all.allOpenScientist;
    const float base = all.scientists[0]->knowlgeProfit;
    mn.prestigeScore = 400000;
    LegendaryScientist& seat = *all.legendaryScientists.at(static_cast<size_t>(Enums::Locations::scientist));
    Capture("legendary-seat-empty-" + shape + ".png");

    Click(*seat.gameObject());
    ASSERT_TRUE(ocp.legendSciensShop->activeInHierarchy());
    Capture("legendary-shop-" + shape + ".png");
    Click(*ocp.legendSciensShop->Find("Window/Portraits/Portrait4"));
    ASSERT_TRUE(ocp.legendSciensShopCard->activeInHierarchy());
    Capture("legendary-hire-card-" + shape + ".png");
    Click(*ocp.legendSciensShopCard->Find("Window/Hire"));
    EXPECT_EQ(seat.variant, 4);
    EXPECT_FLOAT_EQ(mn.prestigeScore, 100000.0f);
    EXPECT_FALSE(ocp.legendSciensShop->activeInHierarchy());
    EXPECT_FLOAT_EQ(all.scientists[0]->knowlgeProfit, base * 1.05f);
    Capture("legendary-seat-hired-" + shape + ".png");

    Click(*seat.gameObject());
    ASSERT_TRUE(ocp.legendSciensCard->activeInHierarchy());
    Capture("legendary-card-" + shape + ".png");
    Click(*ocp.legendSciensCard->Find("Window/Close"));
    EXPECT_FALSE(ocp.legendSciensCard->activeInHierarchy());
  }
}
