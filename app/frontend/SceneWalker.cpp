/*
 * Supplies the canvas order, group fading and clip intersection that the walk in the header relies
 * on.
 */
#include "frontend/SceneWalker.h"

#include <algorithm>

#include "Engine/UI/UIRaycaster.h"

namespace Frontend {

std::vector<Engine::GameObject*> SceneWalker::RootsInDrawOrder(const Engine::Scene& scene) {
  // The raycaster's own order, so what is drawn on top is what a tap reaches.
  return Engine::UIRaycaster::CanvasRoots(scene);
}

float SceneWalker::ApplyGroups(const Engine::GameObject& object, float alpha) {
  bool any = false;
  bool resets = false;
  float a = 1.0f;
  for (const auto& c : object.components()) {
    auto* g = dynamic_cast<const Engine::CanvasGroup*>(c.get());
    if (g == nullptr || !g->enabled()) continue;
    any = true;
    a *= g->alpha;
    resets = resets || g->ignoreParentGroups;
  }
  if (!any) return alpha;
  // Enabled groups on one object multiply, and one that ignores its parents drops the inherited
  // alpha for all: 0.5 inherited with 0.8 here gives 0.4, or 0.8 when ignoring.
  return resets ? a : alpha * a;
}

Engine::Rect SceneWalker::Intersect(const Engine::Rect& a, const Engine::Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  // Rects that do not meet give zero width or height, never a negative size.
  return Engine::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace Frontend
