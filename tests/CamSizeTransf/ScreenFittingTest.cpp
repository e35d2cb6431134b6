// Screen fitting: the safe area against 16:9, the safe-area rectangle and the scaled positions.
#include <gtest/gtest.h>

#include <memory>

#include "CamSizeTransf/CameraSize.h"
#include "CamSizeTransf/SafeArea.h"
#include "CamSizeTransf/TranspformUIElements.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectUtility.h"
#include "Scenes/GameSession.h"
#include "Shop/ChangePositions.h"
#include "Shop/ShopManager.h"

namespace {

// A scene of one element at y = 400 (x = 30) and the fitting components, on a given screen.
class ScreenFitting : public ::testing::Test {
 protected:
  // The screen and CameraSize's results are static and would leak into the next test.
  void TearDown() override {
    Engine::Screen::SetResolution(1080, 1920);
    CameraSize::ResetStatics();
  }
  // Replaces the whole scene, so pointers taken from an earlier Build are dead afterwards. Tests
  // add their components next and then start the scene themselves.
  void Build(int w, int h, Engine::Rect safe) {
    Engine::Screen::SetResolution(w, h);
    Engine::Screen::safeArea = safe;
    scene = std::make_unique<Engine::Scene>(std::make_shared<Engine::ManualClock>());
    Engine::GameObject* camObj = scene->CreateObject("Main Camera");
    // The tag is how the fitting component finds its camera; the tests never assign one.
    camObj->tag = "MainCamera";
    camera = camObj->AddComponent<Engine::Camera>();
    camera->orthographicSize = 9.6f;
    element = scene->CreateObject("Element");
    element->rect.anchoredPosition = {30.0f, 400.0f};
  }
  std::unique_ptr<Engine::Scene> scene;
  Engine::Camera* camera = nullptr;
  Engine::GameObject* element = nullptr;
};

// The factor is height / width of the safe area divided by 16/9: 2000 / 1000 / 1.7778 = 1.125.
// Elements take half of the excess, 400 * (1 + 0.125 / 2) = 425. At a factor of 1 or below the
// flag is set and nothing moves, so 1200 x 1920 with 0.9 stays at 400.
TEST_F(ScreenFitting, TheSafeAreaAgainstSixteenByNine) {
  const struct {
    const char* name;
    float safeW, safeH;
    float incr;
    bool little;
    float y;
  } cases[] = {
      {"2:1", 1000.0f, 2000.0f, 1.125f, false, 425.0f},
      {"16:9", 1080.0f, 1920.0f, 1.0f, true, 400.0f},
      {"wider", 1200.0f, 1920.0f, 0.9f, true, 400.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // TearDown runs once per test and not per case, so the statics are cleared here.
    CameraSize::ResetStatics();
    Build(static_cast<int>(c.safeW), static_cast<int>(c.safeH), {0.0f, 0.0f, c.safeW, c.safeH});
    auto* fit = element->AddComponent<CameraSize>();
    // The list has to be filled before the scene begins, as that is when the positions are
    // changed.
    fit->rectTransforms = {element};
    scene->Begin();
    EXPECT_NEAR(CameraSize::incrTransform, c.incr, 1e-6f);
    EXPECT_EQ(CameraSize::LittleProporzia, c.little);
    EXPECT_FLOAT_EQ(element->rect.anchoredPosition.y, c.y);
    EXPECT_FLOAT_EQ(element->rect.anchoredPosition.x, 30.0f);
    EXPECT_EQ(fit->mainCamera, camera);
  }
}

TEST_F(ScreenFitting, AnEmptyListLeavesTheProportionFlagAlone) {
  Build(1080, 1920, {0.0f, 0.0f, 1080.0f, 1920.0f});
  // At 16:9 a filled list would set the flag to true, so a flag that stays false shows that it was
  // not written. The factor is still computed.
  CameraSize::LittleProporzia = false;
  element->AddComponent<CameraSize>();
  scene->Begin();
  EXPECT_FALSE(CameraSize::LittleProporzia);
  EXPECT_FLOAT_EQ(CameraSize::incrTransform, 1.0f);
}

// An area of 0 x 0 has no proportion: 0 / 0 gives NaN, which would spread into the position. The
// factor reads 0 and the element keeps its place.
TEST_F(ScreenFitting, AnEmptySafeAreaChangesNothing) {
  Build(1080, 1920, {0.0f, 0.0f, 0.0f, 0.0f});
  auto* fit = element->AddComponent<CameraSize>();
  fit->rectTransforms = {element};
  scene->Begin();
  EXPECT_FLOAT_EQ(CameraSize::incrTransform, 0.0f);
  EXPECT_FLOAT_EQ(element->rect.anchoredPosition.y, 400.0f);
}

TEST_F(ScreenFitting, TheCameraShowsTallScreensWhole) {
  const struct {
    int w, h;
    // A tall screen enlarges the view by its full factor, 2400 / 1080 / 1.7778 = 1.25 and 9.6 *
    // 1.25 = 12. A wide one does not shrink it: 1200 x 1920 gives 0.9 and the size stays 9.6.
    float size;
  } cases[] = {{1080, 2400, 12.0f}, {1080, 1920, 9.6f}, {1200, 1920, 9.6f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.h);
    Build(c.w, c.h, {0.0f, 0.0f, static_cast<float>(c.w), static_cast<float>(c.h)});
    auto* fit = element->AddComponent<CameraSize>();
    scene->Begin();
    fit->OrtograficSize();
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
  }
}

TEST_F(ScreenFitting, TheSafeAreaRectangleTakesTheSafeAreaAsAnchors) {
  const struct {
    const char* name;
    int w, h;
    Engine::Rect safe;
    // Anchors are fractions of the screen. With the notch, the lower edge is 100 / 2000 = 0.05 and
    // the upper one (100 + 1800) / 2000 = 0.95.
    Engine::Vector2 min, max;
  } cases[] = {
      {"full screen", 1080, 1920, {0.0f, 0.0f, 1080.0f, 1920.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}},
      {"notch and bar", 1000, 2000, {0.0f, 100.0f, 1000.0f, 1800.0f}, {0.0f, 0.05f}, {1.0f, 0.95f}},
      {"side cut", 2000, 1000, {100.0f, 0.0f, 1800.0f, 1000.0f}, {0.05f, 0.0f}, {0.95f, 1.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.w, c.h, c.safe);
    element->AddComponent<SafeArea>();
    scene->Begin();
    EXPECT_FLOAT_EQ(element->rect.anchorMin.x, c.min.x);
    EXPECT_FLOAT_EQ(element->rect.anchorMin.y, c.min.y);
    EXPECT_FLOAT_EQ(element->rect.anchorMax.x, c.max.x);
    EXPECT_FLOAT_EQ(element->rect.anchorMax.y, c.max.y);
  }
}

TEST_F(ScreenFitting, ElementsScaleWithTheWholeScreen) {
  const struct {
    const char* name;
    int w, h;
    // Unlike CameraSize, this applies the full factor and also shrinks: 400 * 1.25 = 500 on the
    // taller screen, and 1620 / 1080 / 1.7778 = 0.84375 gives 337.5 on the wider one.
    float y;
  } cases[] = {{"taller", 1080, 2400, 500.0f}, {"16:9", 1080, 1920, 400.0f}, {"wider", 1080, 1620, 337.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The safe area does not count here: a notch changes nothing.
    Build(c.w, c.h, {0.0f, 0.0f, static_cast<float>(c.w), static_cast<float>(c.h) - 200.0f});
    element->AddComponent<TranspformUIElements>()->transforms = {element};
    scene->Begin();
    EXPECT_NEAR(element->rect.anchoredPosition.y, c.y, 1e-3f);
    EXPECT_FLOAT_EQ(element->rect.anchoredPosition.x, 30.0f);
  }
}

// The shop's manager has the fields scaled when it starts, only where the screen is 16:9 or wider.
TEST_F(ScreenFitting, TheFieldsGrowOnlyOnScreensOfSmallProportion) {
  for (const bool little : {false, true}) {
    SCOPED_TRACE(little);
    Build(1080, 1920, {0.0f, 0.0f, 1080.0f, 1920.0f});
    // Set by hand, since this scene has no CameraSize to compute it.
    CameraSize::LittleProporzia = little;
    Engine::GameObject* slots = scene->CreateObject("Slots");
    Engine::GameObject* reactor = scene->CreateObject("Reactor");
    Engine::GameObject* collider = scene->CreateObject("Collider");
    for (Engine::GameObject* o : {slots, reactor, collider}) o->transform.localScale = {0.9f, 0.9f, 1.0f};
    Engine::GameObject* shop = scene->CreateObject("ShopManager");
    auto* positions = shop->AddComponent<ChangePositions>();
    positions->slots = slots;
    positions->reactor = reactor;
    positions->collider_C = collider;
    shop->AddComponent<ShopManager>()->changePositions = positions;
    // A full frame is run so that the shop manager's start, which triggers the scaling, takes
    // place.
    scene->Frame();
    const Engine::Vector3 kept{0.9f, 0.9f, 1.0f};
    // Scaling replaces the scale and does not multiply it: 0.9 becomes 1.0, and z becomes 0. The
    // collider gets a larger value than the other two.
    EXPECT_EQ(slots->transform.localScale, little ? Engine::Vector3(1.0f, 1.0f, 0.0f) : kept);
    EXPECT_EQ(reactor->transform.localScale, little ? Engine::Vector3(1.0f, 1.0f, 0.0f) : kept);
    EXPECT_EQ(collider->transform.localScale, little ? Engine::Vector3(1.2121f, 1.2121f, 0.0f) : kept);
  }
}

// The whole game at a 16:9 and a taller screen: the flag is set from the scene's own lists, the
// fields scale and the reactor's rows spread, and none of it leaves the canvas, which the
// expanding canvases make at least the reference's 1080 x 1920.
class ScreenFittingInTheGame : public ::testing::Test {
 protected:
  void TearDown() override {
    // The session goes first, so that it never sees the resolution being put back.
    session.reset();
    Engine::Screen::SetResolution(1080, 1920);
  }
  // The old session is destroyed before the next is created, because they share static state. The
  // resolution is set in between so that the new scene is built for it, and one frame lets the
  // starts run.
  void Start(int w, int h) {
    session.reset();
    Engine::Screen::SetResolution(w, h);
    SessionOptions o;
    o.seconds = 0;
    o.memoryStore = true;
    session = std::make_unique<GameSession>(o);
    session->Frame();
  }
  Engine::Rect CanvasRect(const char* path) const {
    Engine::GameObject* o = session->scene().Find(path);
    EXPECT_NE(o, nullptr) << path;
    // A missing object is reported but does not crash the test. The empty rectangle returned would
    // pass the bounds checks, so the expectation above is what exposes a wrong path.
    return o ? Engine::RectUtility::WorldRectInCanvas(*o) : Engine::Rect{};
  }
  std::unique_ptr<GameSession> session;
};

TEST_F(ScreenFittingInTheGame, TheSceneListsSetTheFlagAndStayInside) {
  // The tall screen has to stay last: the check after the loop reads the session that the final
  // case leaves behind.
  const struct {
    const char* name;
    int w, h;
    bool little;
    float colliderScale;
  } cases[] = {
      {"16:9", 1080, 1920, true, 1.2121f},
      {"4:3", 1440, 1920, true, 1.2121f},
      {"landscape", 2469, 1920, true, 1.2121f},
      {"9:19.5", 1080, 2340, false, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.w, c.h);
    EXPECT_EQ(CameraSize::LittleProporzia, c.little);
    Engine::GameObject* traps = session->scene().Find("Collider/Content/Traps");
    ASSERT_NE(traps, nullptr);
    EXPECT_FLOAT_EQ(traps->transform.localScale.x, c.colliderScale);
    // Half the canvas size, as the rectangles are measured from its centre. The canvas scale is
    // the smaller of the two ratios: 1440 x 1920 gives min(1.333, 1) = 1, so the bounds are 720
    // and 960; 1080 x 2340 also gives 1, so they are 540 and 1170.
    const float halfW = static_cast<float>(c.w) / 2.0f / std::min(c.w / 1080.0f, c.h / 1920.0f);
    const float halfH = static_cast<float>(c.h) / 2.0f / std::min(c.w / 1080.0f, c.h / 1920.0f);
    for (const char* path : {"Collider/Content/Traps", "Collider/Content/Attempts", "Reactor/Header",
                             "Reactor/FillingBar", "Reactor/BuyRod", "Reactor/ProductionBar", "Reactor/FillingInfo"}) {
      const Engine::Rect r = CanvasRect(path);
      EXPECT_GE(r.x, -halfW) << path;
      EXPECT_LE(r.xMax(), halfW) << path;
      EXPECT_GE(r.y, -halfH) << path;
      EXPECT_LE(r.yMax(), halfH) << path;
    }
  }
  // On the taller screen the reactor's header moved half-way with the screen: 760 x (1.21875 + 1) / 2.
  EXPECT_NEAR(CanvasRect("Reactor/Header").center().y, 760.0f * (2340.0f / 1080.0f / 1.7777778f + 1.0f) / 2.0f, 0.5f);
}

}  // namespace
