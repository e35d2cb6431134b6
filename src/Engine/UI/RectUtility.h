#pragma once
#include "Engine/Core/Math.h"

namespace Engine {

class GameObject;

// RectTransform maths in canvas space.
//
// Canvas space: canvas units (the 1080 x 1920 portrait reference, which the root's Canvas adapts
// to the screen's aspect), origin at the centre of the root canvas, x to the right, y up.
// A root object (no parent) is the canvas: its rect is the whole canvas (Canvas::size() when it
// carries a Canvas, the reference size otherwise), whatever its own rect fields say. Below it,
// each object is placed in its parent's rect as a RectTransform is:
//   anchor box = parent rect corners lerped by anchorMin and anchorMax;
//   size       = anchor box size + sizeDelta;
//   pivot at   = the anchor box point at the object's pivot + anchoredPosition;
// then the object's localScale (x, y) scales it and everything below it around that pivot.
// transform.localPosition and rotation play no part in UI placement, except below a world-space
// canvas: there an object's pivot sits at its world position as the main camera sees it (the
// camera at the canvas centre, the canvas height spanning the camera's view) and its size is its
// sizeDelta; anchors play no part.
class RectUtility {
 public:
  // Where an object sits: canvas point of its pivot, its unscaled size, its pivot and the
  // product of the localScales of it and its ancestors (the root's excluded).
  struct Placement {
    Vector2 pivotPosition;
    Vector2 size;
    Vector2 pivot;
    Vector2 scale{1.0f, 1.0f};
    // Canvas units per world unit when the root is a world-space canvas, else 0: objects below
    // such a root sit at their transform's world position, sized by sizeDelta.
    float worldScale = 0.0f;
    Vector2 worldOrigin;  // the main camera's position, at the canvas centre

    // The rect in canvas space (normalised when a scale is negative).
    Rect rect() const;
    // Canvas point to the object's local rect space (origin at its pivot, unscaled units).
    Vector2 CanvasToLocal(Vector2 canvasPoint) const;
    Vector2 LocalToCanvas(Vector2 localPoint) const;
  };

  static Placement RootPlacement(const GameObject& root);
  static Placement ChildPlacement(const Placement& parent, const GameObject& child);
  // Walks up to the root, then down again: O(depth).
  static Placement PlacementOf(const GameObject& object);

  static Rect WorldRectInCanvas(const GameObject& object) { return PlacementOf(object).rect(); }
  // The object's own rect relative to its pivot (RectTransform.rect).
  static Rect LocalRect(const GameObject& object);
  static Vector2 Size(const GameObject& object) { return PlacementOf(object).size; }
  static bool ContainsCanvasPoint(const GameObject& object, Vector2 canvasPoint);

  // Screen pixels (origin lower left, y up) to the canvas space of the object's root, through
  // the root's Canvas (without one the reference canvas is fitted to the screen height).
  static Vector2 ScreenToCanvas(const GameObject& anyObjectOfTheCanvas, Vector2 screen);
  static Vector2 CanvasToScreen(const GameObject& anyObjectOfTheCanvas, Vector2 canvas);
  // Screen pixels per canvas unit for that root.
  static float ScaleFactor(const GameObject& anyObjectOfTheCanvas);
};

// The object's rect in canvas space (see RectUtility).
Rect WorldRectInCanvas(const GameObject& object);

}  // namespace Engine
