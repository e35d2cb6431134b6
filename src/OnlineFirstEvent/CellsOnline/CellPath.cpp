/*
 * Flies an object to the marker's current cell in three phases, up, sideways and then straight in,
 * and destroys it on arrival. GoToCell takes the target and starts the flight, which then advances
 * once per frame.
 */
#include "OnlineFirstEvent/CellsOnline/CellPath.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "OnlineFirstEvent/CellsOnline/CellGenerator.h"

void CellPath::GoToCell() {
  myTarget = CellGenerator::targetRC;
  // Without a target no flight starts, and the object stays where it is.
  if (!myTarget) return;
  myTargetCoord = myTarget->rect.anchoredPosition;
  // -1 means that the target lies to the right, 1 that it lies to the left or straight above or
  // below.
  directionX = gameObject()->rect.anchoredPosition.x < myTargetCoord.x ? -1 : 1;
  StartCoroutine(Fly());
}

Engine::Routine CellPath::Fly() {
  Engine::Vector2& p = gameObject()->rect.anchoredPosition;
  // Read anew on each use, so the flight follows a cell that moves.
  const auto target = [this] { return myTarget ? myTarget->rect.anchoredPosition : myTargetCoord; };
  startDistanceY = std::fabs(p.y - target().y);
  startDistanceX = std::fabs(p.x - target().x);
  targetDistanceX = 0.0f;
  // The rise ends at half the starting height gap: from 400 units away it stops once 200 or less
  // remain. Since y only grows, the target is expected above.
  targetDistanceY = startDistanceY * 0.5f;
  // Rise.
  for (;;) {
    const float d = std::fabs(p.y - target().y);
    p.y += speed * Engine::Time::deltaTime;
    if (d <= targetDistanceY) break;
    co_await Engine::NextFrame{};
  }
  // Sideways.
  for (;;) {
    const float ownX = p.x;
    const float tx = target().x;
    p.x += (directionX == -1 ? 1.0f : -1.0f) * speed * Engine::Time::deltaTime;
    // Having reached or passed the target's x, the object is set exactly onto it.
    if ((directionX == -1 && ownX - tx >= 0.0f) || (directionX == 1 && ownX - tx <= 0.0f)) {
      p.x = tx;
      break;
    }
    co_await Engine::NextFrame{};
  }
  // Home in.
  for (;;) {
    const Engine::Vector2 t = target();
    const float dx = t.x - p.x;
    const float dy = t.y - p.y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    if (dist <= 0.1f) {
      gameObject()->scene().Destroy(gameObject());
      co_return;
    }
    // The factor of 100 makes this phase a hundred times faster than the two before.
    const float step = speed * 100.0f * Engine::Time::deltaTime;
    if (step >= dist) {
      p = t;
    } else {
      p.x += dx / dist * step;
      p.y += dy / dist * step;
    }
    co_await Engine::NextFrame{};
  }
}
