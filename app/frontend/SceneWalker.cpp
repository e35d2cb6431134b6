#include "frontend/SceneWalker.h"

#include <algorithm>

namespace Frontend {

std::vector<Engine::GameObject*> SceneWalker::RootsInDrawOrder(const Engine::Scene& scene) {
  // The same roots and order as Engine::EventSystem::CanvasRoots, so what is drawn on top is
  // what a tap reaches.
  std::vector<Engine::GameObject*> roots;
  roots.reserve(scene.roots().size());
  for (Engine::GameObject* r : scene.roots()) {
    if (r != nullptr && r->activeInHierarchy() && !r->destroying() && r->GetComponent<Engine::Canvas>() != nullptr)
      roots.push_back(r);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const Engine::GameObject* a, const Engine::GameObject* b) {
    return a->GetComponent<Engine::Canvas>()->sortingOrder < b->GetComponent<Engine::Canvas>()->sortingOrder;
  });
  return roots;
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
  return resets ? a : alpha * a;
}

Engine::Rect SceneWalker::Intersect(const Engine::Rect& a, const Engine::Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  return Engine::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace Frontend
