#pragma once
#include "Engine/Core/Component.h"
#include "Engine/UI/IDragHandler.h"

// Watches drags on the rating list: true while the player scrolls it and for a while after,
// so answers from the server do not pull the list away under the finger.
class ScrollComand : public Engine::Component, public Engine::IDragHandler {
 public:
  static inline bool userIsScrolling = false;
  // Game seconds after a drag ends before the list may move by itself again.
  static constexpr float resetDelay = 35.0f;

  void OnBeginDrag(Engine::Vector2 screenPos) override;
  void OnEndDrag(Engine::Vector2 screenPos) override;
  void ResetScrolling();

  static void ResetStatics() { userIsScrolling = false; }
};
