#pragma once
#include <vector>

#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectUtility.h"

namespace Frontend {

// Where an object shows this frame, in engine screen pixels (origin lower left, y up).
// Objects are placed by RectUtility below their root canvas, screen-space or world-space, and
// scaled to the screen by the canvas, exactly as the engine's hit test places them.
struct NodeGeometry {
  Engine::GameObject* object = nullptr;
  Engine::GameObject* root = nullptr;
  Engine::Rect screen;          // the object's rect
  Engine::Vector2 pivotScreen;  // its pivot
  float fontScale = 1.0f;       // screen pixels per font unit (canvas unit)
  Engine::Rect clip;            // what RectMask2Ds above leave visible
  bool clipped = false;         // clip is narrower than the screen
  float alpha = 1.0f;           // product of the CanvasGroup alphas above and here
  int depth = 0;
};

// Walks the scene in drawing order, which is the engine's raycast order reversed: the canvas
// roots (active roots carrying a Canvas) from the lowest sortingOrder up, equal orders in scene
// order; each tree in pre-order, children in order, later on top. Only active objects are
// visited; roots without a Canvas hold no pictures.
//
// The visitor provides:
//   void BeginRoot(Engine::GameObject& root);
//   bool Enter(const NodeGeometry& node);   // false skips the children
//   void Leave(const NodeGeometry& node);
//   void EndRoot(Engine::GameObject& root);
//   float ExtraScale(const Engine::GameObject& object);  // pulses of animated objects; 1 for none
class SceneWalker {
 public:
  static std::vector<Engine::GameObject*> RootsInDrawOrder(const Engine::Scene& scene);

  template <class Visitor>
  static void Walk(const Engine::Scene& scene, Visitor& visitor) {
    const Engine::Rect full{0.0f, 0.0f, static_cast<float>(Engine::Screen::width),
                            static_cast<float>(Engine::Screen::height)};
    for (Engine::GameObject* root : RootsInDrawOrder(scene)) {
      visitor.BeginRoot(*root);
      const Engine::RectUtility::Placement rp = Engine::RectUtility::RootPlacement(*root);
      CanvasState cs;
      cs.scale = Engine::RectUtility::ScaleFactor(*root);
      cs.centre = {static_cast<float>(Engine::Screen::width) * 0.5f, static_cast<float>(Engine::Screen::height) * 0.5f};
      WalkCanvas(*root, rp, true, cs, full, false, 1.0f, 0, root, visitor);
      visitor.EndRoot(*root);
    }
  }

  // The CanvasGroup alpha of one object given its parent's.
  static float ApplyGroups(const Engine::GameObject& object, float alpha);

 private:
  struct CanvasState {
    float scale = 1.0f;
    Engine::Vector2 centre;
  };

  static Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b);

  template <class Visitor>
  static void WalkCanvas(Engine::GameObject& o, Engine::RectUtility::Placement p, bool isRoot, const CanvasState& cs,
                         Engine::Rect clip, bool clipped, float alpha, int depth, Engine::GameObject* root,
                         Visitor& visitor) {
    if (!o.activeSelf()) return;
    if (!isRoot) {
      const float extra = visitor.ExtraScale(o);
      if (extra != 1.0f) p.scale = p.scale * extra;
    }
    alpha = ApplyGroups(o, alpha);
    const Engine::Rect r = p.rect();
    NodeGeometry node;
    node.object = &o;
    node.root = root;
    node.screen = Engine::Rect{r.x * cs.scale + cs.centre.x, r.y * cs.scale + cs.centre.y, r.width * cs.scale,
                               r.height * cs.scale};
    node.pivotScreen = p.pivotPosition * cs.scale + cs.centre;
    node.fontScale = cs.scale * p.scale.y;
    node.clip = clip;
    node.clipped = clipped;
    node.alpha = alpha;
    node.depth = depth;
    const bool descend = visitor.Enter(node);
    if (descend && !o.children().empty()) {
      Engine::Rect childClip = clip;
      bool childClipped = clipped;
      for (const auto& c : o.components()) {
        if (dynamic_cast<const Engine::RectMask2D*>(c.get()) != nullptr && c->enabled()) {
          childClip = Intersect(clip, node.screen);
          childClipped = true;
          break;
        }
      }
      for (Engine::GameObject* child : o.children()) {
        WalkCanvas(*child, Engine::RectUtility::ChildPlacement(p, *child), false, cs, childClip, childClipped, alpha,
                   depth + 1, root, visitor);
      }
    }
    visitor.Leave(node);
  }
};

}  // namespace Frontend
