/*
 * Plays, stops and looks up sounds by string key, handing each request to SoundsManager while one
 * exists and otherwise to audio sources on this component's own game object. Awake claims the
 * shared instance and fills the key map, which Source then reads and extends. Without a manager,
 * calls made while no instance is set do nothing.
 */
#include "Atoms/FieldSound.h"

#include "Audio_Particles/SoundsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Settings/PlayerPrefs.h"

void FieldSound::Awake() {
  // The first player to wake keeps the shared slot; a later one still builds its sources, but the
  // static calls go to the holder.
  if (instance == nullptr) instance = this;
  for (const char* key : keys) {
    auto* source = gameObject()->AddComponent<Engine::AudioSource>();
    source->clip = key;
    source->playOnAwake = false;
    sources_[key] = source;
  }
}

void FieldSound::OnDestroy() {
  if (instance == this) instance = nullptr;
}

Engine::AudioSource* FieldSound::Source(const std::string& key) {
  if (SoundsManager::instance) return SoundsManager::instance->Source(key);
  if (instance == nullptr || key.empty()) return nullptr;
  auto it = instance->sources_.find(key);
  if (it != instance->sources_.end()) return it->second;
  // Keys beyond the field's own get their source on first use.
  auto* source = instance->gameObject()->AddComponent<Engine::AudioSource>();
  source->clip = key;
  source->playOnAwake = false;
  instance->sources_[key] = source;
  return source;
}

void FieldSound::Play(const std::string& key) {
  if (SoundsManager* manager = SoundsManager::instance) {
    manager->Play(key);
    return;
  }
  // The switch is read on each call, so a change applies from the next sound.
  const bool effectsOn = !Engine::PlayerPrefs::HasKey("music") || Engine::PlayerPrefs::GetInt("music") != 0;
  if (!effectsOn) return;
  if (Engine::AudioSource* source = Source(key)) source->Play();
}

void FieldSound::Stop(const std::string& key) {
  if (SoundsManager* manager = SoundsManager::instance) {
    manager->Stop(key);
    return;
  }
  if (Engine::AudioSource* source = Source(key)) source->Stop();
}

void FieldSound::ResetStatics() { instance = nullptr; }
