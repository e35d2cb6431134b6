// Fuzz target: any text as the saved record "SVM", loaded the way the game starts on it (a
// fresh main scene over a settings store that holds it), then a few seconds of play and the
// quit notification, so that every loaded value meets the game's arithmetic and the save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Json/Json.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "FuzzCheck.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"

namespace {

// The longest table of the game has a few dozen entries; a record the game writes never
// needs an array anywhere near this long.
constexpr std::size_t longestArray = 1000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Thousands of runs a second would drown the terminal in load warnings.
  static const bool quiet = [] {
    if (!std::getenv("NUCLEON_FUZZ_LOG")) Engine::Debug::SetStderr(false);
    return true;
  }();
  (void)quiet;

  Engine::PlayerPrefs::UseMemoryStore();
  Engine::Analytics::SetService(std::make_shared<Engine::MemoryAnalytics>());
  Engine::PlayerPrefs::SetString("SVM", std::string(reinterpret_cast<const char*>(data), size));
  {
    // Some days after the seeds were saved, so the time away is paid too.
    auto clock = std::make_shared<Engine::ManualClock>(Engine::DateTime{2027, 1, 2, 12, 0, 0, 0});
    Engine::Scene scene(clock);
    MainScene::Build(scene);
    scene.Begin();
    for (int i = 0; i < 24; ++i) {
      clock->Advance(0.25);
      scene.Frame();
    }
    scene.SendApplicationQuit();
  }
  ResetGameStatics();
  Engine::Time::Reset();

  // A damaged record is repaired or set aside; either way the game has written one it reads.
  const auto written = Engine::Json::Parse(Engine::PlayerPrefs::GetString("SVM"));
  if (!written || !written->is_object()) FuzzFail("the game wrote a record that does not read as an object");
  for (const auto& member : written->items())
    if (member.value().is_array() && member.value().size() > longestArray)
      FuzzFail("the game wrote back an array of " + std::to_string(member.value().size()) + " entries as " +
               member.key());
  return 0;
}
