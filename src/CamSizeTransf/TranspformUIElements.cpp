/*
 * Multiplies each listed element's vertical position by the ratio of the whole screen's aspect to
 * the reference aspect.
 */
#include "CamSizeTransf/TranspformUIElements.h"

#include <string>

#include "CamSizeTransf/CameraSize.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Debug.h"

void TranspformUIElements::CalcPosition() {
  if (Engine::Screen::width <= 0 || Engine::Screen::height <= 0) {
    Engine::Debug::LogWarning("TranspformUIElements: the screen has no size yet, the elements stay as built");
    return;
  }
  const float r = static_cast<float>(Engine::Screen::height) / static_cast<float>(Engine::Screen::width) /
                  CameraSize::referenceAspect;
  for (Engine::GameObject* t : transforms) {
    if (!t) continue;
    // At 1080 x 2400 the factor is about 1.25, so 400 becomes 500. The position is scaled in
    // place, so another call scales it again.
    t->rect.anchoredPosition.y = t->rect.anchoredPosition.y * r;
    Engine::Debug::Log(std::string(r > 1.0f ? "Экран выше 16:9, " : "Экран не выше 16:9, ") + t->name +
                       " сдвинут по высоте");
  }
}
