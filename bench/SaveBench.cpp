// The local save of a late game with every array full: packing and writing the record to the
// settings file, reading and applying it, and the headless game's start-up to its first frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../tests/Main_Singlton/SaveTestSupport.h"
#include "Engine/Debug.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Settings/SqliteSettingsStore.h"
#include "Scenes/GameSession.h"

namespace {

using Engine::PlayerPrefs;

// A data folder on the disk the game would use, removed afterwards.
struct DataFolder {
  std::string path;
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nucleon-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string Settings() const { return path + "/settings.sqlite3"; }
};

// The late game loaded into the main scene, over a settings file on disk (durable writes) or in
// memory (the JSON work alone).
struct LoadedLateGame {
  DataFolder folder;
  std::unique_ptr<SaveTest::GameScene> game;
  explicit LoadedLateGame(bool onDisk) {
    Engine::Debug::SetStderr(false);
    if (onDisk) {
      PlayerPrefs::SetStore(std::make_shared<Engine::SqliteSettingsStore>(folder.Settings()));
    } else {
      PlayerPrefs::UseMemoryStore();
    }
    PlayerPrefs::SetString("SVM", SaveTest::LateGameRecord().ToJson());
    game = std::make_unique<SaveTest::GameScene>();
  }
  ~LoadedLateGame() {
    game.reset();
    PlayerPrefs::SetStore(nullptr);
    Engine::Debug::SetStderr(true);
  }
};

// Every save of a running game holds a new play time, so every write really writes.
void SaveToDisk(benchmark::State& state) {
  LoadedLateGame g(true);
  Save& save = g.game->save();
  MnPr& mn = g.game->mn();
  for (auto _ : state) {
    ++mn.timeInGame_Achive;
    save.SaveMn();
  }
  state.counters["bytes"] = static_cast<double>(PlayerPrefs::GetString("SVM").size());
}
BENCHMARK(SaveToDisk)->Name("Save/PackAndWrite/SettingsFile")->Unit(benchmark::kMicrosecond);

void SaveToMemory(benchmark::State& state) {
  LoadedLateGame g(false);
  Save& save = g.game->save();
  MnPr& mn = g.game->mn();
  for (auto _ : state) {
    ++mn.timeInGame_Achive;
    save.SaveMn();
  }
}
BENCHMARK(SaveToMemory)->Name("Save/PackAndWrite/MemoryStore")->Unit(benchmark::kMicrosecond);

// The creation stage's part of a load: the text read, checked and applied by the load rules,
// then every apply step.
void ReadAndApply(benchmark::State& state) {
  LoadedLateGame g(true);
  Save& save = g.game->save();
  for (auto _ : state) {
    if (!save.LoadMn()) state.SkipWithError("the record did not load");
    save.AppointsRods();
    save.AppointTraps();
    save.AppointsAtoms();
    save.AppointLegendary();
    save.AppointForseStudy();
    save.AppointsMedals();
  }
}
BENCHMARK(ReadAndApply)->Name("Save/ReadAndApply/SettingsFile")->Unit(benchmark::kMicrosecond);

// What a player waits for: the settings file opened, every manager started, the late game
// loaded and applied, the first frame run.
void StartUpToFirstFrame(benchmark::State& state) {
  DataFolder folder;
  {
    Engine::SqliteSettingsStore store(folder.Settings());
    store.SetString("SVM", SaveTest::LateGameRecord().ToJson());
  }
  Engine::Debug::SetStderr(false);
  SessionOptions options;
  options.dataDir = folder.path;
  for (auto _ : state) {
    auto session = std::make_unique<GameSession>(options);
    session->Frame();
    state.PauseTiming();
    if (LnObj::sin == nullptr || LnObj::sin->mnPr->maxAtomsLVL != SaveTest::LateGameRecord().maxAtomsLVL)
      state.SkipWithError("the late game did not load");
    session.reset();
    state.ResumeTiming();
  }
  PlayerPrefs::SetStore(nullptr);
  Engine::Debug::SetLogFile("");
  Engine::Paths::SetDataDirOverride("");
  Engine::Debug::SetStderr(true);
}
BENCHMARK(StartUpToFirstFrame)->Name("Save/StartUpToFirstFrame/Headless")->Unit(benchmark::kMillisecond);

}  // namespace
