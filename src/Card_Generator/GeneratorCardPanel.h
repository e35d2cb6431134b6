#pragma once
#include "Engine/Core/Component.h"

// The module generator's screen: runs the countdown of a card generation on the game tick.
class GeneratorCardPanel : public Engine::Component {
 public:
  // Starts counting a generation of that many seconds down on the one-second tick.
  void StartGeneration(int seconds);
  // Tick handler of a running generation; it removes itself when the time is up.
  void GenerationProggress();
  // New game: a running generation stops.
  void RestartGame();

  bool GenerationRunning() const { return running_; }

 protected:
  void OnDestroy() override;

 private:
  void Stop();
  bool running_ = false;
};
