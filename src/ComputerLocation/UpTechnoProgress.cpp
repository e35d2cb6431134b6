/*
 * Builds the increment tables of the upgrades and folds each bought level into the factor that
 * other code reads. A level is the index of the last entry in force, so -1 means nothing bought;
 * auto-merge instead holds a purchase count that picks a single entry. The factors are worked out
 * in the constructor, so changing a level field alone leaves its factor stale. SaveProgress stores
 * only levels, from which the constructor can rebuild the rest.
 */
#include "ComputerLocation/UpTechnoProgress.h"

#include <algorithm>

#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"

namespace {

void Repeat(std::vector<float>& t, float v, int n) { t.insert(t.end(), static_cast<size_t>(n), v); }

// Turns a level into the number of entries in force: -1 gives 0, 0 gives 1, 2 gives 3, and a level
// past the end gives the whole table. Adding 1 after the cast keeps the largest int32_t level from
// overflowing.
size_t Count(const std::vector<float>& table, int32_t level) {
  if (level < 0 || table.empty()) return 0;
  return std::min(table.size(), static_cast<size_t>(level) + 1);
}

}  // namespace

// The levels are set by the initializer list; the body then fills the tables, takes the caps from
// their sizes and computes the factors last, as both depend on complete tables.
UpTechnoProgress::UpTechnoProgress(int32_t energyLvl, int32_t knowLvl, int32_t neitrinoLvl, int32_t antimaterLvl,
                                   int32_t autoMergeLvl, int32_t trapLvl, int32_t chargeCollLvl,
                                   int32_t cardGenerSpeedLvl, int32_t drawingCostLv)
    : energy_UpTecno_Lv(energyLvl),
      knowledge_UpTecno_Lv(knowLvl),
      neitrino_UpTecno_Lv(neitrinoLvl),
      antimater_UpTecno_Lv(antimaterLvl),
      autoMerge_UpTechno_Lv(autoMergeLvl),
      trapCollider_UpTecno_Lv(trapLvl),
      chargeCollider_UpTecno_Lv(chargeCollLvl),
      cardGenerationSpeed_UpTecno_Lv(cardGenerSpeedLvl),
      drawingCost_UpTecno_Lv(drawingCostLv) {
  // Position in a table is the level, so the order of these appends matters: moving or resizing a
  // run changes what saved levels are worth. Here 10 + 35 + 15 entries make 60.
  energy_UpTecno_Icn = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (float v : {15.f, 18.f, 21.f, 24.f, 27.f, 30.f, 33.f}) Repeat(energy_UpTecno_Icn, v, 5);
  Repeat(energy_UpTecno_Icn, 35, 15);

  knowledge_UpTecno_Icn = {25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 125, 150, 175, 200, 225, 250, 275, 300, 350,
                           400, 450};
  Repeat(knowledge_UpTecno_Icn, 500, 5);
  Repeat(knowledge_UpTecno_Icn, 600, 5);
  Repeat(knowledge_UpTecno_Icn, 700, 6);
  Repeat(knowledge_UpTecno_Icn, 800, 5);
  Repeat(knowledge_UpTecno_Icn, 900, 2);

  neitrino_UpTecno_Icn = {30, 35, 40, 45, 50, 55, 60, 65, 75, 80, 85, 90, 95};
  for (float v : {100.f, 125.f, 150.f, 200.f, 300.f, 400.f, 500.f}) Repeat(neitrino_UpTecno_Icn, v, 5);
  Repeat(neitrino_UpTecno_Icn, 600, 6);
  Repeat(neitrino_UpTecno_Icn, 700, 6);

  Repeat(antimater_UpTecno_Icn, 5, 30);

  // Both ends are included, which makes 26 entries from 300 to 800.
  for (int v = 300; v <= 800; v += 20) autoMerge_UpTechno_Icn.push_back(static_cast<float>(v));

  Repeat(trapCollider_UpTecno_Icn, 2, 3);
  Repeat(trapCollider_UpTecno_Icn, 3, 3);
  Repeat(trapCollider_UpTecno_Icn, 4, 2);
  trapCollider_UpTecno_Icn.insert(trapCollider_UpTecno_Icn.end(), {5, 7, 8, 9});
  Repeat(trapCollider_UpTecno_Icn, 10, 5);
  Repeat(trapCollider_UpTecno_Icn, 15, 7);
  Repeat(trapCollider_UpTecno_Icn, 17, 3);
  Repeat(trapCollider_UpTecno_Icn, 19, 3);

  chargeCollider_UpTecno_Icn = {100,  125,  150,  175,  200,  250,  300,  350,  400,  450,  500,  550,  600,
                                700,  850,  1000, 1250, 1500, 1750, 2000, 2250, 2500, 2750, 3000, 3250, 3500,
                                3750, 4000, 4500, 5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 9500};
  for (float v : {10000.f, 12500.f, 15000.f, 20000.f, 25000.f, 30000.f, 40000.f, 50000.f, 60000.f, 70000.f, 80000.f,
                  90000.f})
    Repeat(chargeCollider_UpTecno_Icn, v, 5);
  // The hundredth entry, which puts this table's cap at 99.
  chargeCollider_UpTecno_Icn.push_back(100000);

  cardGenerationSpeed_UpTecno_Inc = {50,  55,  60,  65,  70,  75,  80,  85,  90,  95,  100, 110, 120,
                                     135, 155, 175, 200, 225, 250, 275, 300, 325, 350, 375, 400, 425,
                                     450, 475, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000};
  Repeat(drawingCost_UpTecno_Inc, 2, 50);

  // The cap is the last valid index, not the size: 60 energy entries give 59, the level at which
  // the whole table is in force. Lengthening a table raises its cap by itself.
  auto cap = [](const std::vector<float>& t) { return static_cast<int32_t>(t.size()) - 1; };
  energy_UpTecno_MaxLv = cap(energy_UpTecno_Icn);
  knowledge_UpTecno_MaxLv = cap(knowledge_UpTecno_Icn);
  neitrino_UpTecno_MaxLv = cap(neitrino_UpTecno_Icn);
  antimater_UpTecno_MaxLv = cap(antimater_UpTecno_Icn);
  autoMerge_UpTechno_MaxLv = cap(autoMerge_UpTechno_Icn);
  trapCollider_UpTecno_MaxLv = cap(trapCollider_UpTecno_Icn);
  chargeCollider_UpTecno_MaxLv = cap(chargeCollider_UpTecno_Icn);
  cardGenerationSpeed_UpTecno_MaxLv = cap(cardGenerationSpeed_UpTecno_Inc);
  drawingCost_UpTecno_MaxLv = cap(drawingCost_UpTecno_Inc);

  energy_UpTecno = CalcBonusResult_X(energy_UpTecno_Icn, energy_UpTecno_Lv);
  trapCollider_UpTecno = CalcBonusResult_X(trapCollider_UpTecno_Icn, trapCollider_UpTecno_Lv);
  drawingCost_UpTecno = CalcBonusResult_X(drawingCost_UpTecno_Inc, drawingCost_UpTecno_Lv);
  knowledge_UpTecno = CalcBonusResult_Percent(knowledge_UpTecno_Icn, knowledge_UpTecno_Lv);
  neitrino_UpTecno = CalcBonusResult_Percent(neitrino_UpTecno_Icn, neitrino_UpTecno_Lv);
  chargeCollider_UpTecno = CalcBonusResult_Percent(chargeCollider_UpTecno_Icn, chargeCollider_UpTecno_Lv);
  cardGenerationSpeed_UpTecno = CalcBonusResult_Percent(cardGenerationSpeed_UpTecno_Inc, cardGenerationSpeed_UpTecno_Lv);
  antimater_UpTecno = CalcBonusResult_Sum(antimater_UpTecno_Icn, antimater_UpTecno_Lv);
  // Not an aggregate like the others: this is the one entry at the current purchase count.
  autoMerge_UpTechno = AutoMergeEntry(autoMerge_UpTechno_Icn, autoMerge_UpTechno_Lv);
}

// Multiplies the entries in force, starting from 1 so that no purchase leaves a neutral factor.
// Energy level 2 gives 3 * 4 * 5 = 60. The full energy table reaches about 1e79, far beyond what a
// float can hold, hence the double.
double UpTechnoProgress::CalcBonusResult_X(const std::vector<float>& table, int32_t level) {
  double r = 1;
  for (size_t i = 0, n = Count(table, level); i < n; ++i) r *= table[i];
  return r;
}

// Percentages are added together, not compounded: knowledge level 1 gives 25 + 30 = 55 and so a
// factor of 1.55.
float UpTechnoProgress::CalcBonusResult_Percent(const std::vector<float>& table, int32_t level) {
  size_t n = Count(table, level);
  if (n == 0) return 1;
  float sum = 0;
  for (size_t i = 0; i < n; ++i) sum += table[i];
  return (100.0f + sum) / 100.0f;
}

// Yields an amount to add, so its neutral value is 0 rather than 1: antimater level 3 gives four
// entries of 5, or 20.
float UpTechnoProgress::CalcBonusResult_Sum(const std::vector<float>& table, int32_t level) {
  float sum = 0;
  for (size_t i = 0, n = Count(table, level); i < n; ++i) sum += table[i];
  return sum;
}

// Adds the entries to 1 without scaling them: a table of 2 and 3 at level 1 gives 6, where the
// percent form would give 1.05.
float UpTechnoProgress::CalcBonusResult_Division(const std::vector<float>& table, int32_t level) {
  size_t n = Count(table, level);
  if (n == 0) return 1;
  float sum = 0;
  for (size_t i = 0; i < n; ++i) sum += table[i];
  return 1.0f + sum;
}

// Reads one entry and sums nothing: 0 gives 300, 1 gives 320, 25 gives 800 and 26 gives 0. A
// negative count is treated as the first purchase.
float UpTechnoProgress::AutoMergeEntry(const std::vector<float>& table, int32_t level) {
  if (table.empty()) return 0;
  if (level < 0) return table.front();
  if (static_cast<size_t>(level) >= table.size()) return 0;
  return table[static_cast<size_t>(level)];
}

void UpTechnoProgress::SaveProgress() const {
  const LnObj* hub = LnObj::sin;
  // Without a save record the levels are dropped silently. With one, they are only copied into it;
  // this method does not write the record out.
  if (!hub || !hub->save) return;
  SaveMain& r = hub->save->SVM;
  r.energy_UpTecno_Lv = energy_UpTecno_Lv;
  r.knowledge_UpTecno_Lv = knowledge_UpTecno_Lv;
  r.neitrino_UpTecno_Lv = neitrino_UpTecno_Lv;
  r.antimater_UpTecno_Lv = antimater_UpTecno_Lv;
  r.autoMerge_UpTechno_Lv = autoMerge_UpTechno_Lv;
  r.trapCollider_UpTecno_Lv = trapCollider_UpTecno_Lv;
  r.chargeCollider_UpTecno_Lv = chargeCollider_UpTecno_Lv;
  r.cardGenerationSpeed_UpTecno_Lv = cardGenerationSpeed_UpTecno_Lv;
  r.drawingCost_UpTecno_Lv = drawingCost_UpTecno_Lv;
}
