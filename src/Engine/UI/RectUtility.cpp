/*
 * Turns nested anchors, pivots and scales into rects in canvas space, and converts points between
 * screen and canvas. PlacementOf starts from RootPlacement and applies ChildPlacement once per
 * level down, so each step needs only the finished placement of its parent. Nothing is cached: a
 * call made after a rect field changes sees the new value, and each call pays for the whole walk.
 */
#include "Engine/UI/RectUtility.h"

#include <vector>

#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"

namespace Engine {

namespace {

const GameObject& RootOf(const GameObject& o) {
  const GameObject* r = &o;
  while (r->parent()) r = r->parent();
  return *r;
}

// Pixels per canvas unit of a root without a Canvas: the reference fitted to the screen height.
float FallbackScale() {
  // A screen 960 pixels high against the 1920 reference gives 0.5. A height of zero gives 1, so
  // ScreenToCanvas never divides by zero here.
  return Screen::height > 0 ? static_cast<float>(Screen::height) / Canvas::referenceHeight : 1.0f;
}

}  // namespace

Rect RectUtility::Placement::rect() const {
  float w = size.x * scale.x;
  float h = size.y * scale.y;
  float x = pivotPosition.x - pivot.x * w;
  float y = pivotPosition.y - pivot.y * h;
  // A negative scale mirrors the rect about its pivot. Width 100, scale -1, pivot 0.25 at x 0
  // gives w -100 and x 25, which becomes x -75 and w 100.
  if (w < 0.0f) {
    x += w;
    w = -w;
  }
  if (h < 0.0f) {
    y += h;
    h = -h;
  }
  return Rect{x, y, w, h};
}

Vector2 RectUtility::Placement::CanvasToLocal(Vector2 p) const {
  Vector2 d = p - pivotPosition;
  // An axis scaled to zero has no inverse, so all its points map to the pivot.
  return {scale.x != 0.0f ? d.x / scale.x : 0.0f, scale.y != 0.0f ? d.y / scale.y : 0.0f};
}

Vector2 RectUtility::Placement::LocalToCanvas(Vector2 p) const {
  return {pivotPosition.x + p.x * scale.x, pivotPosition.y + p.y * scale.y};
}

RectUtility::Placement RectUtility::RootPlacement(const GameObject& root) {
  Placement p;
  if (const Canvas* canvas = root.GetComponent<Canvas>()) {
    p.size = canvas->size();
  } else {
    p.size = {Canvas::referenceWidth, Canvas::referenceHeight};
  }
  p.pivot = {0.5f, 0.5f};
  p.pivotPosition = {0.0f, 0.0f};
  p.scale = {1.0f, 1.0f};
  const Canvas* canvas = root.GetComponent<Canvas>();
  if (canvas && canvas->renderMode == Canvas::RenderMode::WorldSpace) {
    const Camera* cam = canvas->worldCamera ? canvas->worldCamera : Camera::main();
    const float ortho = cam && cam->viewSize() > 0.0f ? cam->viewSize()
                                                            : Canvas::referenceHeight / (2.0f * Canvas::unitsPerWorldUnit);
    // The view size is half the visible height: a canvas 1920 units high with a view size of 5
    // gives 192 canvas units per world unit.
    p.worldScale = p.size.y / (2.0f * ortho);
    if (cam && cam->gameObject()) {
      const Vector3 c = cam->gameObject()->WorldPosition();
      p.worldOrigin = {c.x, c.y};
    }
  }
  return p;
}

RectUtility::Placement RectUtility::ChildPlacement(const Placement& parent, const GameObject& child) {
  const RectTransform& rt = child.rect;
  // A positive worldScale marks a world-space root. It is copied into each child's placement along
  // with the origin, so the whole subtree stays on this branch.
  if (parent.worldScale > 0.0f) {
    Placement p;
    p.worldScale = parent.worldScale;
    p.worldOrigin = parent.worldOrigin;
    p.size = rt.sizeDelta;
    p.pivot = rt.pivot;
    const Vector3 w = child.WorldPosition();
    p.pivotPosition = {(w.x - parent.worldOrigin.x) * parent.worldScale, (w.y - parent.worldOrigin.y) * parent.worldScale};
    p.scale = {parent.scale.x * child.transform.localScale.x, parent.scale.y * child.transform.localScale.y};
    return p;
  }
  // Parent's rect in its local space (origin at its pivot).
  Vector2 parentMin{-parent.size.x * parent.pivot.x, -parent.size.y * parent.pivot.y};
  Vector2 anchorMinPt{parentMin.x + parent.size.x * rt.anchorMin.x, parentMin.y + parent.size.y * rt.anchorMin.y};
  Vector2 anchorMaxPt{parentMin.x + parent.size.x * rt.anchorMax.x, parentMin.y + parent.size.y * rt.anchorMax.y};
  Placement p;
  // With a parent 400 wide, anchors 0 and 1 and a sizeDelta of -40, the width is 400 - 40 = 360.
  // With equal anchors the box is empty and sizeDelta alone is the size.
  p.size = {anchorMaxPt.x - anchorMinPt.x + rt.sizeDelta.x, anchorMaxPt.y - anchorMinPt.y + rt.sizeDelta.y};
  p.pivot = rt.pivot;
  Vector2 local{anchorMinPt.x + (anchorMaxPt.x - anchorMinPt.x) * rt.pivot.x + rt.anchoredPosition.x,
                anchorMinPt.y + (anchorMaxPt.y - anchorMinPt.y) * rt.pivot.y + rt.anchoredPosition.y};
  // The parent's accumulated scale moves the pivot. The child's own scale is multiplied in
  // afterwards, so it never shifts its own pivot.
  p.pivotPosition = parent.LocalToCanvas(local);
  p.scale = {parent.scale.x * child.transform.localScale.x, parent.scale.y * child.transform.localScale.y};
  return p;
}

RectUtility::Placement RectUtility::PlacementOf(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
  Placement p = RootPlacement(*chain.back());
  // The chain runs from object to root. The test decrements i before the body runs, so the first
  // index used is the root's child, and a lone root skips the loop.
  for (std::size_t i = chain.size() - 1; i-- > 0;) p = ChildPlacement(p, *chain[i]);
  return p;
}

Rect RectUtility::LocalRect(const GameObject& object) {
  Placement p = PlacementOf(object);
  // Scale is left out on purpose of the local space: these are the same unscaled units that
  // CanvasToLocal returns.
  return Rect{-p.size.x * p.pivot.x, -p.size.y * p.pivot.y, p.size.x, p.size.y};
}

bool RectUtility::ContainsCanvasPoint(const GameObject& object, Vector2 canvasPoint) {
  return PlacementOf(object).rect().Contains(canvasPoint);
}

Vector2 RectUtility::ScreenToCanvas(const GameObject& any, Vector2 screen) {
  const GameObject& root = RootOf(any);
  if (const Canvas* canvas = root.GetComponent<Canvas>()) return canvas->ScreenToCanvasPoint(screen);
  float s = FallbackScale();
  Vector2 centre{static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f};
  // The screen centre maps to the canvas origin; CanvasToScreen undoes these steps in reverse
  // order.
  return (screen - centre) / s;
}

Vector2 RectUtility::CanvasToScreen(const GameObject& any, Vector2 canvas) {
  const GameObject& root = RootOf(any);
  if (const Canvas* c = root.GetComponent<Canvas>()) return c->CanvasToScreenPoint(canvas);
  float s = FallbackScale();
  Vector2 centre{static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f};
  return canvas * s + centre;
}

float RectUtility::ScaleFactor(const GameObject& any) {
  const GameObject& root = RootOf(any);
  if (const Canvas* c = root.GetComponent<Canvas>()) return c->scaleFactor();
  return FallbackScale();
}

Rect WorldRectInCanvas(const GameObject& object) { return RectUtility::WorldRectInCanvas(object); }

}  // namespace Engine
