#pragma once
#include "Engine/Core/Component.h"

class Scientist;

// A university slot where a scientist studies: the seconds of study left.
class UniversSlots : public Engine::Component {
 public:
  Scientist* scientist = nullptr;
  // Seconds of study left; 0 or below when no study runs.
  int timer = 0;
  // A study runs in this slot.
  bool filling = false;

  // Finishes the study at once.
  void GetStudyBonus();
};
