#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

class GPServises;

// Decides when a copy of the game goes to the games service's cloud slot: every 900 s of real
// time on the games-service platform, and on every pause and quit, each time only once the
// highest atom level is above 25. The copy is made by the games-service bridge, the same steps as
// the menu's save, so only for a signed-in player.
class SaveControler : public Engine::Component {
 public:
  static constexpr int minAtom = 25;
  // Seconds of real time between the timer's copies; the first comes that long after start.
  static constexpr float cloudPeriod = 900;

  // The bridge that makes the copies (set in the scene).
  GPServises* gPServises = nullptr;

  // A copy when the highest atom level is above minAtom; nothing otherwise.
  void SaveProgress_Cloud();
  // The timer: ends once the object is inactive, else waits cloudPeriod and copies, again and
  // again.
  Engine::Routine AutoSaveGame();

 protected:
  // Off on every platform but the games-service one; there it starts the timer.
  void Start() override;
};
