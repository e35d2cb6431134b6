#include "OnlineControl/GetPrizeForEvent/ScrollComand.h"

void ScrollComand::OnBeginDrag(Engine::Vector2 screenPos) {
  (void)screenPos;
  userIsScrolling = true;
}

void ScrollComand::OnEndDrag(Engine::Vector2 screenPos) {
  (void)screenPos;
  // Each drag end schedules its own reset; an earlier one may clear the flag mid-drag.
  Invoke("ResetScrolling", [this] { ResetScrolling(); }, resetDelay);
}

void ScrollComand::ResetScrolling() { userIsScrolling = false; }
