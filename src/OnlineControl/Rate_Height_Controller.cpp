#include "OnlineControl/Rate_Height_Controller.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectUtility.h"

namespace {

// The object's pivot in its parent's local space, as a rect transform's local position.
float LocalY(const Engine::GameObject& o) {
  const Engine::Vector2 at = Engine::RectUtility::PlacementOf(o).pivotPosition;
  if (!o.parent()) return at.y;
  return Engine::RectUtility::PlacementOf(*o.parent()).CanvasToLocal(at).y;
}

}  // namespace

void Rate_Height_Controller::Awake() {
  ScreenIndexCalculate();
  if (!pointDown_Tr || !pointUp_Tr) return;
  y = std::fabs(LocalY(*pointDown_Tr) - LocalY(*pointUp_Tr));
  if (minHeight > y)
    y = minHeight;
  else if (minHeight < y)
    y = minHeight + (y - minHeight) * offset;
  Engine::GameObject* rt = thisRT ? thisRT : gameObject();
  // Only the height: anchors stay. A stretched rect takes the difference to its anchor box.
  rt->rect.sizeDelta.y = y;
  if (rt->rect.anchorMin.y != rt->rect.anchorMax.y && rt->parent()) {
    const float box = Engine::RectUtility::Size(*rt->parent()).y * (rt->rect.anchorMax.y - rt->rect.anchorMin.y);
    rt->rect.sizeDelta.y = y - box;
  }
}

void Rate_Height_Controller::ScreenIndexCalculate() {
  screenWidth = static_cast<float>(Engine::Screen::width);
  screenHeight = static_cast<float>(Engine::Screen::height);
  screenIndex = screenHeight / screenWidth;
  if (grid) grid->cellSize = {1058.6f, screenIndexStandart > screenIndex ? 77.0f : 85.0f};
}
