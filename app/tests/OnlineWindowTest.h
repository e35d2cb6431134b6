#pragma once
// What the window tests against a real game server share: the server's address given back at
// the end, frames pumped while requests are in flight, and the location menu.
#include <chrono>
#include <functional>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Net/HttpService.h"
#include "GameWindowTest.h"
#include "Main_Singlton/LocationButton.h"
#include "OnlineControl/ServerAddress.h"

namespace FrontendTest {

class OnlineWindowTest : public GameWindowTest {
 protected:
  void TearDown() override {
    GameWindowTest::TearDown();
    ServerAddress::ClearOverride();
  }
  // Frames until done holds, waiting on the socket while a request is in flight; bounded by the
  // frames and, against a hang, by wall time (generous: sanitizer builds under a loaded machine
  // draw a frame in tens of milliseconds).
  bool PumpUntil(const std::function<bool()>& done, int maxFrames) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    for (int i = 0; i < maxFrames && std::chrono::steady_clock::now() < end; ++i) {
      if (done()) return true;
      if (Engine::Net::HttpClient* http = Engine::Net::HttpService::Client(); http && http->pending() > 0)
        http->WaitForActivity(10);
      Steps(1);
    }
    return done();
  }
  LocationButton* Menu() const {
    Engine::GameObject* root = session->scene().Find("LocationMenuCanvas");
    return root ? root->GetComponentInChildren<LocationButton>(true) : nullptr;
  }
};

}  // namespace FrontendTest
