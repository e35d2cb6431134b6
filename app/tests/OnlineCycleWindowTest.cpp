// The online event in a real window against our real game server: the location menu's online
// entry shows the running event's countdown and, once the server's clock has passed the event's
// end and the game's cycle has followed it, the next event's start countdown. Screenshots under
// build/frontend-test-output/online-cycle-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Net/HttpService.h"
#include "Engine/UI/Text.h"
#include "OnlineWindowTest.h"
#include "Main_Singlton/LocationButton.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/ServerAddress.h"
#include "../../tests/ServerProcess.h"

namespace {

using C = OnlineEventControler;

constexpr int kActive = 432000;
constexpr int kPending = 86400;

std::string Clock(int seconds) {
  std::string t;
  TXTForm::FormatToStringTime4(t, static_cast<double>(seconds));
  return t;
}

class OnlineCycleWindow : public FrontendTest::OnlineWindowTest {};

TEST_F(OnlineCycleWindow, TheLocationMenuShowsTheActiveThenThePendingCountdown) {
  if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary";
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{443, 960}}) {
    const std::string shape = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(shape);
    ServerProcess server({"--active-seconds", std::to_string(kActive), "--pending-seconds", std::to_string(kPending)});
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(ServerAddress::SetOverride(server.Url()));
    // A quarter of a game second per frame: the prize wait passes in a few hundred frames.
    Start(w, h, 0.25);
    ASSERT_TRUE(PumpUntil([] { return C::curentEventStatus == "ACTIVE"; }, 400));
    EXPECT_EQ(C::mainUrl, server.Url());

    LocationButton* menu = Menu();
    ASSERT_NE(menu, nullptr);
    Engine::GameObject* toggle = menu->gameObject()->Find("LocationMenuButton");
    ASSERT_NE(toggle, nullptr);
    Click(*toggle);
    ASSERT_TRUE(menu->isFrameOpen);
    Steps(8);  // two ticks
    ASSERT_TRUE(menu->event_LockIcon->activeInHierarchy());
    EXPECT_TRUE(menu->eventActive_Go->activeInHierarchy());
    EXPECT_GT(C::curentTimeToEnd, kActive - 60);
    EXPECT_EQ(menu->timerEvent_Txt->text, Clock(C::curentTimeToEnd + 1));
    Capture("online-cycle-active-" + shape + ".png");

    // The server's event nears its end while the game is in the background; back in front, the
    // resync brings the countdown to the server's.
    server.Advance(kActive - 12);
    session->scene().SendApplicationFocus(false);
    session->scene().SendApplicationFocus(true);
    ASSERT_TRUE(PumpUntil([] { return C::curentTimeToEnd <= 12; }, 200));
    server.Advance(20);
    // The end, the prize wait of 300 s and the next event's answer.
    ASSERT_TRUE(PumpUntil([] { return C::thisEvent && C::thisEvent->data.id == 2; }, 1600));
    Steps(8);
    EXPECT_EQ(C::curentEventStatus, "PENDING");
    EXPECT_TRUE(menu->eventPending_Go->activeInHierarchy());
    EXPECT_FALSE(menu->eventActive_Go->activeInHierarchy());
    EXPECT_GT(C::curentTimeToStart, kPending - 400);
    EXPECT_EQ(menu->timerEvent_Txt->text, Clock(C::curentTimeToStart + 1));
    Capture("online-cycle-pending-" + shape + ".png");
    Stop();
    ServerAddress::ClearOverride();
  }
}

}  // namespace
