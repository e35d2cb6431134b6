#pragma once
#include <cstdint>

// The medal and prizes a final place earns, by the event's prize tables; shared by the rating
// list and the event-prize panels.
struct PrizeForPlace {
  // -1 when the place earns nothing.
  int32_t medalIndex = -1;
  int32_t quants = 0;
  int32_t points = 0;

  bool earned() const { return medalIndex >= 0; }

  // place 1 = best; percent = place / players * 100. A place below 1 or a percentage outside
  // 0..100 (no players, a place past the count, a NaN) earns nothing and reads no table.
  static PrizeForPlace Of(int32_t place, float percent);
  // The first bucket whose upper bound holds percent; -1 outside 0..100.
  static int32_t Bucket(float percent);
};
