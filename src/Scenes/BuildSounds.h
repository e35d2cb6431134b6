#pragma once
#include <vector>

#include "Audio_Particles/Sounds.h"

namespace Engine {
class AudioSource;
class GameObject;
class Scene;
}  // namespace Engine
class EnergyGenPulsing;
class ParticlesManager;
class SoundsManager;

// What BuildSounds made.
struct SoundsWiring {
  SoundsManager* manager = nullptr;
  ParticlesManager* particles = nullptr;
  // The background music: loops from the start of the scene on the music level.
  Engine::AudioSource* music = nullptr;
  // The pulse of the energy icon in the header (nullptr when the header is not built).
  EnergyGenPulsing* generator = nullptr;
};

// The clip key of the background music.
inline constexpr const char* kBackgroundMusicClip = "background_music";
// Seconds between two beats of the energy generator's pulse.
inline constexpr float kEnergyGenBeat = 4.0f;

// Every sound the game plays by key, each on its own clip.
std::vector<Sounds> SoundList();

// The sound manager with its sound list, the background music and the particle register under
// managersParent, and the energy generator's pulse on the header's energy icon. The register
// lists every particle system built so far, so call it after the field and the locations and
// before the loader; the settings toggles are wired whichever of this and the settings screen
// is built first.
SoundsWiring BuildSounds(Engine::Scene& scene, Engine::GameObject* managersParent);

// Gives the scene's sound manager the settings toggles built so far: "SoundToggle" and
// "MusicToggle" of the panels "menuPanel" and "menuPanel_IOS". Nothing without a manager.
void WireSoundToggles(Engine::Scene& scene);
