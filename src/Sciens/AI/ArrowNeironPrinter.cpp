/*
 * Measures the height between the two marks once in Awake, then places the arrow at that share of
 * it, leaving its x unchanged.
 */
#include "Sciens/AI/ArrowNeironPrinter.h"

#include "Engine/Core/GameObject.h"

void ArrowNeironPrinter::Awake() {
  if (!startRtr || !finishRtr) return;
  work = true;
  size = finishRtr->rect.anchoredPosition.y - startRtr->rect.anchoredPosition.y;
}

void ArrowNeironPrinter::GetPositions(float pos) {
  if (!work || !rectRtr || !startRtr) return;
  rectRtr->rect.anchoredPosition = {rectRtr->rect.anchoredPosition.x, startRtr->rect.anchoredPosition.y + size * pos};
}
