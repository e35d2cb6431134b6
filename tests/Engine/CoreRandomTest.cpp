/*
 * Checks how Random turns 32-bit words from a replaceable source into floats and ints. Scripted
 * words pin down the edges, seeded sources show repeatability and spread, and queued values must
 * come back ahead of a draw. Source and queues are static and outlive a test, so the fixture
 * empties the queues and installs a seeded source afterwards.
 */
#include <climits>
#include <deque>
#include <set>

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"

using namespace Engine;

namespace {

// Hands out the given words, then repeats the last one.
class ScriptedSource : public RandomSource {
 public:
  // Needs at least one word, since NextU32 reads the front without asking.
  explicit ScriptedSource(std::deque<std::uint32_t> words) : words_(std::move(words)) {}
  std::uint32_t NextU32() override {
    // The last word is never taken out, so the deque does not run empty however many draws follow.
    if (words_.size() > 1) {
      const std::uint32_t w = words_.front();
      words_.pop_front();
      return w;
    }
    return words_.front();
  }

 private:
  std::deque<std::uint32_t> words_;
};

class CoreRandomTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Random::ClearQueue();
    // Also replaces a scripted source, which would otherwise go on repeating its last word.
    Random::InitState(12345);
  }
  static void Script(std::deque<std::uint32_t> words) {
    Random::SetSource(std::make_unique<ScriptedSource>(std::move(words)));
  }
};

}  // namespace

// Words chosen so the multiply-shift mapping hits the ends: 1 gives step 0, 0xFFFFFFFF the last.
struct FloatEndCase {
  std::uint32_t word;
  float min;
  float max;
  float expected;
};

TEST_F(CoreRandomTest, FloatRangeReachesBothEndsExactly) {
  const FloatEndCase cases[] = {
      {1u, 2.5f, 7.5f, 2.5f},          {0xFFFFFFFFu, 2.5f, 7.5f, 7.5f},
      {1u, 0.1f, 0.7f, 0.1f},          {0xFFFFFFFFu, 0.1f, 0.7f, 0.7f},  // no rounding past the ends
      {0x80000000u, 0.0f, 1.0f, 0.5f}, {0xFFFFFFFFu, -3.0f, -1.0f, -1.0f},
  };
  for (const auto& c : cases) {
    Script({c.word});
    // Compared exactly, because a result one rounding step past max would already break the range.
    EXPECT_EQ(Random::Range(c.min, c.max), c.expected) << std::hex << c.word;
  }
  Script({1u});
  EXPECT_EQ(Random::value(), 0.0f);
  Script({0xFFFFFFFFu});
  EXPECT_EQ(Random::value(), 1.0f);
}

TEST_F(CoreRandomTest, FloatDrawsRejectTheBiasedZone) {
  // 0 falls in the rejected zone of the 2^24 + 1 mapping, so the next word decides.
  Script({0u, 0xFFFFFFFFu});
  // Had the 0 been used, the result would be 0. With 2^24 + 1 steps the 2^32 words cannot be
  // shared out evenly, so some have to be passed over.
  EXPECT_EQ(Random::value(), 1.0f);
}

TEST_F(CoreRandomTest, IntRangeExcludesTheUpperEndAndHandlesEmptyAndHugeRanges) {
  Script({0xFFFFFFFFu});
  // The top word picks the last of ten steps, 9; from -5 the same step gives 4.
  EXPECT_EQ(Random::Range(0, 10), 9);
  EXPECT_EQ(Random::Range(-5, 5), 4);
  Script({1u});  // 0 would sit in the rejected zone for every span that does not divide 2^32
  EXPECT_EQ(Random::Range(-5, 5), -5);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(7, 2), 7);
  Script({0xFFFFFFFFu});
  // The span here is 2^32 - 1, too large for an int, and the last value is still one below the
  // upper end.
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);

  Random::InitState(42);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    const int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(CoreRandomTest, SeededSourceIsReproducibleAndRoughlyUniform) {
  Random::InitState(7);
  std::vector<float> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0.0f, 1.0f));
  Random::InitState(7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::Range(0.0f, 1.0f), first[static_cast<std::size_t>(i)]);
  Random::InitState(8);
  EXPECT_NE(Random::Range(0.0f, 1.0f), first[0]);

  Random::InitState(99);
  int buckets[10] = {};
  for (int i = 0; i < 100000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // A draw of exactly 1 would give index 10, past the end of the array, so it counts in the last
    // bucket.
    ++buckets[v >= 1.0f ? 9 : static_cast<int>(v * 10.0f)];
  }
  // Chance alone spreads a bucket by about 95 around 10000, so 600 leaves wide room, and the fixed
  // seed repeats the same counts on each run.
  for (int b : buckets) EXPECT_NEAR(b, 10000, 600);
}

TEST_F(CoreRandomTest, QueuedValuesComeBackAsIsFirstInFirstOutPerKind) {
  Random::InitState(1);
  Random::QueueFloat(0.25f);
  Random::QueueFloat(99.0f);  // outside the range asked for: returned as is
  Random::QueueInt(7);
  Random::QueueInt(-3);
  // The floats were queued first, yet the int comes at once: each kind has its own queue.
  EXPECT_EQ(Random::Range(0, 2), 7);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
  // value() takes from the same queue as the float Range.
  EXPECT_EQ(Random::value(), 99.0f);
  EXPECT_EQ(Random::Range(100, 200), -3);
  // With the int queue used up, the draw comes from the source again and keeps to its range.
  const int drawn = Random::Range(100, 200);
  EXPECT_GE(drawn, 100);
  EXPECT_LT(drawn, 200);

  Random::QueueInt(5);
  Random::QueueFloat(0.5f);
  // Both queued values lie outside the ranges asked for below, so one left behind would show.
  Random::ClearQueue();
  const float f = Random::Range(10.0f, 20.0f);
  EXPECT_GE(f, 10.0f);
  EXPECT_LE(f, 20.0f);
  const int i = Random::Range(10, 20);
  EXPECT_GE(i, 10);
  EXPECT_LT(i, 20);
}
