/*
 * Builds the collider's price, volume and generator tables and derives the current values from
 * them. StartBlock has to come first, because until then the tables are empty and no instance is
 * registered. It also overwrites the running state with starting values, so restored values must
 * be written after it. The injection volume is then worked out from research and the card bonus,
 * and the generator level can be rebuilt from the box filling alone.
 */
#include "Collider/DataBaseCollider.h"

#include <algorithm>

#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

void ShowN13(float volume) {
  const LnObj* hub = LnObj::sin;
  if (hub && hub->infoTxt) TXTForm::FormStr(hub->infoTxt->n13_ValTxt, static_cast<double>(volume));
}

}  // namespace

void DataBaseCollider::StartBlock() {
  // The first object registered keeps the place; a later one does not take it over.
  if (!instance) instance = this;
  allOpenTraps = 1;
  box_Filling_Now = 0;
  volume_N13 = 1;
  ShowN13(volume_N13);
  oneGoAntimater = 5;
  costOneAttemp = 2500;
  multipluerValue = 1;

  // The index is the number of traps already open, so entry 1 prices the second trap. Entries 0
  // and 1 stay at 0, which makes that trap free.
  costRestoreTrap_Netitrino.assign(16, 0.0f);
  costRestoreTrap_Knowledge.assign(16, 0.0f);
  for (int i = 2; i < 16; ++i) {
    // Two open traps make the next cost 200000 neutrinos and 2000000 knowledge; at fifteen the
    // neutrino price has risen to 525000.
    costRestoreTrap_Netitrino[static_cast<size_t>(i)] = 200000.0f + 25000.0f * static_cast<float>(i - 2);
    costRestoreTrap_Knowledge[static_cast<size_t>(i)] = 2000000.0f + 500000.0f * static_cast<float>(i - 2);
  }
  // The last trap leaves the even progression, which would give 8500000 here.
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
  // Entry i is the total filling needed to complete steps 0 to i: 100, 350, 850 and so on. It is
  // summed from the costs, so a changed cost carries through by itself.
  generator_CostSum_Arr.assign(generator_Cost_Arr.size(), 0.0);
  double sum = 0;
  for (size_t i = 0; i < generator_Cost_Arr.size(); ++i) {
    sum += generator_Cost_Arr[i];
    generator_CostSum_Arr[i] = sum;
  }

  generator_Profit_Arr = {0.1f, 0.2f, 0.3f,  0.4f, 0.5f,  0.6f, 0.8f,  0.9f, 1.0f,  1.15f, 1.3f, 1.45f,
                          1.6f, 1.75f, 2.0f, 2.5f, 2.75f, 3.0f, 3.25f, 3.5f, 3.75f, 4.0f,  4.25f, 4.5f,
                          5.0f, 5.5f, 6.0f,  6.5f, 7.0f,  7.5f, 8.0f,  8.5f, 9.0f,  9.5f,  10.0f};
  // The 35 listed values are continued with 11, 12 and so on up to 35. The 59 cost steps lead to
  // 60 levels counting level 0, so this table needs one entry more than the costs.
  for (int v = 11; generator_Profit_Arr.size() < 60; ++v) generator_Profit_Arr.push_back(static_cast<float>(v));

  // When the key exists, the attempts keep the value they already have.
  if (!Engine::PlayerPrefs::HasKey("SVM")) attemtQua = 30;
}

// The tables are kept, and the open-trap count is not touched here: AllTraps::ResetGame sets it.
void DataBaseCollider::ResetGame() {
  box_Filling_Now = 0;
  generatorLvl = 0;
  // A new game finds the collider locked; unlocking it gives the first 30 attempts.
  attemtQua = 0;
  collider_AntimaterProfit = 0;
  volume_N13 = 1;
  ShowN13(volume_N13);
  oneGoAntimater = 5;
}

void DataBaseCollider::CalcVolumeN13() {
  const LnObj* hub = LnObj::sin;
  const float cardBonus = hub && hub->cardBonus ? hub->cardBonus->collider_N13Power_24 : 0.0f;
  const DataBaseResearh* research = DataBaseResearh::instance;
  if (!research && hub) research = hub->dataBaseResearh;
  int increment = 0;
  if (research) {
    const std::vector<int>& inc = research->antimaterCollider_Inc_Arr;
    // A level from an old or damaged save reads as the nearest level of the table.
    if (!inc.empty())
      increment = inc[static_cast<size_t>(std::clamp(research->antimaterCollider_lvl, 0, static_cast<int>(inc.size()) - 1))];
  }
  // The card bonus is a percentage: a bonus of 50 with a research increment of 3 gives 1.5 * 4 =
  // 6. With neither, the volume is 1.
  volume_N13 = ((cardBonus + 100.0f) / 100.0f) * static_cast<float>(increment + 1);
  ShowN13(volume_N13);
}

// A filling of 600 covers the sums 100 and 350 but not 850, so the level is 2. A sum met exactly
// counts as reached, as it does when a catch raises the level. Only the level is written; the
// profit stays as it was.
void DataBaseCollider::CalcGeneratorLvl() {
  int lvl = 0;
  for (double sum : generator_CostSum_Arr)
    if (sum <= static_cast<double>(box_Filling_Now)) ++lvl;
  generatorLvl = lvl;
}

double DataBaseCollider::VolumeAt(int level) const {
  // With an empty table the upper bound of the clamp would be -1, below its lower bound, which
  // std::clamp does not allow.
  if (volumeValue_Arr.empty()) return 0;
  const int last = static_cast<int>(volumeValue_Arr.size()) - 1;
  return volumeValue_Arr[static_cast<size_t>(std::clamp(level, 0, last))];
}
