/*
 * Turns a final place and its percentage into a medal index and two prizes: Of checks both inputs,
 * then reads the place tables for the top places and, for the rest, the percentage tables at the
 * index Bucket finds.
 */
#include "OnlineControl/GetPrizeForEvent/PrizeForPlace.h"

#include <cstddef>

#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"

using Prizes = DataBaseGetPrizeOnline;

int32_t PrizeForPlace::Bucket(float percent) {
  // Written so that a NaN fails too.
  if (!(percent >= 0.0f && percent <= 100.0f)) return -1;
  const auto& t = Prizes::percentageThresholds;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (percent <= t[i]) return static_cast<int32_t>(i);
  return static_cast<int32_t>(t.size()) - 1;
}

PrizeForPlace PrizeForPlace::Of(int32_t place, float percent) {
  PrizeForPlace prize;
  if (place < 1) return prize;
  const int32_t b = Bucket(percent);
  if (b < 0) return prize;
  if (place <= Prizes::placeCount) {
    const auto i = static_cast<std::size_t>(place - 1);
    prize.medalIndex = place - 1;
    prize.quants = Prizes::quantumRewards[i];
    prize.points = Prizes::pointsRewards[i];
    return prize;
  }
  const auto i = static_cast<std::size_t>(b);
  // Percentage medals continue the numbering of the place medals, so bucket 0 gets index
  // placeCount.
  prize.medalIndex = Prizes::placeCount + b;
  prize.quants = Prizes::percentageQuantumRewards[i];
  prize.points = Prizes::percentagePointsRewards[i];
  return prize;
}
