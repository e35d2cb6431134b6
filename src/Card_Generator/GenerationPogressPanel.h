#pragma once
#include <cstdint>

// The countdown of a running card generation: its remaining time, the full duration from the
// drawings put in, the generator level and the speed factors, and the rescaling of a running
// generation when a speed factor changes. A plain part of the generator's screen.
class GenerationPogressPanel {
 public:
  // Seconds left of the running generation; 0 when none runs (saved).
  static inline int32_t time_generation = 0;

  // Full duration of the running generation in seconds, at least 1; not saved.
  int timeGeneration_BaseValue = 1;

  static bool IsGeneratorWork() { return time_generation > 0; }

  // Drawings per start × seconds per drawing at the generator level, divided by the techno
  // speed factor and then by the online factor while that line runs.
  void BaseGenerationTime();
  // After a purchase of the generation-speed upgrade: the remaining time becomes remaining ×
  // previous factor ÷ new factor.
  void CheckTimerBeforeUP();

  static void ResetStatics() { time_generation = 0; }
};
