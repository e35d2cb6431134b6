#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <random>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/LargeNum.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

constexpr std::size_t kCount = 256;

// Energy-sized values: mantissas [1, 10), exponents 6..300 (all past the plain-digit branch).
std::array<LargeNum, kCount> BigValues() {
  std::array<LargeNum, kCount> v{};
  std::mt19937 rng(777);
  std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
  std::uniform_int_distribution<int> exponent(6, 300);
  for (LargeNum& x : v) x = LargeNum(mantissa(rng), exponent(rng));
  return v;
}

std::array<double, kCount> DoubleValues() {
  std::array<double, kCount> v{};
  std::mt19937 rng(778);
  std::uniform_real_distribution<double> lg(3.0, 15.0);
  for (double& x : v) x = std::pow(10.0, lg(rng));
  return v;
}

// A label on a scene, its text's capacity reserved once, as a HUD label reaches after its first
// few updates.
struct Label {
  Engine::Scene scene{std::make_shared<Engine::ManualClock>()};
  Engine::Text* text = scene.CreateObject("EnergyText")->AddComponent<Engine::Text>();
  Label() { text->text.reserve(64); }
};

template <class Values, class Fn>
void Run(benchmark::State& state, int format, const Values& values, Fn fn) {
  Label label;
  NumberStyle::SetDeviceCulture("en-US");
  TXTForm::numberFormat = format;
  std::size_t i = 0;
  for (auto _ : state) {
    fn(label.text, values[i]);
    benchmark::DoNotOptimize(label.text->text.data());
    i = (i + 1) & (kCount - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FormStr_LargeNum_Scientific(benchmark::State& s) {
  static const auto v = BigValues();
  Run(s, 1, v, [](Engine::Text* t, LargeNum x) { TXTForm::FormStr(t, x); });
}
void BM_FormStr_LargeNum_Letters(benchmark::State& s) {
  static const auto v = BigValues();
  Run(s, 2, v, [](Engine::Text* t, LargeNum x) { TXTForm::FormStr(t, x); });
}
// The HUD's energy counter: full digits below 1e9.
void BM_FormStr_LargeNum_EnergyCounterDigits(benchmark::State& s) {
  static const auto v = [] {
    std::array<LargeNum, kCount> a{};
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> d(1.0, 999999999.0);
    for (LargeNum& x : a) x = LargeNum(d(rng));
    return a;
  }();
  Run(s, 1, v, [](Engine::Text* t, LargeNum x) { TXTForm::FormStr(t, x, 1e9); });
}
void BM_FormStr_Double_Scientific(benchmark::State& s) {
  static const auto v = DoubleValues();
  Run(s, 1, v, [](Engine::Text* t, double x) { TXTForm::FormStr(t, x); });
}
void BM_FormStr_Double_Letters(benchmark::State& s) {
  static const auto v = DoubleValues();
  Run(s, 2, v, [](Engine::Text* t, double x) { TXTForm::FormStr(t, x); });
}
void BM_FormStringTwoValue_LargeNum_Letters(benchmark::State& s) {
  static const auto v = BigValues();
  Run(s, 2, v, [](Engine::Text* t, LargeNum x) { TXTForm::FormStringTwoValue(t, x, x / 3.0); });
}

BENCHMARK(BM_FormStr_LargeNum_Scientific);
BENCHMARK(BM_FormStr_LargeNum_Letters);
BENCHMARK(BM_FormStr_LargeNum_EnergyCounterDigits);
BENCHMARK(BM_FormStr_Double_Scientific);
BENCHMARK(BM_FormStr_Double_Letters);
BENCHMARK(BM_FormStringTwoValue_LargeNum_Letters);

}  // namespace
