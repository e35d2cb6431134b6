#pragma once
#include "Card_Generator/GenerationPogressPanel.h"
#include "Engine/Core/Component.h"

class ByDrawForKnow;

// The module generator's screen: runs the countdown of a card generation on the game tick.
class GeneratorCardPanel : public Engine::Component {
 public:
  // The countdown block.
  GenerationPogressPanel generationPanel;
  // The drawings shop.
  ByDrawForKnow* byDrawForKnow = nullptr;

  // Starts counting a generation of that many seconds down on the one-second tick.
  void StartGeneration(int seconds);
  // Tick handler of a running generation; it removes itself when the time is up.
  void GenerationProggress();
  // New game or a loaded cloud copy: a running generation ends without a card, then the highest
  // drawings per start and the destroy points are recomputed.
  void RestartGame();
  // A generation is running.
  bool CheckGeneratorWorks() const;
  // After the generation-speed upgrade rose: a running generation's remaining time rescaled.
  void CheckTimerBeforeUPSpeed();

  bool GenerationRunning() const { return running_; }

 protected:
  void OnDestroy() override;

 private:
  void Stop();
  bool running_ = false;
};
