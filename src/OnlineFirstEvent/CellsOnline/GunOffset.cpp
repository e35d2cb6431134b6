/*
 * Raises the gun and the rating list above a chosen frame at a steady speed, and puts both back in
 * a single step. The way back relies on the positions recorded when the component is first
 * enabled.
 */
#include "OnlineFirstEvent/CellsOnline/GunOffset.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

void GunOffset::OnEnable() {
  // Recorded once only; enabling the object again while it is raised would otherwise store the
  // raised place as the start.
  if (started_) return;
  started_ = true;
  startPos = gameObject()->rect.anchoredPosition;
  if (rateList_Pos) rateList_startPos = rateList_Pos->rect.anchoredPosition;
}

void GunOffset::SetNewPosition(int frameID) {
  if (frameID < 0 || frameID >= static_cast<int>(framesList.size()) || !framesList[static_cast<std::size_t>(frameID)])
    return;
  frameHeight = framesList[static_cast<std::size_t>(frameID)]->rect.sizeDelta.y;
  // A frame 300 units high with the default margin of 20 gives a newY of 320.
  newY = frameHeight + SafeZoneY;
  offset = newY;
  offset_2 = newY + 100.0f;
  StartCoroutine(Rise());
}

void GunOffset::SetStartPosition() { StartCoroutine(Return()); }

Engine::Routine GunOffset::Rise() {
  Engine::Vector2& p = gameObject()->rect.anchoredPosition;
  while (p.y <= newY) {
    p.y += speed * Engine::Time::deltaTime;
    if (rateList_Pos) rateList_Pos->rect.anchoredPosition.y += speed * Engine::Time::deltaTime;
    co_await Engine::NextFrame{};
  }
  // The last step can overshoot, so the exact height is set here. The list ends 250 above the gun
  // and takes its x: at a newY of 320 it stands at 570.
  p.y = newY;
  if (rateList_Pos) rateList_Pos->rect.anchoredPosition = {p.x, newY + 250.0f};
  co_await Engine::NextFrame{};
}

Engine::Routine GunOffset::Return() {
  gameObject()->rect.anchoredPosition = startPos;
  if (rateList_Pos) rateList_Pos->rect.anchoredPosition = rateList_startPos;
  co_await Engine::NextFrame{};
}
