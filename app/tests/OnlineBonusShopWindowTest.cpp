// The online bonus shop in a real window: with online points given, the location bar's shop
// button opens the shop, a buy button pressed with the mouse starts a line and the points fall,
// and the running list opened from the HUD icon shows the line's row counting down.
// Screenshots under build/frontend-test-output/online-shop-*.png.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameWindowTest.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/BonusForOnlinePoints/LineOfBonusLists.h"
#include "OnlineControl/BonusForOnlinePoints/OnlineBonusListPanel.h"
#include "OnlineControl/LineBonusOnline.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/OnlineUpgradeSystemPanel.h"

namespace {

using B = BonusForOnlinePoints;

// Adds dragging to the window fixture, which by itself can only press and release.
class OnlineBonusShopWindow : public FrontendTest::GameWindowTest {
 protected:
  static OpenClosePanels* Panels() { return LnObj::sin->openClosePanels; }
  // The held-button mask marks the motion as part of a drag. The event carries an absolute
  // position and no relative movement.
  void Motion(Vector2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window->windowId();
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<int>(at.x);
    e.motion.y = static_cast<int>(at.y);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  // Moves in twelve equal parts with a frame after each, so the scroll view sees a steady drag and
  // not one jump. A drag of 500 pixels advances about 42 per frame.
  void Drag(Vector2 from, Vector2 to) {
    Mouse(SDL_MOUSEBUTTONDOWN, from);
    Steps(1);
    for (int i = 1; i <= 12; ++i) {
      Motion(from + (to - from) * (static_cast<float>(i) / 12.0f));
      Steps(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, to);
    Steps(2);
  }
  // Returns null if the canvas is missing or holds no LocationButton, so callers check before use.
  // Inactive children are searched too.
  LocationButton* Menu() const {
    Engine::GameObject* root = session->scene().Find("LocationMenuCanvas");
    return root ? root->GetComponentInChildren<LocationButton>(true) : nullptr;
  }
};

TEST_F(OnlineBonusShopWindow, TheBarOpensTheShopAPurchaseStartsALineAndTheListCountsItDown) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    // A quarter of a game second per frame: every four frames are one second, which is what the
    // step counts below rely on.
    Start(w, h, 0.25);
    LnObj::sin->IncreaseMainOnlineScore(60);
    // Kept for later: the same icon has to be hidden now, appear once a line runs, and then open
    // the running list.
    Engine::GameObject* icon = LnObj::sin->onlineBonus->medalOnline;
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->activeInHierarchy()) << "nothing runs yet";

    LocationButton* menu = Menu();
    ASSERT_NE(menu, nullptr);
    Click(*menu->gameObject()->Find("LocationMenuButton"));
    Steps(4);
    ASSERT_TRUE(menu->prizeFor_LockIcon->activeInHierarchy());
    Capture("online-shop-bar-" + shape + ".png");
    // A running event as the cycle leaves it, for the countdown and its caption.
    OnlineEventControler::curentEventStatus = OnlineEventControler::active;
    // 108125 seconds are 1 day, 6 hours, 2 minutes and 5 seconds, which the panel shows as
    // 01:06:02:05. Both fields are static and are set before the shop opens.
    OnlineEventControler::curentTimeToEnd = 30 * 3600 + 125;
    Click(*menu->prizeFor_LockIcon->Find("Button"));
    Steps(2);
    Engine::GameObject* shopGo = Panels()->onlineUpgrade;
    ASSERT_TRUE(shopGo->activeInHierarchy());
    auto* shop = shopGo->GetComponent<OnlineUpgradeSystemPanel>();
    EXPECT_EQ(shop->totalPoints_Txt->text, "60");
    EXPECT_EQ(shop->trTexts.top_OnlineBonus->text, "ONLINE BONUSES");
    EXPECT_TRUE(shop->afterTxt_GO->activeInHierarchy());
    EXPECT_EQ(shop->timer_Txt->text, "01:06:02:05");
    Capture("online-shop-" + shape + ".png");

    // Level 1 of the first line: 7 points for 30 minutes.
    BonusOnlineOneBlock& block = *shop->allLines[0]->Block(1);
    // Fatal, because a click on a locked button would buy nothing and the checks after it would
    // mislead.
    ASSERT_TRUE(block.by_Bttn->interactable);
    Click(*block.by_Bttn->gameObject());
    Steps(2);
    // 60 points less the price of 7.
    EXPECT_EQ(LnObj::sin->mnPr->online_BonusPoints, 53);
    // Holds the index of the level that was bought, the same 1 that was passed to Block.
    EXPECT_EQ(B::antimater_WorkNum, 1);
    // Half an hour is 1800 seconds and the few frames since the click use up little more than one,
    // so the margin of ten leaves room without hiding a wrong duration.
    EXPECT_GT(B::antimater_inc_Timer, 1790);
    EXPECT_TRUE(block.timerBlock_Go->activeInHierarchy());
    EXPECT_FALSE(shop->allLines[0]->Block(0)->by_Bttn->interactable) << "another level runs";
    Steps(8);  // the points text follows on the tick
    EXPECT_EQ(shop->totalPoints_Txt->text, "53");
    Capture("online-shop-bought-" + shape + ".png");

    // The last row is reached by dragging the column up; its cheapest level is bought there.
    Engine::GameObject* rows = shopGo->Find("Window/Rows");
    ASSERT_NE(rows, nullptr);
    const Vector2 centre = WindowPointOf(*rows);
    // Window y grows downwards, so going from +250 to -250 pulls the column up. Three drags make
    // up to 1500 window pixels of travel, and the position is checked afterwards.
    for (int i = 0; i < 3; ++i) Drag({centre.x + 5.0f, centre.y + 250.0f}, {centre.x + 5.0f, centre.y - 250.0f});
    Engine::GameObject* lastBuy = shop->allLines[8]->Block(0)->by_Bttn->gameObject();
    // Measured after the drags, since scrolling has moved the button. The two checks that follow
    // make sure the click falls inside the window's height.
    const Vector2 at = WindowPointOf(*lastBuy);
    ASSERT_GT(at.y, 0.0f);
    ASSERT_LT(at.y, static_cast<float>(h));
    Click(*lastBuy);
    Steps(2);
    // Level 0 is a valid running level here, so zero means the first block was bought and not that
    // nothing runs.
    EXPECT_EQ(B::handleChance_WorkNum, 0);
    // This level costs one point: 53 becomes 52.
    EXPECT_EQ(LnObj::sin->mnPr->online_BonusPoints, 52);
    Capture("online-shop-last-row-" + shape + ".png");

    Click(*shopGo->Find("Window/Close"));
    Steps(2);
    EXPECT_FALSE(shopGo->activeInHierarchy());
    ASSERT_TRUE(icon->activeInHierarchy());
    Click(*icon);
    Steps(2);
    Engine::GameObject* listGo = Panels()->onlineBonusListPanel;
    ASSERT_TRUE(listGo->activeInHierarchy());
    auto* list = listGo->GetComponent<OnlineBonusListPanel>();
    LineOfBonusLists* row = list->allLine[0];
    EXPECT_TRUE(row->thisObj->activeInHierarchy());
    EXPECT_FALSE(list->allLine[1]->thisObj->activeInHierarchy());
    EXPECT_TRUE(list->allLine[8]->thisObj->activeInHierarchy());
    EXPECT_EQ(list->allLine[8]->percent_Txt->text, "+3.5%");
    EXPECT_EQ(row->percent_Txt->text, "+50%");
    // The text and the fill are both saved before the twelve frames, which are three game seconds.
    const std::string before = row->timer_Txt->text;
    const float fillBefore = row->fillingImg->fillAmount();
    Steps(12);
    EXPECT_NE(row->timer_Txt->text, before) << "counts down on the tick";
    // Three seconds out of 1800 shrink the bar by less than 0.2 percent, so the test asks for a
    // smaller value and not for an amount.
    EXPECT_LT(row->fillingImg->fillAmount(), fillBefore);
    Capture("online-shop-list-" + shape + ".png");

    Click(*listGo->Find("Window/Close"));
    Steps(2);
    EXPECT_FALSE(listGo->activeInHierarchy());
    // The pointers taken in this round die with the session here; the next shape fetches its own.
    Stop();
  }
}

}  // namespace
