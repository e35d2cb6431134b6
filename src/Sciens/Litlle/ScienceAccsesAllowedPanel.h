#pragma once
#include "Engine/Core/Component.h"

// The one-time notice that the energy has opened the science lab; until it has been shown (or
// the lab visited) it waits on the one-second tick for a moment when nothing else is up.
class ScienceAccsesAllowedPanel : public Engine::Component {
 public:
  // Once a second while waiting.
  void CheckAcess();

 protected:
  void Start() override;

 private:
  static bool Done();
  static void MarkResearched();
};
