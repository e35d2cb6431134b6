// The finished event's panels in a real window: the prize panel of a given result taken with the
// mouse, the medal gallery opened from the achievements panel, and the prize wait's countdown.
// Screenshots under build/frontend-test-output/online-prizes-*.png.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Text.h"
#include "GameWindowTest.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/BonusForOnlinePoints/MedalInPanel.h"
#include "OnlineControl/BonusForOnlinePoints/MedalOnlinePanel.h"
#include "OnlineControl/GetPrizeForEvent/PrizePanelOnline.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/WaitRewadrForOnlinePanel.h"

namespace {

using C = OnlineEventControler;

// Panels() looks the hub up through LnObj::sin on each call, so no panel pointer is carried over
// from one pass of a shape loop to the next.
class OnlinePrizesWindow : public FrontendTest::GameWindowTest {
 protected:
  static OpenClosePanels* Panels() { return LnObj::sin->openClosePanels; }
  // A successful answer in which only the id varies between callers; fields not set here keep the
  // defaults of ApiResponse.
  static ApiResponse Answer(int id) {
    ApiResponse a;
    a.success = true;
    a.data.id = id;
    a.data.type = "GUN";
    a.data.status = "PENDING";
    return a;
  }
};

// Both windows are 960 high, so only the width changes: 540 gives 9:16, 443 a clearly narrower
// screen.
const std::pair<int, int> kShapes[] = {{540, 960}, {443, 960}};

TEST_F(OnlinePrizesWindow, ThePrizeOfAGivenResultIsTakenWithTheMouse) {
  // The trace adds the shape to failure messages. A failed ASSERT returns from the whole test
  // body, so the remaining shape and Stop() are then skipped.
  for (const auto& [w, h] : kShapes) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    MnPr* mn = LnObj::sin->mnPr;
    // Balances before the prize, since the checks after the click compare differences and must not
    // depend on what the session starts with.
    const int quants = mn->quant;
    const int points = mn->online_BonusPoints;
    // The event state is put in place before the panel opens. The answer's id, 8, is one above the
    // current event number, 7, which the result also carries.
    C::thisEvent = Answer(8);
    C::eventNumber = 7;
    C::lastEventData = LastEvent(2, 48250.0, 1500, 7);
    Panels()->OpenLastEventPrizePanel();
    Steps(3);
    Engine::GameObject* panel = Panels()->onlineLastEventScore;
    ASSERT_TRUE(panel->activeInHierarchy());
    const MedalInPanel* card = panel->GetComponent<PrizePanelOnline>()->medal;
    EXPECT_EQ(card->rank_Txt->text, "2");
    EXPECT_EQ(card->QuantBonus_Txt->text, "175");
    EXPECT_EQ(card->PointBonus_Txt->text, "185");
    EXPECT_FALSE(card->medalName_Tr_Txt->text.empty());
    Capture("online-prizes-prize-" + shape + ".png");

    // The click only hides the panel: the object is still read on the next line, so it must
    // outlive its closing.
    Click(*panel->Find("Window/Take"));
    EXPECT_FALSE(panel->activeInHierarchy());
    // The same 175 and 185 that the card showed must be credited, exactly once.
    EXPECT_EQ(mn->quant, quants + 175);
    EXPECT_EQ(mn->online_BonusPoints, points + 185);
    EXPECT_EQ(C::eventNumber, 8);
    Stop();
  }
}

TEST_F(OnlinePrizesWindow, TheGalleryOpensFromTheAchievementsAndShowsTheMedalsBestFirst) {
  for (const auto& [w, h] : kShapes) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    // An older plain medal, then a better one.
    C::history_online.events = {LastEvent(600, 812.0, 1000, 4), LastEvent(3, 96500.0, 1000, 5)};
    Panels()->OpenAchivePanel();
    Steps(3);
    Engine::GameObject* button = Panels()->achivePanel->Find("OnlineMedals");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy());
    Click(*button);
    Steps(2);
    Engine::GameObject* galleryGo = Panels()->medal_Online_Panel;
    ASSERT_TRUE(galleryGo->activeInHierarchy());
    const MedalOnlinePanel* gallery = galleryGo->GetComponent<MedalOnlinePanel>();
    EXPECT_TRUE(gallery->medalGO[0]->activeInHierarchy());
    EXPECT_TRUE(gallery->medalGO[1]->activeInHierarchy());
    // Two results fill slots 0 and 1. activeSelf checks that slot 2 itself is switched off,
    // whatever its parents' state.
    EXPECT_FALSE(gallery->medalGO[2]->activeSelf());
    // The history was given with rank 600 first, so finding 3 in front shows sorting by rank, not
    // insertion order.
    EXPECT_EQ(gallery->medalClass[0]->rank_Txt->text, "3");
    EXPECT_EQ(gallery->medalClass[1]->rank_Txt->text, "600");
    Capture("online-prizes-gallery-" + shape + ".png");

    Click(*galleryGo->Find("Window/Close"));
    EXPECT_FALSE(galleryGo->activeInHierarchy());
    // Closing the gallery must leave the panel it was opened from still open.
    EXPECT_TRUE(Panels()->achivePanel->activeInHierarchy());
    Stop();
  }
}

TEST_F(OnlinePrizesWindow, TheWaitPanelCountsThePrizeWaitDown) {
  for (const auto& [w, h] : kShapes) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    Start(w, h);
    C::timerForGetPrize = 300;
    Panels()->OpenEventEndCongratulatedPanel();
    Steps(3);
    Engine::GameObject* panel = Panels()->congratulatedEventEnd;
    ASSERT_TRUE(panel->activeInHierarchy());
    const Engine::Text* timer = panel->GetComponent<WaitRewadrForOnlinePanel>()->timer_Txt;
    // 300 seconds are 5 full minutes and 0 seconds; the three frames already run must not have
    // moved the display to 04 : 59.
    EXPECT_EQ(timer->text, "05 : 00");
    Capture("online-prizes-wait-" + shape + ".png");
    Click(*panel->Find("Window/Close"));
    EXPECT_FALSE(panel->activeInHierarchy());
    Stop();
  }
}

}  // namespace
