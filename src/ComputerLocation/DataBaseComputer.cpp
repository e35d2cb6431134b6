/*
 * Fills the data centre's constant tables and turns a line level into its milestone. The
 * constructor builds just the picture names; the number tables stay empty until StartBlock runs,
 * so it must come before they are read. MilestoneAt uses the static limitPoints and needs no
 * instance.
 */
#include "ComputerLocation/DataBaseComputer.h"

namespace {

std::vector<std::string> Numbered(const char* stem, int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(std::string(stem) + std::to_string(i));
  return names;
}

}  // namespace

DataBaseComputer::DataBaseComputer()
    : allProcessorsImg(Numbered("processor_", MaxQua_Lines)),
      allTechnologyImg(Numbered("technology_", MaxQua_Reseach + 1)) {}

int DataBaseComputer::MilestoneAt(int level) {
  // The bound on m keeps index m + 1 inside limitPoints; level 24 passes 9 and 24, stops at 49 and
  // gives 2.
  int m = 0;
  while (m < MAxLimitLvl && limitPoints[static_cast<size_t>(m) + 1] <= level) ++m;
  return m;
}

void DataBaseComputer::StartBlock() {
  if (!instance) instance = this;

  startProfit = {4, 271, 8860, 750000, 9.73e7, 1.15e10, 6.65e12, 1.35e15, 3.21e17};
  time_base = {5, 15, 20, 25, 30, 35, 40, 45, 50};
  coefUp = {1.15, 1.18, 1.20, 1.22, 1.23, 1.24, 1.25, 1.26, 1.27};
  costUpStartData = {3, 250, 7050, 2470000, 4.04e8, 1.28e11, 2.25e14, 4.5e18, 1.02e22};
  costUPAntimater_DC.assign(MaxQua_Lines, 1.0f);

  limit_points.assign(limitPoints.begin(), limitPoints.end());
  incBust = {1, 3, 5, 19, 100, 1500, 8000, 50000, 125000};
  incBustSum.assign(incBust.size(), 0.0);
  incBustSum[0] = incBust[0];
  // Each product needs the one before it, so entry 0 is set first: 1, 3, 15, 285.
  for (size_t m = 1; m < incBust.size(); ++m) incBustSum[m] = incBustSum[m - 1] * incBust[m];

  passingCoeficent = 1.32f;

  techologyPointToResearch = {1, 1, 1, 1, 2, 2, 3, 4};
  technologyCost_Base = {1.62e25, 8.38e28, 4.2e31, 6.71e33, 7.52e35, 9.2e37, 3.28e41, 8.31e44};
  technologyCost = technologyCost_Base;

  prestigeValues = {0,     0,     0,      0,      2,      5,     36,     100,     480,
                    2000,  9000,  35000,  185000, 970000, 1.15e7, 8.5e7, 1.35e10, 8.5e10};

  // Pairs by index with subTime, so both keep the same length: surplus 500 goes with 0.7.
  quaToUpsTime = {0,      100,     500,     2000,  9000,  35000, 185000, 970000, 1.15e7f,
                  8.5e7f, 1.35e10f, 3.5e11f, 5e12f, 7e14f, 9e16f, 9e17f,  9e18f,  1e20f};
  subTime = {1,    0.85f, 0.7f,  0.6f,   0.5f,    0.41f,     0.32f,     0.24f, 0.18f,
             0.12f, 0.08f, 0.03f, 0.01f, 0.0001f, 0.00001f, 0.000005f, 0.000002f, 0.0000005f};
}
