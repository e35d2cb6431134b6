#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

// Where Random draws its bits from; tests can inject their own.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::uint32_t NextU32() = 0;
};

// xoshiro128**: fast, small state, good quality for game chance.
class Xoshiro128 final : public RandomSource {
 public:
  explicit Xoshiro128(std::uint32_t seed);
  std::uint32_t NextU32() override;

 private:
  std::uint32_t s_[4];
};

// The game's one source of chance. Integer ranges exclude the upper end, float ranges include
// both ends.
class Random {
 public:
  // Reseeds: replaces the current source with a xoshiro128** seeded from seed.
  static void InitState(std::uint32_t seed);
  // Any source; nullptr goes back to a freshly seeded default.
  static void SetSource(std::unique_ptr<RandomSource> source);

  // In [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // In [min, max], both ends reachable: k in [0, 2^24] drawn uniformly, mapped to k / 2^24.
  static float Range(float minInclusive, float maxInclusive);
  // In [0, 1], both ends reachable.
  static float value();

  // The next float draw (Range(float, float) or value()) returns v as is; first in, first out.
  static void QueueFloat(float v);
  // The next Range(int, int) returns v as is; first in, first out.
  static void QueueInt(int v);
  static void ClearQueue();

  // A uniform k in [0, n) from the current source, unbiased; 0 when n == 0.
  static std::uint32_t Below(std::uint32_t n);
};

}  // namespace Engine
