#pragma once
#include <set>
#include <string>
#include <vector>

#include "Audio_Particles/Sounds.h"
#include "Engine/Core/Component.h"

namespace Engine {
class AudioMixer;
class AudioSource;
}  // namespace Engine
class SoundBttn;

// Plays every sound effect of the game by key while sound effects are on, and keeps the two
// player switches (effects and music) with their stored values and mixer levels.
class SoundsManager : public Engine::Component {
 public:
  static inline SoundsManager* instance = nullptr;

  static constexpr const char* effectsKey = "music";
  static constexpr const char* musicKey = "musicStat";
  static constexpr float onDb = 0.0f;
  static constexpr float offDb = -80.0f;

  // The sound list; each record gets its source when the manager is created.
  std::vector<Sounds> sounds;
  // The sound-effects switch.
  bool musicOn = true;
  // The music switch.
  bool musicMUSOn = true;
  // The mixer whose "SoundFX" and "MusicFX" levels the switches set (the game's one mixer
  // unless the scene gives another).
  Engine::AudioMixer* mixer = nullptr;
  SoundBttn* soundBttn = nullptr;
  SoundBttn* soundBttn_IOS = nullptr;
  SoundBttn* musikBttn = nullptr;
  SoundBttn* musikBttn_IOS = nullptr;

  // Restarts the key's sound from the beginning; silent while sound effects are off.
  void Play(const std::string& sound);
  // As Play, and only while locationOpen (the online event's sounds stay silent elsewhere).
  void Play(const std::string& sound, bool locationOpen);
  // Stops the key's sound whatever the switches.
  void Stop(const std::string& sound);
  void CheckMusicStatus(const std::string& audioName);
  void ChangeMusicStatus();
  void ChangeMusicMUSStatus();

  void ButtonSound_PressButton();
  void ButtonSound_PressButton2();
  void ButtonSound_Upgrade();
  void ButtonSound_CompUpButton();
  void ButtonSound_ModuleFinish();
  void ButtonSound_Menuopen();
  void ButtonSound_LocationMenu();

  // The first record with exactly this key (nullptr when none).
  Sounds* Find(const std::string& sound);
  // The key's source (nullptr when no record bears the key).
  Engine::AudioSource* Source(const std::string& sound);

  // Writes both switches to the settings store as they are now, for when the store was wiped
  // under a running game.
  void StoreSwitches() const;

  static void ResetStatics();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Reads both switches from the settings store and sets their levels.
  void ReadSwitches();
  void ApplyLevels() const;
  // Shows the switches on every settings toggle.
  void ShowSwitches() const;
  Engine::AudioMixer& Mixer() const;
  // An unknown key is told once, not on every press.
  void Missing(const std::string& sound);

  std::set<std::string> missingTold_;
};
