/*
 * Sends pointer clicks through Press, so taps and direct calls share one check.
 */
#include "Engine/UI/Button.h"

namespace Engine {

bool Button::Press() {
  if (!IsPressable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(Vector2 screenPos) {
  (void)screenPos;
  Press();
}

}  // namespace Engine
