// The lab's scientists in a real window (under Xvfb when there is no display): a scientist hired
// with the mouse through the seat, the shop and the hire card, then its knowledge growing on the
// clock; the seats, the shop, the cards and the slot offer saved for a look under
// build/frontend-test-output/scientists-*.png.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectUtility.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Scenes/GameSession.h"
#include "Sciens/AllScienist.h"
#include "Sciens/Litlle/InfoScienistCard.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Scientist.h"
#include "frontend/ScreenMapping.h"
#include "frontend/Screenshot.h"
#include "frontend/Window.h"
#include "GameWindowTest.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;


// Adds no members of its own, so all the window handling comes from GameWindowTest and the two
// tests share only the suite name.
class ScientistsWindow : public FrontendTest::GameWindowTest {};

// Follows one hire from empty seat to growing balance. Each click depends on the panel the
// previous one opened, so the order of the steps is the path a player takes.
TEST_F(ScientistsWindow, AScientistHiredWithTheMouseProducesKnowledge) {
  Start(540, 960);
  // Stored after Start but before OpenScientists, so the lab opens with the flag already set.
  Engine::PlayerPrefs::SetFlag("SciensFirstOpen");
  // The hub is dereferenced unchecked, so Start must have run before this line.
  LnObj& hub = *LnObj::sin;
  OpenCloseSciensPanels& lab = *hub.openCloseSciens;
  MnPr& mn = *hub.mnPr;
  hub.transitionTo->OpenScientists();
  Steps(3);
  // Enough for the hire, whose price shows in the balance checked below: 1000 - 100 = 900.
  mn.prestigeScore = 1000;
  Scientist& seat = *hub.allScienist->scientists.at(0);
  Capture("scientists-seats-empty-540x960.png");

  Click(*seat.gameObject());
  // An ASSERT, because the next click looks up a portrait inside this panel and means nothing if
  // the panel stayed shut.
  ASSERT_TRUE(lab.shopSciensPanel->activeInHierarchy());
  Capture("scientists-shop-540x960.png");
  // The 7 in the portrait's name is the variant the seat must report once hired.
  Click(*lab.shopSciensPanel->Find("Portraits/Portrait7"));
  ASSERT_TRUE(lab.shopInfoSciensPanel->activeInHierarchy());
  Capture("scientists-hire-card-540x960.png");
  Click(*lab.shopInfoSciensPanel->Find("Window/Hire"));
  EXPECT_TRUE(seat.Hired());
  EXPECT_EQ(seat.scienstVariant, 7);
  EXPECT_FLOAT_EQ(mn.prestigeScore, 900.0f);
  // Hiring closes the card but not the shop behind it, which is why the shop still needs its own
  // click on Close.
  EXPECT_FALSE(lab.shopInfoSciensPanel->activeInHierarchy());
  // Tests the portrait's own switch; activeInHierarchy would also be false if just a parent were
  // hidden.
  EXPECT_FALSE(lab.shopSciensPanel->Find("Portraits/Portrait7")->activeSelf());
  Click(*lab.shopSciensPanel->Find("Close"));
  EXPECT_FALSE(lab.shopSciensPanel->activeInHierarchy());

  // One knowledge a second, on the one-second tick of the game's clock.
  EXPECT_FLOAT_EQ(mn.knowledgeSpeed, 1.0f);
  // Growth is measured from this reading, so whatever knowledge was earned before it does not
  // count.
  const float before = mn.knowledge;
  // 300 steps are five seconds at sixty steps a second, so about 5 knowledge is due. The bounds of
  // 4 and 6 allow for one tick falling on either side of the measured span.
  Steps(60 * 5);
  EXPECT_GE(mn.knowledge, before + 4.0f);
  EXPECT_LE(mn.knowledge, before + 6.0f);
  Capture("scientists-seats-hired-540x960.png");
}

TEST_F(ScientistsWindow, TheCardsTheStudyAndTheSlotOfferAtThreeShapes) {
  // Every shape calls Start again, and the references to the hub and the lab are taken afterwards
  // inside the loop, so none is carried over from the previous pass.
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}, std::pair{540, 1170}, std::pair{900, 700}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    Engine::PlayerPrefs::SetFlag("SciensFirstOpen");
    LnObj& hub = *LnObj::sin;
    OpenCloseSciensPanels& lab = *hub.openCloseSciens;
    MnPr& mn = *hub.mnPr;
    hub.transitionTo->OpenScientists();
    Steps(3);
    AllScienist& all = *hub.allScienist;
    for (int i = 0; i < 12; ++i) {
      // Hires directly instead of through the shop, with different arguments per seat: the first
      // runs from 0 to 11, the second from 0 to 22.
      all.scientists[static_cast<size_t>(i)]->HireScientist(i, i * 2, 1.0f);
      ++all.allOpenScientist;
    }
    all.scientists[11]->levelNow = 24;
    // Called after levelNow is written, so the texts are set with 24 in place before the pictures
    // are taken.
    all.scientists[11]->AppointTexts();
    mn.antimatterScore = 100;
    mn.quant = 20;
    mn.prestigeScore = 5000;
    // A running doubling, and a study with its slot.
    all.scientists[1]->timer_RwrBonus = 2700;
    // The timer field has to be filled first, since this call takes no duration.
    all.scientists[1]->RewardBonusTimer();
    // The 300 given here returns below: after the slot is bought its timer must read 150, half of
    // it.
    all.scientists[2]->Study(true, 300);
    Capture("scientists-seats-" + shape + ".png");

    Click(*all.scientists[1]->gameObject());
    ASSERT_TRUE(lab.infoSciensPanel->activeInHierarchy());
    Capture("scientists-card-" + shape + ".png");
    Click(*lab.infoSciensPanel->Find("Break"));
    ASSERT_TRUE(lab.breakScientInfo->activeInHierarchy());
    Capture("scientists-break-" + shape + ".png");
    Click(*lab.breakScientInfo->Find("Window/Close"));
    lab.CloseInfoScienistPanel();
    // Lets two frames pass with the card closed before the next seat is clicked.
    Steps(2);

    Click(*all.scientists[11]->gameObject());
    Capture("scientists-card-max-" + shape + ".png");
    lab.CloseInfoScienistPanel();
    Steps(2);

    // Pressing a studying seat does nothing; its slot opens the offer.
    Click(*all.scientists[2]->gameObject());
    // Meaningful because the card was closed just above: had it been left open, this could not
    // tell an ignored press from an old panel.
    EXPECT_FALSE(lab.infoSciensPanel->activeInHierarchy());
    Click(*all.scientists[2]->book->Find("University"));
    ASSERT_TRUE(lab.byUniverSlotPanel->activeInHierarchy());
    Capture("scientists-slot-offer-" + shape + ".png");
    Click(*lab.byUniverSlotPanel->Find("Buy"));
    EXPECT_TRUE(all.scientists[2]->univerSlot->bought);
    EXPECT_EQ(all.scientists[2]->univerSlot->timer, 150);
    Capture("scientists-slot-bought-" + shape + ".png");
  }
}

}  // namespace
