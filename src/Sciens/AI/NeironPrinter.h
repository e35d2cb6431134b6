#pragma once

// The AI lab's neuron printer: what was ordered and what is still being printed.
struct NeironPrinter {
  int all_ordered_Neiron = 0;
  int all_ordered_Quant_Neiron = 0;
  int neiron_in_Porduct = 0;
  float val_Now_NeironCreated = 0;
};
