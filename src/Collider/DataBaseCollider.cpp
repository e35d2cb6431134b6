#include "Collider/DataBaseCollider.h"

#include "Engine/Settings/PlayerPrefs.h"

void DataBaseCollider::StartBlock() {
  if (!instance) instance = this;

  costRestoreTrap_Netitrino.assign(16, 0.0f);
  costRestoreTrap_Knowledge.assign(16, 0.0f);
  for (int i = 2; i < 16; ++i) {
    costRestoreTrap_Netitrino[static_cast<size_t>(i)] = 200000.0f + 25000.0f * static_cast<float>(i - 2);
    costRestoreTrap_Knowledge[static_cast<size_t>(i)] = 2000000.0f + 500000.0f * static_cast<float>(i - 2);
  }
  costRestoreTrap_Knowledge[15] = 9000000.0f;

  upVolume_Cost = {2100,  2500,  2900,  3300,  3700,  4200,  4700,  5200,  5700,  6300,  6900,  7500,  8100,  8800,
                   9500,  10300, 11100, 12000, 12900, 13800, 14800, 15800, 16900, 18000, 19100, 20200, 21300, 22400};
  volumeValue_Arr = {30,       60,       120,       240,       480,       960,        1920,
                     3840,     7750,     15625,     31250,     62500,     125000,     250000,
                     500000,   1000000,  2000000,   4000000,   8000000,   16000000,   32000000,
                     64000000, 128000000, 256000000, 512000000, 1024000000, 2048000000, 4096000000};

  generator_Cost_Arr = {100,    250,    500,    750,    1000,   2000,   4000,    7000,    10000,   15000,
                        20000,  30000,  40000,  50000,  75000,  100000, 150000,  200000,  2500000, 300000,
                        400000, 500000, 750000, 1e6,    1.5e6,  2.5e6,  5e6,     1e7,     1.75e7,  2.5e7,
                        3.5e7,  5e7,    7.5e7,  1e8,    1.5e8,  2e8,    2.75e8,  3.5e8,   5e8,     1e9,
                        3.5e9,  7.5e9,  2.25e10, 5e10,  1.25e11, 3.25e11, 7.8e11, 2.2e12, 7.52e12, 2.1e13,
                        6.5e13, 1.8e14, 5.75e14, 1.75e15, 6.2e15, 1.98e16, 7.1e16, 2.25e17, 5.25e17};
  generator_CostSum_Arr.assign(generator_Cost_Arr.size(), 0.0);
  double sum = 0;
  for (size_t i = 0; i < generator_Cost_Arr.size(); ++i) {
    sum += generator_Cost_Arr[i];
    generator_CostSum_Arr[i] = sum;
  }

  generator_Profit_Arr = {0.1f, 0.2f, 0.3f,  0.4f, 0.5f,  0.6f, 0.8f,  0.9f, 1.0f,  1.15f, 1.3f, 1.45f,
                          1.6f, 1.75f, 2.0f, 2.5f, 2.75f, 3.0f, 3.25f, 3.5f, 3.75f, 4.0f,  4.25f, 4.5f,
                          5.0f, 5.5f, 6.0f,  6.5f, 7.0f,  7.5f, 8.0f,  8.5f, 9.0f,  9.5f,  10.0f};
  for (int v = 11; generator_Profit_Arr.size() < 60; ++v) generator_Profit_Arr.push_back(static_cast<float>(v));

  if (!Engine::PlayerPrefs::HasKey("SVM")) attemtQua = 30;
}
