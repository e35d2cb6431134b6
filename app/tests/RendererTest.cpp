// The model drawn into ImGui draw lists, checked on the vertices (no window needed).
#include <algorithm>
#include <chrono>
#include <cstdio>

#include <gtest/gtest.h>

#include "Engine/Core/Camera.h"
#include "Engine/Media/Animator.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/Text.h"
#include "FrontendTestSupport.h"
#include "demo/DemoScene.h"
#include "frontend/InputMapper.h"
#include "frontend/Renderer.h"

namespace {

using Engine::GameObject;

struct Vtx {
  float x, y;
  int r, g, b, a;
};

std::vector<Vtx> Vertices(const ImDrawList* list, int from = 0) {
  std::vector<Vtx> out;
  for (int i = from; i < list->VtxBuffer.Size; ++i) {
    const ImDrawVert& v = list->VtxBuffer[i];
    out.push_back({v.pos.x, v.pos.y, static_cast<int>(v.col & 0xFF), static_cast<int>((v.col >> 8) & 0xFF),
                   static_cast<int>((v.col >> 16) & 0xFF), static_cast<int>(v.col >> 24)});
  }
  return out;
}

class RendererTest : public ::testing::Test {
 protected:
  RendererTest() : root(f.Canvas("Canvas")), renderer(gui.fonts, sprites) {}
  // Draws one frame and returns the vertices.
  std::vector<Vtx> Draw(double now = 1.0, const Engine::GameObject* pressed = nullptr) {
    gui.NewFrame();
    renderer.Draw(*f.scene, f.mapping, gui.Background(), now, pressed);
    std::vector<Vtx> v = Vertices(gui.Background());
    lastCmds.assign(gui.Background()->CmdBuffer.begin(), gui.Background()->CmdBuffer.end());
    gui.EndFrame();
    return v;
  }

  FrontendTest::SceneFixture f;
  GameObject* root;
  FrontendTest::OffscreenImGui gui;
  Frontend::SpriteLibrary sprites;
  Frontend::Renderer renderer;
  std::vector<ImDrawCmd> lastCmds;
};

TEST_F(RendererTest, WidgetLooksFollowTheirState) {
  // A white plain picture on a button, 200 canvas units = 100 window pixels square.
  GameObject* o = f.Box("Button", root, {0, 0}, {200, 200});
  f.Picture(o);
  auto* button = o->AddComponent<Engine::Button>();
  f.scene->Begin();
  auto alphaAndGrey = [&](const std::vector<Vtx>& v) {
    std::pair<int, int> out{0, 0};
    for (const Vtx& x : v) out = {std::max(out.first, x.a), std::max(out.second, x.r)};
    return out;
  };
  EXPECT_EQ(alphaAndGrey(Draw()), (std::pair<int, int>{255, 255}));
  button->interactable = false;
  EXPECT_EQ(alphaAndGrey(Draw()), (std::pair<int, int>{128, 200})) << "disabled: greyed and half transparent";
  button->interactable = true;
  Frontend::InputMapper input(*f.scene);
  input.SetMapping(f.mapping);
  input.MouseDown(270.0f, 480.0f);
  ASSERT_EQ(input.pressedObject(), o);
  EXPECT_EQ(alphaAndGrey(Draw(1.0, input.pressedObject())), (std::pair<int, int>{255, 200})) << "pressed: darker";
  input.MouseUp(270.0f, 480.0f);
  o->AddComponent<Engine::CanvasGroup>()->alpha = 0.5f;
  EXPECT_EQ(alphaAndGrey(Draw()), (std::pair<int, int>{128, 255})) << "faded by its group";
  o->SetActive(false);
  EXPECT_TRUE(Draw().empty()) << "inactive objects are not drawn";
}

TEST_F(RendererTest, AWidgetThatCannotBeUsedLooksOffWithItsLabelsAndIcons) {
  // A red button (left half of the window) with a white label and an icon, and inside it a
  // small button of its own that still works (right of centre); the window's x tells them apart.
  GameObject* o = f.Box("Button", root, {-270, 0}, {500, 300});
  f.Picture(o)->color = Engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
  auto* button = o->AddComponent<Engine::Button>();
  auto* label = f.Box("Label", o, {0, 60}, {400, 100})->AddComponent<Engine::Text>();
  label->text = "Go";
  label->fontSize = 60;
  f.Picture(f.Box("Icon", o, {-150, -80}, {80, 80}))->color = Engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
  GameObject* inner = f.Box("Inner", root, {270, 0}, {200, 200});
  f.Picture(inner)->color = Engine::Color{0.0f, 0.0f, 1.0f, 1.0f};
  inner->AddComponent<Engine::Button>();
  inner->SetParent(o);
  inner->rect.anchoredPosition = {540, 0};
  f.scene->Begin();
  struct Look {
    int maxAlpha = 0;
    bool coloured = false;  // any vertex not grey
  };
  auto look = [](const std::vector<Vtx>& v, bool left) {
    Look l;
    for (const Vtx& x : v) {
      if ((x.x < 270.0f) != left || x.a == 0) continue;
      l.maxAlpha = std::max(l.maxAlpha, x.a);
      l.coloured = l.coloured || x.r != x.g || x.g != x.b;
    }
    return l;
  };
  std::vector<Vtx> v = Draw();
  EXPECT_TRUE(look(v, true).coloured);
  EXPECT_EQ(look(v, true).maxAlpha, 255);

  button->interactable = false;
  v = Draw();
  EXPECT_FALSE(look(v, true).coloured) << "picture, label and icon greyed";
  EXPECT_EQ(look(v, true).maxAlpha, 128) << "and half transparent, the label too";
  EXPECT_TRUE(look(v, false).coloured) << "a working widget inside keeps its look";
  EXPECT_EQ(look(v, false).maxAlpha, 255);

  // The widget's own colour block says how disabled looks.
  button->colors.disabledColor = Engine::Color{1.0f, 1.0f, 1.0f, 0.25f};
  EXPECT_EQ(look(Draw(), true).maxAlpha, 64);
  button->interactable = true;
  EXPECT_TRUE(look(Draw(), true).coloured);
}

TEST_F(RendererTest, PicturesSitWhereTheirRectsAre) {
  GameObject* o = f.Box("Box", root, {100, -200}, {200, 100});
  f.Picture(o);
  f.scene->Begin();
  const std::vector<Vtx> v = Draw();
  ASSERT_FALSE(v.empty());
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vtx& p : v) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // Canvas (0, 0) is the window centre (270, 480); canvas y up is window y down; 2 units a pixel.
  EXPECT_NEAR(x0, 270.0f, 1.0f);
  EXPECT_NEAR(x1, 370.0f, 1.0f);
  EXPECT_NEAR(y0, 555.0f, 1.0f);
  EXPECT_NEAR(y1, 605.0f, 1.0f);
}

TEST_F(RendererTest, WorldSpaceCanvasesPlaceByWorldPosition) {
  GameObject* camObj = f.scene->CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<Engine::Camera>();
  cam->orthographicSize = 9.6f;
  GameObject* field = f.scene->CreateObject("Field");
  auto* canvas = field->AddComponent<Engine::Canvas>();
  canvas->renderMode = Engine::Canvas::RenderMode::WorldSpace;
  canvas->worldCamera = cam;
  GameObject* slots = f.scene->CreateObject("Slots", field);
  slots->transform.localPosition = {1.0f, 0.0f, 0.0f};
  GameObject* atom = f.scene->CreateObject("Atom", slots);
  atom->transform.localPosition = {1.0f, 1.0f, 0.0f};
  atom->rect.sizeDelta = {100.0f, 100.0f};  // canvas units: one world unit
  f.Picture(atom);
  f.scene->Begin();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vtx& p : Draw()) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // World (2, 1) at 50 window pixels a unit from the centre (270, 480), one unit wide.
  EXPECT_NEAR((x0 + x1) / 2.0f, 370.0f, 1.0f);
  EXPECT_NEAR((y0 + y1) / 2.0f, 430.0f, 1.0f);
  EXPECT_NEAR(x1 - x0, 50.0f, 1.5f);
}

TEST_F(RendererTest, FillsCutThePicture) {
  GameObject* o = f.Box("Timer", root, {0, 0}, {200, 200});
  auto* img = f.Picture(o);
  img->type = Engine::Image::ImageType::Filled;
  img->fillMethod = Engine::Image::FillMethod::Radial360;
  img->fillOrigin = Engine::Image::Origin360Top;
  img->SetFillAmount(0.25f);
  f.scene->Begin();
  // From 12 o'clock clockwise a quarter: the upper right quarter of the square (270..320, 430..480).
  for (const Vtx& p : Draw()) {
    EXPECT_GE(p.x, 269.0f);
    EXPECT_LE(p.y, 481.0f);
  }
  img->fillMethod = Engine::Image::FillMethod::Horizontal;
  img->fillOrigin = Engine::Image::Right;
  img->SetFillAmount(0.3f);
  for (const Vtx& p : Draw()) EXPECT_GE(p.x, 320.0f - 30.0f - 1.0f);
  img->SetFillAmount(0.0f);
  EXPECT_TRUE(Draw().empty());
  // A disc sprite under a radial fill is drawn as a smooth sector, also inside the quarter.
  img->sprite = "create_ring";
  img->fillMethod = Engine::Image::FillMethod::Radial360;
  img->fillOrigin = Engine::Image::Origin360Top;
  img->SetFillAmount(0.25f);
  const std::vector<Vtx> ring = Draw();
  ASSERT_FALSE(ring.empty());
  for (const Vtx& p : ring) {
    EXPECT_GE(p.x, 269.0f);
    EXPECT_LE(p.y, 481.0f);
  }
}

TEST_F(RendererTest, BarsAreConvexOutlinesAtEveryFill) {
  // A capsule bar, its ends half circles: where the end arcs meet, one point, so the outline
  // stays convex. A point twice, a rounding error apart in flipped order, turns triangles of
  // the fill over; drawn with their soft edges they showed as tick marks along the bar.
  GameObject* o = f.Box("Bar", root, {0, 0}, {760, 56});
  auto* img = f.Picture(o, "bar_fill");
  img->type = Engine::Image::ImageType::Filled;
  img->fillMethod = Engine::Image::FillMethod::Horizontal;
  f.scene->Begin();
  for (const float amount : {1.0f, 0.5f, 0.05f, 0.02f}) {
    img->SetFillAmount(amount);
    gui.NewFrame();
    renderer.Draw(*f.scene, f.mapping, gui.Background(), 1.0);
    const ImDrawList* list = gui.Background();
    int forward = 0;
    int backward = 0;
    for (int i = 0; i + 2 < list->IdxBuffer.Size; i += 3) {
      const ImVec2 a = list->VtxBuffer[list->IdxBuffer[i]].pos;
      const ImVec2 b = list->VtxBuffer[list->IdxBuffer[i + 1]].pos;
      const ImVec2 c = list->VtxBuffer[list->IdxBuffer[i + 2]].pos;
      const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
      if (area > 1e-3f) ++forward;
      if (area < -1e-3f) ++backward;
    }
    gui.EndFrame();
    EXPECT_GT(forward + backward, 0) << amount;
    EXPECT_EQ(std::min(forward, backward), 0) << "fill " << amount << ": " << forward << " triangles one way, "
                                                << backward << " the other";
  }
}

TEST_F(RendererTest, RichTextColoursAndMasks) {
  GameObject* view = f.Box("View", root, {0, 0}, {400, 200});
  view->AddComponent<Engine::RectMask2D>();
  GameObject* label = f.Box("Label", view, {0, 0}, {400, 200});
  auto* text = label->AddComponent<Engine::Text>();
  text->text = "<color=#ff0000>AB</color>CD";
  text->color = Engine::Color::black();
  text->fontSize = 60;
  f.scene->Begin();
  const std::vector<Vtx> v = Draw();
  int red = 0, black = 0;
  for (const Vtx& p : v) {
    if (p.a == 0) continue;
    if (p.r == 255 && p.g == 0) ++red;
    if (p.r == 0 && p.g == 0 && p.b == 0) ++black;
  }
  EXPECT_EQ(red, 8) << "two glyph quads in the tag's colour";
  EXPECT_EQ(black, 8);
  // Everything inside the mask is drawn with the mask's rect as its clip rect.
  bool clipped = false;
  for (const ImDrawCmd& c : lastCmds) {
    if (c.ElemCount == 0) continue;
    clipped = clipped || (std::fabs(c.ClipRect.x - 170.0f) < 0.5f && std::fabs(c.ClipRect.z - 370.0f) < 0.5f &&
                          std::fabs(c.ClipRect.y - 430.0f) < 0.5f && std::fabs(c.ClipRect.w - 530.0f) < 0.5f);
  }
  EXPECT_TRUE(clipped);
}

TEST_F(RendererTest, BurstsBecomeSparksAndTriggersPulse) {
  GameObject* o = f.Box("Slot", root, {0, 0}, {200, 200});
  f.Picture(o);
  auto* ps = o->AddComponent<Engine::ParticleSystem>();
  ps->playOnAwake = false;
  auto* anim = o->AddComponent<Engine::Animator>();
  f.scene->Begin();
  f.Frame();
  const std::vector<Vtx> still = Draw(1.0);
  ps->Emit(12);
  anim->SetTrigger("Merge_it");
  Draw(1.0);
  EXPECT_GT(renderer.effects().sparkCount(), 0u);
  EXPECT_EQ(renderer.effects().burstsSeen(), 1);
  // Halfway through the pulse the picture is larger than at rest.
  const std::vector<Vtx> pulsed = Draw(1.0 + Frontend::Effects::kPulseSeconds / 2.0);
  // The picture is drawn first, the sparks after its canvas: its own vertices lead the list.
  auto width = [n = still.size()](const std::vector<Vtx>& v) {
    float a = 1e9f, b = -1e9f;
    for (std::size_t i = 0; i < n && i < v.size(); ++i) {
      a = std::min(a, v[i].x);
      b = std::max(b, v[i].x);
    }
    return b - a;
  };
  EXPECT_NEAR(width(still), 100.0f, 1.5f);
  EXPECT_GT(width(pulsed), 100.0f * 1.08f);
  // Long after, sparks are gone and the size is back.
  Draw(5.0);
  EXPECT_EQ(renderer.effects().sparkCount(), 0u);
}

// The renderer's budget: the main field with 20 atoms, the HUD and an open panel, at most 2 ms.
TEST(RendererBudget, DemoFieldWithHudAndPanel) {
  FrontendTest::SceneFixture f;
  Frontend::Demo::DemoScene demo = Frontend::Demo::BuildDemoScene(*f.scene);
  for (int i = 0; i < Frontend::Demo::DemoField::kSlots; ++i) demo.field->levels[static_cast<std::size_t>(i)] = i;
  demo.field->autoCreate = false;
  Frontend::GlyphSet glyphs;
  for (const std::string& t : Frontend::Demo::DemoTexts()) glyphs.AddText(t);
  FrontendTest::OffscreenImGui gui(540, 960, glyphs);
  Frontend::SpriteLibrary sprites;
  Frontend::Renderer renderer(gui.fonts, sprites);
  f.scene->Begin();
  demo.field->OpenPanel();
  std::vector<double> ms;
  int vertices = 0;
  for (int frame = 0; frame < 660; ++frame) {
    f.Frame();
    const auto t0 = std::chrono::steady_clock::now();
    gui.NewFrame();
    renderer.Draw(*f.scene, f.mapping, gui.Background(), frame / 60.0);
    vertices = gui.Background()->VtxBuffer.Size;
    gui.EndFrame();
    const auto t1 = std::chrono::steady_clock::now();
    if (frame >= 60) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  EXPECT_GT(renderer.stats().images, 60);
  EXPECT_GT(renderer.stats().texts, 40);
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  const double worst = ms.back();
  std::printf("renderer over %zu frames: median %.3f ms, worst %.3f ms (%d objects, %d images, %d texts, %d vertices)\n",
              ms.size(), median, worst, renderer.stats().objects, renderer.stats().images, renderer.stats().texts,
              vertices);
#if defined(__SANITIZE_ADDRESS__) || defined(__OPTIMIZE__) == 0
  GTEST_SKIP() << "timing is measured on optimised builds without sanitizers";
#else
  EXPECT_LT(median, 2.0);
#endif
}

}  // namespace
