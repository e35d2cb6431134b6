#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <random>

#include "Math-Text-UI/LargeNum.h"

namespace {

constexpr std::size_t kCount = 1024;  // a power of two: the index wraps with a mask

// Operands spread over mantissas [1, 10) and exponents a few orders apart, so that every
// alignment branch and the normalising loops are taken; built once, read through an index the
// compiler cannot predict.
struct Operands {
  std::array<LargeNum, kCount> a;
  std::array<LargeNum, kCount> b;
  Operands() {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
    std::uniform_int_distribution<int> exponent(0, 40);
    for (std::size_t i = 0; i < kCount; ++i) {
      a[i] = LargeNum(mantissa(rng), exponent(rng));
      b[i] = LargeNum(mantissa(rng), exponent(rng));
    }
  }
};

const Operands& Data() {
  static const Operands data;
  return data;
}

template <class Op>
void Run(benchmark::State& state, Op op) {
  const Operands& d = Data();
  std::size_t i = 0;
  for (auto _ : state) {
    auto r = op(d.a[i], d.b[i]);
    benchmark::DoNotOptimize(r);
    i = (i + 1) & (kCount - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_LargeNum_Add(benchmark::State& s) {
  Run(s, [](LargeNum x, LargeNum y) { return x + y; });
}
void BM_LargeNum_Sub(benchmark::State& s) {
  Run(s, [](LargeNum x, LargeNum y) { return x - y; });
}
void BM_LargeNum_Mul(benchmark::State& s) {
  Run(s, [](LargeNum x, LargeNum y) { return x * y; });
}
void BM_LargeNum_Div(benchmark::State& s) {
  Run(s, [](LargeNum x, LargeNum y) { return x / y; });
}
void BM_LargeNum_Less(benchmark::State& s) {
  Run(s, [](LargeNum x, LargeNum y) { return x < y; });
}
void BM_LargeNum_GreaterEqual(benchmark::State& s) {
  Run(s, [](LargeNum x, LargeNum y) { return x >= y; });
}
void BM_LargeNum_Compare(benchmark::State& s) {
  Run(s, [](LargeNum x, LargeNum y) { return LargeNum::Compare(x, y); });
}

// A running energy total: each sum feeds the next, as the one-second tick does.
void BM_LargeNum_AccumulateChain(benchmark::State& state) {
  const Operands& d = Data();
  LargeNum total(1.0f, 0);
  std::size_t i = 0;
  for (auto _ : state) {
    total = total + d.a[i];
    benchmark::DoNotOptimize(total);
    i = (i + 1) & (kCount - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_LargeNum_Add);
BENCHMARK(BM_LargeNum_Sub);
BENCHMARK(BM_LargeNum_Mul);
BENCHMARK(BM_LargeNum_Div);
BENCHMARK(BM_LargeNum_Less);
BENCHMARK(BM_LargeNum_GreaterEqual);
BENCHMARK(BM_LargeNum_Compare);
BENCHMARK(BM_LargeNum_AccumulateChain);

}  // namespace
