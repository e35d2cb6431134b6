/*
 * Turns sound keys into playback and keeps two player switches, effects and music, in step with
 * the settings store, the mixer levels and the toggles. Awake claims the shared instance, builds
 * one audio source per record and reads the switches; Start reads them again and updates the
 * toggles. After that, Play and Stop look a record up by key and drive its source. A switch is
 * flipped only through its own Change method, which updates the field, the mixer, the store and
 * the toggles together.
 */
#include "Audio_Particles/SoundsManager.h"

#include "Audio_Particles/SoundBttn.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/Media/AudioMixer.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Settings/PlayerPrefs.h"

namespace {

// A switch is on unless its key holds 0.
bool StoredOn(const char* key) { return !Engine::PlayerPrefs::HasKey(key) || Engine::PlayerPrefs::GetInt(key) != 0; }

}  // namespace

void SoundsManager::Awake() {
  if (instance != nullptr && instance != this) {
    // A later copy gives way to the live one.
    scene().Destroy(gameObject());
    return;
  }
  instance = this;
  for (Sounds& s : sounds) {
    auto* source = gameObject()->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    // A record without a clip uses its key as the clip: name "button" with an empty clip plays
    // "button".
    source->clip = s.clip.empty() ? s.name : s.clip;
    source->volume = s.volume;
    source->pitch = s.pitch;
    source->loop = s.loop;
    source->outputMixerGroup = "SoundFX";
    s.source = source;
  }
  // Read now as well, so a sound played by another component's start cannot slip through a
  // switch stored as off.
  ReadSwitches();
}

void SoundsManager::Start() {
  // Only the component that claimed the instance may read the store and write to the toggles.
  if (instance != this) return;
  ReadSwitches();
  ShowSwitches();
}

void SoundsManager::OnDestroy() {
  // A rejected duplicate is destroyed too, and must not clear the pointer to the live manager.
  if (instance == this) instance = nullptr;
}

Engine::AudioMixer& SoundsManager::Mixer() const { return mixer ? *mixer : Engine::AudioMixer::Main(); }

void SoundsManager::ReadSwitches() {
  musicOn = StoredOn(effectsKey);
  musicMUSOn = StoredOn(musicKey);
  ApplyLevels();
}

void SoundsManager::ApplyLevels() const {
  Engine::AudioMixer& m = Mixer();
  m.SetFloat("SoundFX", musicOn ? onDb : offDb);
  m.SetFloat("MusicFX", musicMUSOn ? onDb : offDb);
}

void SoundsManager::ShowSwitches() const {
  if (soundBttn) soundBttn->CheckBttn(musicOn);
  if (soundBttn_IOS) soundBttn_IOS->CheckBttn(musicOn);
  if (musikBttn) musikBttn->CheckBttnMusik(musicMUSOn);
  if (musikBttn_IOS) musikBttn_IOS->CheckBttnMusik(musicMUSOn);
}

void SoundsManager::StoreSwitches() const {
  Engine::PlayerPrefs::SetInt(effectsKey, musicOn ? 1 : 0);
  Engine::PlayerPrefs::SetInt(musicKey, musicMUSOn ? 1 : 0);
}

Sounds* SoundsManager::Find(const std::string& sound) {
  // With duplicate names the earliest record wins, and later ones cannot be reached by key.
  for (Sounds& s : sounds)
    if (s.name == sound) return &s;
  return nullptr;
}

Engine::AudioSource* SoundsManager::Source(const std::string& sound) {
  Sounds* s = Find(sound);
  return s ? s->source : nullptr;
}

void SoundsManager::Missing(const std::string& sound) {
  // insert reports true only for a key not yet in the set, which limits the warning to the first
  // miss.
  if (missingTold_.insert(sound).second) Engine::Debug::LogWarning("Sound: " + sound + " not found!");
}

void SoundsManager::Play(const std::string& sound) {
  // This test comes before the lookup, so an unknown key is not reported while effects are off.
  if (!musicOn) return;
  Sounds* s = Find(sound);
  if (s == nullptr || s->source == nullptr) {
    Missing(sound);
    return;
  }
  // AudioSource::Play restarts a playing clip from the beginning.
  s->source->Play();
}

void SoundsManager::Play(const std::string& sound, bool locationOpen) {
  if (locationOpen) Play(sound);
}

// Not gated by musicOn, because switching effects off only lowers the mixer level and leaves a
// running source playing.
void SoundsManager::Stop(const std::string& sound) {
  Sounds* s = Find(sound);
  if (s == nullptr || s->source == nullptr) {
    Missing(sound);
    return;
  }
  s->source->Stop();
}

void SoundsManager::CheckMusicStatus(const std::string& audioName) {
  if (musicOn) Play(audioName);
}

void SoundsManager::ChangeMusicStatus() {
  // The field flips first because everything below derives from it: from on, the level becomes
  // -80, the store gets 0 and the toggles show off.
  musicOn = !musicOn;
  Mixer().SetFloat("SoundFX", musicOn ? onDb : offDb);
  Engine::PlayerPrefs::SetInt(effectsKey, musicOn ? 1 : 0);
  ShowSwitches();
}

void SoundsManager::ChangeMusicMUSStatus() {
  musicMUSOn = !musicMUSOn;
  Mixer().SetFloat("MusicFX", musicMUSOn ? onDb : offDb);
  Engine::PlayerPrefs::SetInt(musicKey, musicMUSOn ? 1 : 0);
  ShowSwitches();
}

void SoundsManager::ButtonSound_PressButton() { Play("button"); }
void SoundsManager::ButtonSound_PressButton2() { Play("Button_2"); }
void SoundsManager::ButtonSound_Upgrade() { Play("upparams"); }
void SoundsManager::ButtonSound_CompUpButton() { Play("CompUpButton"); }
void SoundsManager::ButtonSound_ModuleFinish() { Play("moduleFinish"); }
void SoundsManager::ButtonSound_Menuopen() { Play("menuopen"); }
void SoundsManager::ButtonSound_LocationMenu() { Play("LocationMenu"); }

void SoundsManager::ResetStatics() { instance = nullptr; }
