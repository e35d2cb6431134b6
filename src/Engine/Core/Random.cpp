/*
 * Serves random numbers from one shared state that holds the current source and two queues of
 * preset results. Range and value() take a queued entry first and otherwise draw through Below,
 * which turns 32-bit source words into unbiased integers. The state has no lock, so calls must not
 * overlap across threads.
 */
#include "Engine/Core/Random.h"

#include <deque>
#include <random>

namespace Engine {
namespace {

// Advances x through the reference, so repeated calls yield a sequence. The addition comes before
// the mixing, so a seed of 0 works too.
std::uint32_t SplitMix32(std::uint32_t& x) {
  std::uint32_t z = (x += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

// k must be 1..31, since a shift by 32 is undefined; the callers use 7 and 11.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

struct RandomState {
  std::unique_ptr<RandomSource> source;
  std::deque<float> floats;
  std::deque<int> ints;
};

RandomState& State() {
  static RandomState state;
  return state;
}

// Creates the default source at the first draw that finds none, which includes the first one after
// SetSource(nullptr).
RandomSource& Source() {
  RandomState& s = State();
  if (!s.source) {
    std::random_device rd;
    s.source = std::make_unique<Xoshiro128>(rd());
  }
  return *s.source;
}

// A float holds every integer up to 2^24 exactly, so converting a step k loses nothing.
constexpr std::uint32_t kFloatSteps = 1u << 24;

// k in [0, 2^24], both ends included.
std::uint32_t DrawFloatStep() { return Random::Below(kFloatSteps + 1); }

}  // namespace

Xoshiro128::Xoshiro128(std::uint32_t seed) {
  std::uint32_t x = seed;
  for (auto& w : s_) w = SplitMix32(x);
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the all-zero state never leaves zero
}

std::uint32_t Xoshiro128::NextU32() {
  const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  // Saved before s_[1] changes below. The order of the updates matters, as later ones read words
  // already changed.
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

// Replaces only the source; queued values stay and are still returned first.
void Random::InitState(std::uint32_t seed) { State().source = std::make_unique<Xoshiro128>(seed); }

void Random::SetSource(std::unique_ptr<RandomSource> source) { State().source = std::move(source); }

std::uint32_t Random::Below(std::uint32_t n) {
  if (n == 0) return 0;
  // Lemire's multiply-and-reject: unbiased without a division in the common case.
  RandomSource& src = Source();
  // The high 32 bits of the product are the result: word 0x80000000 with n = 6 gives 3 * 2^32,
  // hence 3.
  std::uint64_t m = static_cast<std::uint64_t>(src.NextU32()) * n;
  auto low = static_cast<std::uint32_t>(m);
  if (low < n) {
    // Equals 2^32 mod n, as 0u - n wraps to 2^32 - n. For n = 6 it is 4, and redrawing low values
    // 0..3 leaves each result equally many words. It is below n, so the test above skips this
    // division when it can't matter.
    const std::uint32_t threshold = (0u - n) % n;
    // A sane source leaves this loop after about one extra word; the cap only keeps a scripted
    // source that repeats a rejected word from hanging.
    for (int tries = 0; low < threshold && tries < 64; ++tries) {
      m = static_cast<std::uint64_t>(src.NextU32()) * n;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
  RandomState& s = State();
  // Taken before the bounds are looked at, so a queued value may lie outside them, and no source
  // word is used.
  if (!s.ints.empty()) {
    const int v = s.ints.front();
    s.ints.pop_front();
    return v;
  }
  if (maxExclusive <= minInclusive) return minInclusive;
  // Subtracted in 64 bits because the span can exceed int: from -2^31 to 2^31 - 1 it is 2^32 - 1,
  // which still fits.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  RandomState& s = State();
  if (!s.floats.empty()) {
    const float v = s.floats.front();
    s.floats.pop_front();
    return v;
  }
  const std::uint32_t k = DrawFloatStep();
  // The ends are returned directly so that rounding in the interpolation can't miss them.
  if (k == 0) return minInclusive;
  if (k == kFloatSteps) return maxInclusive;
  const float t = static_cast<float>(k) / static_cast<float>(kFloatSteps);
  const float r = minInclusive + (maxInclusive - minInclusive) * t;
  // Ordering the bounds lets the final clamp work when they are passed in reverse; it also stops
  // rounding from stepping outside.
  const float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
  const float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
  return r < lo ? lo : (r > hi ? hi : r);
}

float Random::value() {
  RandomState& s = State();
  if (!s.floats.empty()) {
    const float v = s.floats.front();
    s.floats.pop_front();
    return v;
  }
  return static_cast<float>(DrawFloatStep()) / static_cast<float>(kFloatSteps);
}

void Random::QueueFloat(float v) { State().floats.push_back(v); }
void Random::QueueInt(int v) { State().ints.push_back(v); }

void Random::ClearQueue() {
  State().floats.clear();
  State().ints.clear();
}

}  // namespace Engine
