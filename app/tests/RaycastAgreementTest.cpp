// What the renderer draws on top is what the engine's hit test hits: one drawing order, one
// placement, the same masks and groups.
#include <gtest/gtest.h>

#include "Engine/Core/Camera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRaycaster.h"
#include "FrontendTestSupport.h"
#include "demo/DemoScene.h"
#include "frontend/SceneWalker.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;

// The last object drawn at a screen point that takes taps.
struct TopDrawn {
  Vector2 point;
  GameObject* top = nullptr;
  void BeginRoot(GameObject&) {}
  void EndRoot(GameObject&) {}
  float ExtraScale(const GameObject&) { return 1.0f; }
  void Leave(const Frontend::NodeGeometry&) {}
  bool Enter(const Frontend::NodeGeometry& n) {
    const bool inside = n.screen.Contains(point) && (!n.clipped || n.clip.Contains(point));
    if (inside && Engine::CanvasGroup::AllowsRaycasts(*n.object) && Engine::UIRaycaster::IsRaycastTarget(*n.object))
      top = n.object;
    return true;
  }
};

int Disagreements(const Engine::Scene& scene, int& hits) {
  Engine::EventSystem events(const_cast<Engine::Scene&>(scene));
  int bad = 0;
  hits = 0;
  for (float y = 3.0f; y < static_cast<float>(Engine::Screen::height); y += 23.0f) {
    for (float x = 3.0f; x < static_cast<float>(Engine::Screen::width); x += 23.0f) {
      TopDrawn v;
      v.point = {x, y};
      Frontend::SceneWalker::Walk(scene, v);
      GameObject* engine = events.RaycastScreen({x, y});
      if (engine != nullptr) ++hits;
      if (engine != v.top) {
        ++bad;
        if (bad <= 3) {
          ADD_FAILURE() << "at " << x << "," << y << ": drawn " << (v.top ? v.top->name : "nothing") << ", hit "
                        << (engine ? engine->name : "nothing");
        }
      }
    }
  }
  return bad;
}

TEST(RaycastAgreement, ShowcaseWithAndWithoutThePanel) {
  FrontendTest::SceneFixture f;
  Frontend::Demo::DemoScene demo = Frontend::Demo::BuildDemoScene(*f.scene);
  f.scene->Begin();
  f.Frame();  // layout groups place their children
  int hits = 0;
  EXPECT_EQ(Disagreements(*f.scene, hits), 0);
  EXPECT_GT(hits, 1000);
  demo.field->OpenPanel();
  demo.scroll->SetVerticalNormalizedPosition(0.4f);  // rows cut by the viewport's mask
  f.Frame();
  EXPECT_EQ(Disagreements(*f.scene, hits), 0);
}

TEST(RaycastAgreement, WorldSpaceFieldUnderAScreenSpaceHud) {
  FrontendTest::SceneFixture f(540, 1200);  // a tall window: canvases stretch differently
  GameObject* camObj = f.scene->CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<Engine::Camera>();
  cam->orthographicSize = 9.6f;
  GameObject* field = f.scene->CreateObject("Field");
  auto* fc = field->AddComponent<Engine::Canvas>();
  fc->renderMode = Engine::Canvas::RenderMode::WorldSpace;
  fc->worldCamera = cam;
  fc->matchWidthOrHeight = 1.0f;
  for (int i = 0; i < 12; ++i) {
    GameObject* slot = f.scene->CreateObject("Slot" + std::to_string(i), field);
    slot->transform.localPosition = {static_cast<float>(i % 4) * 2.5f - 3.75f, static_cast<float>(i / 4) * 2.5f - 2.5f, 0};
    slot->rect.sizeDelta = {240, 240};
    f.Picture(slot);
    GameObject* marker = f.scene->CreateObject("Marker", slot);
    marker->transform.localPosition = {0.6f, 0.6f, 0};
    marker->rect.sizeDelta = {60, 60};
    f.Picture(marker);
  }
  GameObject* hud = f.Canvas("HUD", 10);
  hud->GetComponent<Engine::Canvas>()->matchWidthOrHeight = 1.0f;
  GameObject* bar = f.scene->CreateObject("Bar", hud);
  bar->rect.anchorMin = {0, 1};
  bar->rect.anchorMax = {1, 1};
  bar->rect.sizeDelta = {0, 300};
  bar->rect.anchoredPosition = {0, -150};
  f.Picture(bar);
  f.scene->Begin();
  int hits = 0;
  EXPECT_EQ(Disagreements(*f.scene, hits), 0);
  EXPECT_GT(hits, 300);
}

}  // namespace
