/*
 * Checks how Camera and Canvas derive their scale and coordinates from the Screen resolution, then
 * how Application reads a locale name, opens a URL and records a request to quit. The tests change
 * the resolution between calls without telling the camera or canvas, so both have to follow Screen
 * as it is at the time of the call. Resolution and Application state are static and outlive a
 * test, so the fixture sets the first back and the last test clears the second.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/Screen.h"

using namespace Engine;

namespace {

class CoreCameraTest : public CoreTest::SceneFixture {
 protected:
  void SetUp() override { Screen::SetResolution(1080, 1920); }
  void TearDown() override {
    // Several tests end on another resolution, which would otherwise stay for whatever runs next.
    Screen::SetResolution(1080, 1920);
    CoreTest::SceneFixture::TearDown();
  }
};

}  // namespace

TEST_F(CoreCameraTest, ScreenAndWorldPointsConvertThroughTheOrthographicView) {
  GameObject* o = scene->CreateObject("Main Camera");
  auto* cam = o->AddComponent<Camera>();
  cam->orthographicSize = 9.6f;  // screen height / 200
  o->transform.localPosition = {1.0f, 2.0f, -10.0f};
  // orthographicSize is half the height of the view: 2 * 9.6 = 19.2 units over 1920 pixels gives
  // 0.01.
  EXPECT_FLOAT_EQ(cam->unitsPerPixel(), 0.01f);

  struct Case {
    Vector3 screen;
    Vector3 world;
  };
  // For the lower left corner, 540 pixels left of the centre are 5.4 units, so x = 1 - 5.4 = -4.4,
  // and y = 2 - 9.6 = -7.6. The screen z is the distance in front of the camera, which stands at
  // -10: 10 lands on 0, and 0 stays at -10.
  const Case cases[] = {
      {{540.0f, 960.0f, 10.0f}, {1.0f, 2.0f, 0.0f}},  // the centre is the camera's position
      {{0.0f, 0.0f, 10.0f}, {-4.4f, -7.6f, 0.0f}},    // lower left
      {{1080.0f, 1920.0f, 0.0f}, {6.4f, 11.6f, -10.0f}},
  };
  for (const auto& c : cases) {
    const Vector3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    EXPECT_NEAR(w.z, c.world.z, 1e-4f);
    const Vector3 s = cam->WorldToScreenPoint(c.world);
    // A hundred times looser than the world check, because 1e-4 units are 1e-2 pixels at this
    // scale.
    EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
  }

  Screen::SetResolution(720, 1280);  // smaller screen, same view: more units per pixel
  const Vector3 corner = cam->ScreenToWorldPoint({720.0f, 1280.0f, 0.0f});
  // 19.2 units over 1280 pixels are 0.015 each, so half the width, 360 pixels, is again 5.4 units.
  EXPECT_NEAR(corner.x, 1.0f + 360.0f * 0.015f, 1e-4f);
  EXPECT_NEAR(corner.y, 2.0f + 9.6f, 1e-4f);
}

// Without a tag the first camera is the main one. The tag outranks that order, but only while its
// object is active, and a disabled component does not count either, which finally leaves none.
TEST_F(CoreCameraTest, MainPrefersTheTaggedActiveCamera) {
  GameObject* a = scene->CreateObject("A");
  GameObject* b = scene->CreateObject("B");
  auto* ca = a->AddComponent<Camera>();
  auto* cb = b->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), ca);
  b->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), cb);
  b->SetActive(false);
  EXPECT_EQ(Camera::main(), ca);
  ca->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CoreCameraTest, CanvasScalesTheReferenceToTheScreen) {
  auto* canvas = scene->CreateObject("Canvas")->AddComponent<Canvas>();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
  Screen::SetResolution(2160, 3840);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  // 2160 pixels at scale 2 are 1080 canvas units again.
  EXPECT_FLOAT_EQ(canvas->size().x, 1080.0f);
  Screen::SetResolution(1080, 2400);  // taller phone: blend of 1 and 1.25
  // The width ratio is 1080 / 1080 = 1 and the height ratio 2400 / 1920 = 1.25. A match of 0 takes
  // the first and 1 takes the second.
  canvas->matchWidthOrHeight = 0.0f;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
  EXPECT_FLOAT_EQ(canvas->size().y, 2400.0f);
  canvas->matchWidthOrHeight = 1.0f;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.25f);
  const Vector2 p = canvas->ScreenToCanvasPoint({1080.0f, 2400.0f});
  // Canvas points count from the centre. At scale 1.25 the canvas is 864 by 1920 units, so its top
  // right corner lies at (432, 960).
  EXPECT_FLOAT_EQ(p.x, 432.0f);
  EXPECT_FLOAT_EQ(p.y, 960.0f);
  const Vector2 back = canvas->CanvasToScreenPoint(p);
  EXPECT_FLOAT_EQ(back.x, 1080.0f);
  EXPECT_FLOAT_EQ(back.y, 2400.0f);
}

// An expanding canvas takes the smaller scale, so the reference always fits; a camera with a
// minimum width widens its view on narrow screens by the same rule.
TEST_F(CoreCameraTest, ExpandingCanvasAndCameraKeepTheReferenceInView) {
  auto* canvas = scene->CreateObject("Canvas")->AddComponent<Canvas>();
  canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
  canvas->matchWidthOrHeight = 1.0f;  // not read when expanding
  GameObject* o = scene->CreateObject("Main Camera");
  auto* cam = o->AddComponent<Camera>();
  cam->orthographicSize = 9.6f;
  // The width that 1080 pixels cover at 0.01 units per pixel, so the reference screen just meets
  // it.
  cam->minimumWidth = 10.8f;
  struct Case {
    int w, h;
    float scale;
    // The expected half height of the view, in the same measure as orthographicSize.
    float view;
  };
  // On 1080 by 2340 a half width of 5.4 units needs a half height of 5.4 * 2340 / 1080 = 11.7,
  // more than 9.6, so the view grows. On 2469 by 1920 the ratios are about 2.29 and 1; the smaller
  // one wins and the view stays at 9.6.
  const Case cases[] = {
      {1080, 1920, 1.0f, 9.6f},    // the reference
      {1080, 2340, 1.0f, 11.7f},   // taller: the width decides, the view grows
      {886, 1920, 886.0f / 1080.0f, 5.4f * 1920.0f / 886.0f},
      {1440, 1920, 1.0f, 9.6f},    // 4:3: the height decides
      {2469, 1920, 1.0f, 9.6f},    // landscape
      {540, 960, 0.5f, 9.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Screen::SetResolution(c.w, c.h);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_GE(canvas->size().x, 1080.0f - 0.01f);
    EXPECT_GE(canvas->size().y, 1920.0f - 0.01f);
    EXPECT_NEAR(cam->viewSize(), c.view, 1e-4f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 9.6f);  // the scene's value stays
    const Vector3 left = cam->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vector3 right = cam->ScreenToWorldPoint({static_cast<float>(c.w), static_cast<float>(c.h), 0.0f});
    // Opposite screen corners span the whole view, which must cover at least 10.8 by 19.2 units on
    // every screen in the table.
    EXPECT_GE(right.x - left.x, 10.8f - 1e-3f);
    EXPECT_GE(right.y - left.y, 19.2f - 1e-3f);
  }
}

// The language is the run of letters before the first separator. C and POSIX name no language,
// with or without an encoding, and digits are not accepted as one.
TEST(CoreApplicationTest, LanguageComesFromTheLocaleName) {
  struct Case {
    const char* locale;
    const char* code;
  };
  const Case cases[] = {{"ru_RU.UTF-8", "ru"}, {"de_DE", "de"},   {"en", "en"},      {"pt-BR", "pt"},
                        {"C", ""},             {"POSIX", ""},     {"C.UTF-8", ""},   {"fil_PH", "fil"},
                        {"sr@latin", "sr"},    {"", ""},          {"12_34", ""}};
  for (const auto& c : cases) EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.code) << c.locale;
  EXPECT_FALSE(Application::systemLanguage.empty());
}

TEST(CoreApplicationTest, OpenUrlRecordsAndHandsOverQuitOnlyAsks) {
  std::string opened;
  Application::openUrlHandler = [&opened](const std::string& url) { opened = url; };
  Application::OpenURL("https://example.org/a");
  EXPECT_EQ(opened, "https://example.org/a");
  EXPECT_EQ(Application::lastOpenedURL, "https://example.org/a");
  // The handler captures a local of this test, so it must be gone before the test returns.
  Application::openUrlHandler = nullptr;
  // Quit only raises a flag; the process runs on, and ResetRunState clears the flag together with
  // the last URL.
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested);
  Application::ResetRunState();
  EXPECT_FALSE(Application::quitRequested);
  EXPECT_TRUE(Application::lastOpenedURL.empty());
}
