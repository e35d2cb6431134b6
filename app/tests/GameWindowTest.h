/*
 * Runs one game session inside one SDL window and lets a test act on it the way a player would.
 * Start builds the session first and then the window, whose frame callback runs the session, and
 * Steps is what moves both forward. Clicks go in as SDL events at window pixels worked out from an
 * object's current layout. Capture steps the window again to get a picture and writes it as a PNG.
 * Start may be called repeatedly, since it tears down the previous run first.
 */
#pragma once
// The whole game in a real window on the manual clock, driven by SDL mouse events, with
// screenshots under build/frontend-test-output/.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectUtility.h"
#include "Scenes/GameSession.h"
#include "TestDisplay.h"
#include "frontend/ScreenMapping.h"
#include "frontend/Screenshot.h"
#include "frontend/Window.h"

namespace FrontendTest {

class GameWindowTest : public ::testing::Test {
 protected:
  using GameObject = Engine::GameObject;
  using Vector2 = Engine::Vector2;

 protected:
  void SetUp() override {
    // GTEST_SKIP leaves SetUp and the test body does not run, but TearDown still does, so Stop has
    // to cope with a window and session that were never made.
    if (!FrontendTest::TestDisplay::Get().ok()) GTEST_SKIP() << "no X display and no Xvfb";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    Stop();
    // The engine screen size is global, so it is put back for whichever test runs next in the
    // process.
    Engine::Screen::SetResolution(1080, 1920);
    unsetenv("SDL_AUDIODRIVER");
  }
  // frameStep > 0: game seconds per frame instead of the session's own step.
  void Start(int w, int h, double frameStep = 0.0) {
    Stop();
    Engine::Application::ResetRunState();
    SessionOptions o;
    o.memoryStore = true;
    o.seconds = 0.0;  // the manual clock, one frame step per frame
    if (frameStep > 0.0) o.frameStep = frameStep;
    session = std::make_unique<GameSession>(o);
    Frontend::WindowOptions opts;
    opts.width = w;
    opts.height = h;
    // The callback looks the session up through this on every call, so the session has to outlive
    // the window's last frame.
    opts.onFrame = [this] { session->Frame(); };
    window = std::make_unique<Frontend::Window>(opts);
    ASSERT_TRUE(window->Open());
    window->Attach(session->scene());
    Steps(3);
  }
  void Stop() {
    // The window goes first because its callback uses the session. Calling Stop twice, or before
    // Start, does nothing.
    if (window) window->Close();
    window.reset();
    session.reset();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) window->Step();
  }
  // Goes from canvas rect to engine screen to window pixels. The result holds for the layout at
  // the time of the call, so ask again after anything scrolls or moves.
  Vector2 WindowPointOf(const GameObject& o) const {
    const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(o);
    return window->mapping().ScreenToWindow(Engine::RectUtility::CanvasToScreen(o, r.center()));
  }
  void Mouse(Uint32 type, Vector2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window->windowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  // The point is taken once, so the release lands where the press did even if the press changes
  // the layout. The frame in between lets the press be handled before the release.
  void Click(const GameObject& o) {
    const Vector2 at = WindowPointOf(o);
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Steps(1);
    Mouse(SDL_MOUSEBUTTONUP, at);
    Steps(2);
  }
  void Capture(const std::string& name) {
    Steps(2);
    // The request has to come before the step that draws the picture; the two steps ahead of it
    // let recent changes settle.
    window->CaptureNextFrame();
    Steps(1);
    const std::string dir = NUCLEON_FRONTEND_TEST_OUTPUT;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(Frontend::WritePng(dir + "/" + name, window->lastCapture())) << name;
  }

  std::unique_ptr<GameSession> session;
  std::unique_ptr<Frontend::Window> window;
};

}  // namespace FrontendTest
