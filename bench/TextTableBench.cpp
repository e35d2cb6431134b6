// The text table: building it (once, at start) and a language switch that rewrites every label
// of the binder pass and every subscribed label of the main scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Scene.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Scenes/LanguageBindings.h"
#include "Scenes/MainScene.h"

namespace {

void BM_TranslateDataBuild(benchmark::State& state) {
  for (auto _ : state) {
    auto table = std::make_unique<TranslateData>();
    benchmark::DoNotOptimize(table.get());
  }
  state.SetLabel("target < 20 ms");
}
BENCHMARK(BM_TranslateDataBuild)->Unit(benchmark::kMillisecond);

// One press of a language arrow on the main scene, every one of the binder's 264 labels bound.
void BM_LanguageSwitch(benchmark::State& state) {
  Engine::PlayerPrefs::UseMemoryStore();
  auto scene = std::make_unique<Engine::Scene>(std::make_shared<Engine::ManualClock>());
  MainScene main = MainScene::Build(*scene);
  LanguageBindings::Build(*scene, main);
  Language* language = main.hub->language;
  Engine::GameObject* labels = scene->CreateObject("BinderLabels");
  for (const Language::Binding& b : Language::Bindings()) {
    Engine::Text*& field = language->*b.label;
    if (!field) field = scene->CreateObject(b.labelName, labels)->AddComponent<Engine::Text>();
  }
  scene->Begin();
  scene->Frame();
  for (auto _ : state) language->LanguageActivationBttn(1);
  state.SetLabel("target < 5 ms");
  scene.reset();
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
