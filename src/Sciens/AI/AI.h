#pragma once
#include <array>

#include "Engine/Core/Component.h"
#include "Sciens/AI/NeironPrinter.h"

class AIPAnel;

// The AI lab: the neuron printer, the free neurons and the collider injections it grants.
class AI : public Engine::Component {
 public:
  // Injections per collider shot granted by the lab; at least 1.
  struct Ingections {
    float total_Bonus = 1;
  };

  static constexpr int lineCount = 7;

  // What a bonus line has got: its fillings, the neurons working on it and its current filling.
  struct BonusLine {
    int all_fillings = 0;
    int neironWorksAt = 0;
    double fillingNow = 0;
  };

  // Free neurons (saved).
  static inline int neironReady = 0;

  NeironPrinter neironPrinter;
  AIPAnel* aiPanel = nullptr;
  Ingections ingections;
  std::array<BonusLine, lineCount> bonusLines{};

  // The printer, the free neurons and the bonus lines from the record when there is a saved
  // game ("SVM"), else new ones.
  void StartBlock();
  // The bonus lines into the record's line arrays (made 7 long first where they are not).
  void Save();
  // New game: an empty printer, no free neurons, new line arrays in the record, every line
  // started again.
  void RestartGame();
  // The reactor's neuron bonus: bonusToUps[4] free neurons.
  void ReactorBonus();
  // count free neurons (the circle box's neuron card).
  void ReactorBonus(int count);

  static void ResetStatics() { neironReady = 0; }
};
