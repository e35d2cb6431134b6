#pragma once
#include <functional>

namespace Engine {

// Teardown of every static of the game, so that no scene (or test) sees another one's state.
class StaticReset {
 public:
  // Call from a static initialiser or at first use; resets run in registration order.
  static void Register(std::function<void()> reset);
  // Runs every registered reset, clears every Event's subscriptions and resets the engine's
  // own per-run statics (Time, Application's run flags, Random's queue).
  static void ResetAll();
};

}  // namespace Engine
