#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

// The countdown of a running card generation.
class GenerationPogressPanel : public Engine::Component {
 public:
  // Seconds left of the running generation; 0 when none runs (saved).
  static inline int32_t time_generation = 0;

  static bool IsGeneratorWork() { return time_generation > 0; }

  static void ResetStatics() { time_generation = 0; }
};
