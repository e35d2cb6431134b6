// Window pixels to the engine's screen, canvas and world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectUtility.h"
#include "FrontendTestSupport.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/GameSession.h"
#include "frontend/GameWindow.h"
#include "frontend/SceneWalker.h"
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

// Window shapes from a long phone to a landscape desktop window.
struct Shape {
  int w, h;
};
constexpr Shape kShapes[] = {{540, 960}, {443, 960}, {540, 1170}, {900, 700}, {768, 1024}};

std::string Name(const Shape& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// Half a window pixel of rounding in the screen size.
constexpr float kSlack = 0.75f;

void ExpectInsideWindow(const Engine::Rect& r, const Shape& s, const std::string& what) {
  EXPECT_GE(r.x, -kSlack) << what;
  EXPECT_GE(r.y, -kSlack) << what;
  EXPECT_LE(r.x + r.width, static_cast<float>(s.w) + kSlack) << what;
  EXPECT_LE(r.y + r.height, static_cast<float>(s.h) + kSlack) << what;
}

// The whole 1080 x 1920 reference lies inside the window and fills it on one axis; elements
// anchored to the canvas edges sit at the window's edges.
TEST(ScreenMapping, ExpandingCanvasShowsTheWholeReferenceAtEveryShape) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(Name(s));
    FrontendTest::SceneFixture f(s.w, s.h);
    Engine::GameObject* root = f.Canvas("Canvas");
    root->GetComponent<Engine::Canvas>()->screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;
    Engine::GameObject* reference = f.Box("Reference", root, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Engine::GameObject* top = f.Box("Top", root, {0.0f, -50.0f}, {100.0f, 100.0f});
    top->rect.anchorMin = top->rect.anchorMax = {0.5f, 1.0f};
    Engine::GameObject* corner = f.Box("Corner", root, {60.0f, 60.0f}, {120.0f, 120.0f});
    corner->rect.anchorMin = corner->rect.anchorMax = {0.0f, 0.0f};
    Engine::GameObject* stretched = f.Box("Stretched", root, {0.0f, 0.0f}, {0.0f, 0.0f});
    stretched->rect.anchorMin = {0.0f, 0.0f};
    stretched->rect.anchorMax = {1.0f, 1.0f};

    auto windowRect = [&](const Engine::GameObject& o) {
      const Engine::Rect c = Engine::RectUtility::WorldRectInCanvas(o);
      const Engine::Vector2 lo = Engine::RectUtility::CanvasToScreen(o, {c.x, c.y});
      const Engine::Vector2 hi = Engine::RectUtility::CanvasToScreen(o, {c.xMax(), c.yMax()});
      return f.mapping.ScreenRectToWindow({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    };
    const Engine::Rect ref = windowRect(*reference);
    ExpectInsideWindow(ref, s, "reference");
    const bool fillsWidth = std::abs(ref.width - static_cast<float>(s.w)) <= 1.0f;
    const bool fillsHeight = std::abs(ref.height - static_cast<float>(s.h)) <= 1.0f;
    EXPECT_TRUE(fillsWidth || fillsHeight) << "shrunk more than the window needs: " << ref.width << "x" << ref.height;
    EXPECT_NEAR(ref.x + ref.width / 2.0f, static_cast<float>(s.w) / 2.0f, kSlack);

    EXPECT_NEAR(windowRect(*top).y, 0.0f, kSlack);
    const Engine::Rect c = windowRect(*corner);
    EXPECT_NEAR(c.x, 0.0f, kSlack);
    EXPECT_NEAR(c.y + c.height, static_cast<float>(s.h), kSlack);
    const Engine::Rect all = windowRect(*stretched);
    EXPECT_NEAR(all.width, static_cast<float>(s.w), 1.0f);
    EXPECT_NEAR(all.height, static_cast<float>(s.h), 1.0f);
  }
}

// The main camera shows the reference's 10.8 x 19.2 world units at every shape, and a world-space
// canvas keeps 100 canvas units to the world unit, so its objects' sizes match their spacing.
TEST(ScreenMapping, TheWorldCameraFitsTheFieldWidthAtEveryShape) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(Name(s));
    FrontendTest::SceneFixture f(s.w, s.h);
    Engine::GameObject* camObj = f.scene->CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Engine::Camera>();
    cam->orthographicSize = 9.6f;
    cam->minimumWidth = 10.8f;
    Engine::GameObject* field = f.Canvas("Field");
    auto* canvas = field->GetComponent<Engine::Canvas>();
    canvas->renderMode = Engine::Canvas::RenderMode::WorldSpace;
    canvas->worldCamera = cam;
    canvas->screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;
    // Two one-unit cells side by side at the field's outer edge.
    Engine::GameObject* a = f.Box("A", field, {0.0f, 0.0f}, {100.0f, 100.0f});
    a->transform.localPosition = {4.9f, 0.0f, 0.0f};
    Engine::GameObject* b = f.Box("B", field, {0.0f, 0.0f}, {100.0f, 100.0f});
    b->transform.localPosition = {3.9f, 0.0f, 0.0f};
    f.scene->Begin();

    const Engine::Vector3 left = Frontend::ScreenToWorld(*cam, f.mapping.WindowToScreen(0.0f, s.h / 2.0f));
    const Engine::Vector3 right =
        Frontend::ScreenToWorld(*cam, f.mapping.WindowToScreen(static_cast<float>(s.w), s.h / 2.0f));
    const Engine::Vector3 up = Frontend::ScreenToWorld(*cam, f.mapping.WindowToScreen(s.w / 2.0f, 0.0f));
    const Engine::Vector3 down =
        Frontend::ScreenToWorld(*cam, f.mapping.WindowToScreen(s.w / 2.0f, static_cast<float>(s.h)));
    EXPECT_GE(right.x - left.x, 10.8f - 0.02f);
    EXPECT_GE(up.y - down.y, 19.2f - 0.02f);
    // Fitted, not zoomed out further than one axis needs.
    EXPECT_TRUE(std::abs(right.x - left.x - 10.8f) < 0.03f || std::abs(up.y - down.y - 19.2f) < 0.03f);

    const Engine::Rect ra = Engine::RectUtility::WorldRectInCanvas(*a);
    const Engine::Rect rb = Engine::RectUtility::WorldRectInCanvas(*b);
    EXPECT_NEAR(ra.center().x - rb.center().x, ra.width, 0.05f) << "cells overlap or leave gaps";
    // The outer cell lies inside the window.
    const Engine::Vector2 edge = Engine::RectUtility::CanvasToScreen(*a, {ra.xMax(), ra.center().y});
    EXPECT_LE(f.mapping.ScreenToWindow(edge).x, static_cast<float>(s.w) + kSlack);
  }
}

std::string PathOf(const Engine::GameObject* o) {
  std::string p = o->name;
  for (const Engine::GameObject* q = o->parent(); q; q = q->parent()) p = q->name + "/" + p;
  return p;
}

// Every control of the game's main screen, built for the window's shape, lies inside it.
struct ControlRects {
  std::vector<std::pair<std::string, Engine::Rect>> buttons;
  void BeginRoot(Engine::GameObject&) {}
  void EndRoot(Engine::GameObject&) {}
  float ExtraScale(const Engine::GameObject&) { return 1.0f; }
  void Leave(const Frontend::NodeGeometry&) {}
  bool Enter(const Frontend::NodeGeometry& n) {
    if (const auto* b = n.object->GetComponent<Engine::Button>(); b && b->enabled() && b->interactable)
      buttons.emplace_back(PathOf(n.object), n.screen);
    return true;
  }
};

class MainScreenShapes : public ::testing::Test {
 protected:
  void TearDown() override { Engine::Screen::SetResolution(1080, 1920); }
  static std::unique_ptr<GameSession> Start(const Shape& s, Frontend::ScreenMapping& mapping) {
    mapping = Frontend::ScreenMapping::ForWindow(s.w, s.h);
    mapping.Apply();
    SessionOptions o;
    o.seconds = 0;
    o.memoryStore = true;
    auto session = std::make_unique<GameSession>(o);
    for (int i = 0; i < 3; ++i) session->Frame();
    return session;
  }
  // Every enabled, interactable button drawn now, as window rects.
  static void ExpectControlsInside(const GameSession& session, const Frontend::ScreenMapping& mapping,
                                   const Shape& s, std::size_t atLeast) {
    ControlRects v;
    Frontend::SceneWalker::Walk(const_cast<GameSession&>(session).scene(), v);
    EXPECT_GE(v.buttons.size(), atLeast);
    for (const auto& [name, screen] : v.buttons) ExpectInsideWindow(mapping.ScreenRectToWindow(screen), s, name);
  }
};

TEST_F(MainScreenShapes, EveryControlLiesInsideTheWindow) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(Name(s));
    Frontend::ScreenMapping mapping;
    auto session = Start(s, mapping);
    // The HUD's buttons and the field's twenty slots at least.
    ExpectControlsInside(*session, mapping, s, 30);
    // The panels too: achievements and settings.
    OpenClosePanels* panels = LnObj::sin->openClosePanels;
    panels->OpenAchivePanel();
    session->Frame();
    ExpectControlsInside(*session, mapping, s, 1);
    Frontend::PressTopClose(session->scene());
    panels->OpenMenuPanel();
    session->Frame();
    ExpectControlsInside(*session, mapping, s, 1);
  }
}

}  // namespace
