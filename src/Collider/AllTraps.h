#pragma once
#include <vector>

#include "Engine/Core/Component.h"

class Trap;

// The collider's 16 traps, in list order.
class AllTraps : public Engine::Component {
 public:
  // The one trap a new game opens.
  static constexpr int openTrapOfNewGame = 8;

  std::vector<Trap*> all_traps;

  // True when the traps that are both open and full are as many as the open traps.
  bool CheckTraps() const;
  // After an upgrade of the trap volume: every volume recomputed, every trap accepts hits again.
  void Up_VolumeAllTraps();
  // A new game: only the trap at openTrapOfNewGame is open.
  void ResetGame();
  // After a cloud load: every trap's start step on its restored values.
  void LoadTraps();
};
