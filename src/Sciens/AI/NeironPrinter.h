#pragma once

// The AI lab's neuron printer: what was ordered, what is still being printed, the progress of
// the neuron being made and the prices of the next order.
struct NeironPrinter {
  // Order size, 1 or 10; every new printer starts at 1.
  static inline int lvlToUps = 1;
  // Growth of the antimatter price per neuron ordered for antimatter.
  static constexpr float cost_Coef = 1.07f;

  int all_ordered_Neiron = 0;
  int all_ordered_Quant_Neiron = 0;
  // all_ordered_Neiron − all_ordered_Quant_Neiron; derived, never stored.
  int all_ordered_Antimater_Neiron = 0;
  // The queue: ordered and not yet printed.
  int neiron_in_Porduct = 0;
  float speed_NeironCreated = 0.25f;
  float val_NeironCreated = 10.0f;
  float val_Now_NeironCreated = 0.0f;
  int costQuantNow = 0;
  float costAntimater = 0.0f;

  NeironPrinter() { lvlToUps = 1; }
  NeironPrinter(int allOrdered, int inProduct, float valNow, int quantOrdered);

  // The prices of an order of lvlToUps neurons, less the module discount on neurons.
  void CalcCostNow();
  // Same, with the module discount given in percent.
  void CalcCostNow(float discountPercent);
  // Records a paid order of lvlToUps neurons and puts them into the queue.
  void NeironOrder(bool quant);
  // Moves the neuron being made on by dt seconds of game time; true when it was finished (at
  // most one per call; the progress past it is dropped).
  bool CreateNeron(float dt);

  static void ResetStatics() { lvlToUps = 1; }
};
