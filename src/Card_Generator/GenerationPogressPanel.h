#pragma once
#include <cstdint>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The countdown of a running card generation: its remaining time, the full duration from the
// drawings put in, the generator level and the speed factors, the skip price, and the rescaling
// of a running generation when a speed factor changes. A plain part of the generator's screen.
class GenerationPogressPanel {
 public:
  // Seconds taken off by the free reward.
  static constexpr int bonusForReward = 1800;
  // Seconds of remaining time per quant of the skip price.
  static constexpr int bonusForOneQuant = 600;

  // Scene elements: the block (shown while a generation runs), its bar, the remaining time, the
  // skip price and the free-reward control.
  Engine::GameObject* thisGO = nullptr;
  Engine::Image* filling = nullptr;
  Engine::Text* timer_Txt = nullptr;

  // Seconds left of the running generation; 0 when none runs (saved).
  static inline int32_t time_generation = 0;

  // Full duration of the running generation in seconds, at least 1; not saved.
  int timeGeneration_BaseValue = 1;

  Engine::Text* quantQuanityTxt = nullptr;
  // Quants the skip costs, set on every counted second.
  int quantQuanity = 0;
  Engine::Button* rwrdBttn = nullptr;

  static bool IsGeneratorWork() { return time_generation > 0; }

  // A new generation: the block shown and the full duration as the time left.
  void StartGeneration();
  // A resumed one: the block shown and the full duration worked out again; the time left stays.
  void StartGeneration(bool load);
  // One second off, the skip price for what is left, the display.
  void GenerationPanelWork();
  // Refreshes the block, only while the generator is on screen and the block shown.
  void VisualAppoints();
  // Drawings per start × seconds per drawing at the generator level, divided by the techno
  // speed factor and then by the online factor while that line runs.
  void BaseGenerationTime();
  // After a purchase of the generation-speed upgrade: the remaining time becomes remaining ×
  // previous factor ÷ new factor.
  void CheckTimerBeforeUP();
  // After the online modules-speed factor changed: the remaining time divided by it.
  void CheckTimerBeforeUP_Online();
  void RewardBonus();
  void QuantSkipTime();

  static void ResetStatics() { time_generation = 0; }
};
