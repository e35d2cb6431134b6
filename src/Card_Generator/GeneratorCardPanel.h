#pragma once
#include "Engine/Core/Component.h"

// The module generator's screen: runs the countdown of a card generation on the game tick.
class GeneratorCardPanel : public Engine::Component {
 public:
  // Starts counting a generation of that many seconds down on the one-second tick.
  void StartGeneration(int seconds);
  // Tick handler of a running generation; it removes itself when the time is up.
  void GenerationProggress();
  // New game or a loaded cloud copy: a running generation ends without a card, then the highest
  // drawings per start and the destroy points are recomputed.
  void RestartGame();
  // A generation is running.
  bool CheckGeneratorWorks() const;

  bool GenerationRunning() const { return running_; }

 protected:
  void OnDestroy() override;

 private:
  void Stop();
  bool running_ = false;
};
