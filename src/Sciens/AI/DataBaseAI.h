#pragma once
#include <array>

#include "Engine/Core/Component.h"

// The static table of the AI lab: each bonus line's gain per level and the lab's constants.
class DataBaseAI : public Engine::Component {
 public:
  static constexpr int lineCount = 7;

  // Gain per level of each line, by line number: the three pairs (multiplier line, time line)
  // for energy, knowledge and the data centre, then the injections line.
  static constexpr std::array<float, lineCount> oneFilling_Bonus{0.01f, 5.0f, 0.01f, 5.0f, 0.01f, 5.0f, 1.0f};

  static constexpr float neironCreatedSpeed = 0.25f;
  static constexpr float neironFillVal = 10.0f;
  static constexpr int cost_Quants = 10;
  static constexpr float antimaterCost_Base = 7500.0f;
  static constexpr float baseFillingValue = 50.0f;
  static constexpr float basespeedValue = 1.0f;
};
