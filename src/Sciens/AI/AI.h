#pragma once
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

  // Free neurons (saved).
  static inline int neironReady = 0;

  NeironPrinter neironPrinter;
  AIPAnel* aiPanel = nullptr;
  Ingections ingections;

  // New game: an empty printer and no free neurons.
  void RestartGame();
  // The reactor's neuron bonus: bonusToUps[4] free neurons.
  void ReactorBonus();
  // count free neurons (the circle box's neuron card).
  void ReactorBonus(int count);

  static void ResetStatics() { neironReady = 0; }
};
