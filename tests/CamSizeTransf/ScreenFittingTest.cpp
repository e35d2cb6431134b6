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

namespace {

// A scene of one element at y = 400 (x = 30) and the fitting components, on a given screen.
class ScreenFitting : public ::testing::Test {
 protected:
  void TearDown() override {
    Engine::Screen::SetResolution(1080, 1920);
    CameraSize::ResetStatics();
  }
  void Build(int w, int h, Engine::Rect safe) {
    Engine::Screen::SetResolution(w, h);
    Engine::Screen::safeArea = safe;
    scene = std::make_unique<Engine::Scene>(std::make_shared<Engine::ManualClock>());
    Engine::GameObject* camObj = scene->CreateObject("Main Camera");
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
    CameraSize::ResetStatics();
    Build(static_cast<int>(c.safeW), static_cast<int>(c.safeH), {0.0f, 0.0f, c.safeW, c.safeH});
    auto* fit = element->AddComponent<CameraSize>();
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
  CameraSize::LittleProporzia = false;
  element->AddComponent<CameraSize>();
  scene->Begin();
  EXPECT_FALSE(CameraSize::LittleProporzia);
  EXPECT_FLOAT_EQ(CameraSize::incrTransform, 1.0f);
}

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

}  // namespace
