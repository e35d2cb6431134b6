// Window pixels to the engine's screen, canvas and world.
#include <gtest/gtest.h>

#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/UI/RectUtility.h"
#include "FrontendTestSupport.h"
#include "frontend/ScreenMapping.h"

namespace {

using Frontend::ScreenMapping;

TEST(ScreenMapping, CoversThePhoneReferenceAtAnyWindowSize) {
  struct Case {
    int w, h;
    float scale;
    int sw, sh;
  };
  const Case cases[] = {
      {540, 960, 2.0f, 1080, 1920},    // the default window: exactly the reference
      {1080, 1920, 1.0f, 1080, 1920},  // full size: pixels are screen pixels
      {1000, 960, 2.0f, 2000, 1920},   // wider than 9:16: the height decides
      {540, 1200, 2.0f, 1080, 2400},   // taller: the width decides, as on a long phone
      {270, 480, 4.0f, 1080, 1920},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const ScreenMapping m = ScreenMapping::ForWindow(c.w, c.h);
    EXPECT_FLOAT_EQ(m.scale, c.scale);
    EXPECT_EQ(m.screenWidth, c.sw);
    EXPECT_EQ(m.screenHeight, c.sh);
  }
}

TEST(ScreenMapping, FlipsYAndRoundTrips) {
  const ScreenMapping m = ScreenMapping::ForWindow(540, 960);
  // Top-left of the window is the top-left of the screen: y = screen height.
  EXPECT_EQ(m.WindowToScreen(0.0f, 0.0f), (Engine::Vector2{0.0f, 1920.0f}));
  EXPECT_EQ(m.WindowToScreen(540.0f, 960.0f), (Engine::Vector2{1080.0f, 0.0f}));
  EXPECT_EQ(m.WindowToScreen(100.0f, 700.0f), (Engine::Vector2{200.0f, 520.0f}));
  const Engine::Vector2 back = m.ScreenToWindow(m.WindowToScreen(123.5f, 456.25f));
  EXPECT_FLOAT_EQ(back.x, 123.5f);
  EXPECT_FLOAT_EQ(back.y, 456.25f);
  // A screen rect's lower-left corner becomes the window rect's top-left.
  const Engine::Rect r = m.ScreenRectToWindow(Engine::Rect{100.0f, 200.0f, 300.0f, 400.0f});
  EXPECT_FLOAT_EQ(r.x, 50.0f);
  EXPECT_FLOAT_EQ(r.y, (1920.0f - 600.0f) / 2.0f);
  EXPECT_FLOAT_EQ(r.width, 150.0f);
  EXPECT_FLOAT_EQ(r.height, 200.0f);
}

TEST(ScreenMapping, MainCameraSizeGivesOneHundredScreenPixelsPerUnit) {
  EXPECT_FLOAT_EQ(Frontend::MainCameraSizeFor(1920), 9.6f);
  EXPECT_FLOAT_EQ(Frontend::MainCameraSizeFor(2400), 12.0f);
}

// The pointer as the game receives it: window pixels -> screen -> the main camera's world.
TEST(ScreenMapping, PointerToWorldThroughTheMainCamera) {
  struct Case {
    int w, h;
    float wx, wy;  // window point
    Engine::Vector3 eye;
    float worldX, worldY;
  };
  const Case cases[] = {
      {540, 960, 270.0f, 480.0f, {0, 0, -10}, 0.0f, 0.0f},     // centre
      {540, 960, 370.0f, 480.0f, {0, 0, -10}, 2.0f, 0.0f},     // 50 window px per unit
      {540, 960, 270.0f, 380.0f, {0, 0, -10}, 0.0f, 2.0f},     // window y down is world y up
      {1080, 1920, 640.0f, 960.0f, {0, 0, -10}, 1.0f, 0.0f},   // 100 px per unit at 1920 px
      {540, 960, 270.0f, 480.0f, {1.5f, -2.0f, -10}, 1.5f, -2.0f},  // camera moved
      {540, 1200, 0.0f, 1200.0f, {0, 0, -10}, -5.4f, -12.0f},  // corner of a tall window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.wx) + "," +
                 std::to_string(c.wy));
    FrontendTest::SceneFixture f(c.w, c.h);
    Engine::GameObject* camObj = f.scene->CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform.localPosition = c.eye;
    auto* cam = camObj->AddComponent<Engine::Camera>();
    cam->orthographicSize = Frontend::MainCameraSizeFor(Engine::Screen::height);
    f.scene->Begin();
    const Engine::Vector3 w = Frontend::ScreenToWorld(*Engine::Camera::main(), f.mapping.WindowToScreen(c.wx, c.wy));
    EXPECT_NEAR(w.x, c.worldX, 1e-4f);
    EXPECT_NEAR(w.y, c.worldY, 1e-4f);
  }
}

TEST(ScreenMapping, PointerToCanvasUnits) {
  FrontendTest::SceneFixture f(540, 960);
  Engine::GameObject* root = f.Canvas("Canvas");
  Engine::GameObject* child = f.Box("Child", root, {0, 0}, {100, 100});
  // At the reference screen one canvas unit is one screen pixel, two per window pixel.
  const Engine::Vector2 c = Frontend::ScreenToCanvas(*child, f.mapping.WindowToScreen(540.0f, 0.0f));
  EXPECT_FLOAT_EQ(c.x, 540.0f);
  EXPECT_FLOAT_EQ(c.y, 960.0f);
  // A wide window: the canvas grows sideways (match 0.5), the centre stays the centre.
  FrontendTest::SceneFixture wide(1000, 960);
  Engine::GameObject* root2 = wide.Canvas("Canvas");
  const Engine::Vector2 centre = Frontend::ScreenToCanvas(*root2, wide.mapping.WindowToScreen(500.0f, 480.0f));
  EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
  const float s = root2->GetComponent<Engine::Canvas>()->scaleFactor();
  const Engine::Vector2 edge = Frontend::ScreenToCanvas(*root2, wide.mapping.WindowToScreen(1000.0f, 480.0f));
  EXPECT_NEAR(edge.x, 1000.0f / s, 1e-2f);
}

}  // namespace
