// What the renderer draws on top is what the engine's hit test hits: one drawing order, one
// placement, the same masks and groups.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "Engine/Core/Camera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRaycaster.h"
#include "Collider/OpenCloseCollider.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Little/AntimaterInfoPanel.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/GameSession.h"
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

// Every object the renderer visits, in the order it draws them.
struct DrawOrder {
  std::vector<Frontend::NodeGeometry> nodes;
  std::map<const GameObject*, int> index;
  void BeginRoot(GameObject&) {}
  void EndRoot(GameObject&) {}
  float ExtraScale(const GameObject&) { return 1.0f; }
  void Leave(const Frontend::NodeGeometry&) {}
  bool Enter(const Frontend::NodeGeometry& n) {
    index[n.object] = static_cast<int>(nodes.size());
    nodes.push_back(n);
    return true;
  }
  int Of(const GameObject* o) const {
    const auto it = index.find(o);
    return it == index.end() ? -1 : it->second;
  }
};

std::string PathOf(const GameObject* o) {
  std::string s;
  for (; o != nullptr; o = o->parent()) s = "/" + o->name + s;
  return s;
}

// Whether the object puts anything on screen: an enabled picture or a text.
bool Shows(const GameObject& o) {
  for (const Engine::Image* img : o.GetComponents<Engine::Image>())
    if (img->enabled() && img->color.a > 0.0f) return true;
  for (const Engine::Text* t : o.GetComponents<Engine::Text>())
    if (t->enabled() && !t->text.empty()) return true;
  return false;
}

// With the backdrop up, a tap at the centre of every button drawn below it lands on the backdrop
// or on something drawn over it, and never presses that button; whatever is drawn over the
// backdrop belongs to what the backdrop dims for (lies under the backdrop's parent). Returns how
// many buttons lay under the backdrop on screen.
int ButtonsUnderTheBackdrop(Engine::Scene& scene, const GameObject* backdrop, const std::string& what) {
  Engine::EventSystem events(scene);
  EXPECT_EQ(Frontend::SceneWalker::RootsInDrawOrder(scene), events.CanvasRoots()) << what;
  DrawOrder order;
  Frontend::SceneWalker::Walk(scene, order);
  const int back = order.Of(backdrop);
  if (back < 0) {
    ADD_FAILURE() << what << ": the backdrop " << PathOf(backdrop) << " is not drawn";
    return 0;
  }
  int under = 0;
  for (int i = 0; i < back; ++i) {
    const Frontend::NodeGeometry& n = order.nodes[static_cast<std::size_t>(i)];
    const auto* button = n.object->GetComponent<Engine::Button>();
    if (button == nullptr || !button->isActiveAndEnabled()) continue;
    const Vector2 c{n.screen.x + n.screen.width * 0.5f, n.screen.y + n.screen.height * 0.5f};
    if (!order.nodes[static_cast<std::size_t>(back)].screen.Contains(c)) continue;
    ++under;
    GameObject* hit = events.RaycastScreen(c);
    EXPECT_GE(order.Of(hit), back) << what << ": a tap on " << PathOf(n.object) << " reaches "
                                   << (hit != nullptr ? PathOf(hit) : "nothing");
  }
  for (std::size_t i = static_cast<std::size_t>(back) + 1; i < order.nodes.size(); ++i) {
    const GameObject* o = order.nodes[i].object;
    if (!Shows(*o)) continue;
    bool belongs = false;
    for (const GameObject* a = o; a != nullptr && !belongs; a = a->parent()) belongs = a == backdrop->parent();
    EXPECT_TRUE(belongs) << what << ": " << PathOf(o) << " is drawn over the backdrop";
  }
  return under;
}

// Whatever is drawn after the panel where the panel lies belongs to the panel.
void NothingOverThePanel(Engine::Scene& scene, const GameObject* panel) {
  DrawOrder order;
  Frontend::SceneWalker::Walk(scene, order);
  const int at = order.Of(panel);
  ASSERT_GE(at, 0) << PathOf(panel) << " is not drawn";
  const Engine::Rect box = order.nodes[static_cast<std::size_t>(at)].screen;
  for (std::size_t i = static_cast<std::size_t>(at) + 1; i < order.nodes.size(); ++i) {
    const Frontend::NodeGeometry& n = order.nodes[i];
    if (!Shows(*n.object)) continue;
    bool belongs = false;
    for (const GameObject* a = n.object; a != nullptr && !belongs; a = a->parent()) belongs = a == panel;
    const bool meets = n.screen.x < box.xMax() && box.x < n.screen.xMax() && n.screen.y < box.yMax() &&
                       box.y < n.screen.yMax();
    EXPECT_TRUE(belongs || !meets) << PathOf(n.object) << " is drawn over " << PathOf(panel);
  }
}

class PanelBackdrops : public ::testing::Test {
 protected:
  PanelBackdrops() : session(Options()) {
    session.Frame();
    ocp = LnObj::sin->openClosePanels;
  }
  static SessionOptions Options() {
    SessionOptions o;
    o.seconds = 0;
    o.memoryStore = true;
    return o;
  }
  GameSession session;
  OpenClosePanels* ocp = nullptr;
};

TEST_F(PanelBackdrops, HitTestingAgreesWithDrawingOrderNothingUnderABackdropTakesATap) {
  // Every panel of the panel layer, opened in turn over the main field.
  int covered = 0;
  // The panels sit in the layer's safe area; the backdrop stays beside it.
  GameObject* safe = ocp->infoCanvas->gameObject()->Find("SafeArea");
  ASSERT_NE(safe, nullptr);
  std::vector<GameObject*> panels = safe->children();
  ASSERT_GT(panels.size(), 20u);
  for (GameObject* panel : panels) {
    if (panel == ocp->panelPanel) continue;
    ocp->OpenPanels(panel);
    session.Frame();
    ASSERT_TRUE(panel->activeInHierarchy()) << panel->name;
    covered += ButtonsUnderTheBackdrop(session.scene(), ocp->panelPanel, panel->name);
    int hits = 0;
    EXPECT_EQ(Disagreements(session.scene(), hits), 0) << panel->name;
    ocp->ClosePanel(panel);
    session.Frame();
  }
  EXPECT_GT(covered, 100) << "the HUD's buttons lie under the layer's backdrop";

  // The mini game's own backdrop over the HUD.
  GameObject* miniGame = ocp->miniGamePanel->parent();
  miniGame->SetActive(true);
  ocp->OpenMiniGamePanel();
  session.Frame();
  ASSERT_TRUE(ocp->miniGamePanel->activeInHierarchy());
  EXPECT_GT(ButtonsUnderTheBackdrop(session.scene(), ocp->miniGamePanel, "mini game"), 5);
}

TEST_F(PanelBackdrops, NothingOfTheHudIsDrawnOverItsOwnPanel) {
  AntimaterInfoPanel* breakdown = LnObj::sin->antimaterInfoPanel;
  breakdown->OpenCloseObj();
  session.Frame();
  ASSERT_TRUE(breakdown->thisGo->activeInHierarchy());
  NothingOverThePanel(session.scene(), breakdown->thisGo);
}

TEST_F(PanelBackdrops, ALocationsPanelsLieOverItsLocationMenu) {
  // The collider's switchboard shows its panels over one backdrop, under which the screen's
  // controls and its location menu lie.
  LnObj* hub = LnObj::sin;
  hub->dataBaseResearh->colliderResearchOpen = true;
  hub->transitionTo->OpenCollider();
  session.Frame();
  ASSERT_TRUE(session.scene().Find("Collider/Content")->activeInHierarchy());
  auto* colliderPanels = session.scene().FindObjectOfType<OpenCloseCollider>(true);
  ASSERT_NE(colliderPanels, nullptr);
  colliderPanels->OpenByTrapsPanel();
  session.Frame();
  ASSERT_TRUE(colliderPanels->fakePanel->activeInHierarchy());
  EXPECT_GT(ButtonsUnderTheBackdrop(session.scene(), colliderPanels->fakePanel, "collider"), 0);
}

}  // namespace
