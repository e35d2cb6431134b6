/*
 * Creates the scene's audio objects and connects them to what is already built. BuildSounds makes
 * the manager with the list from SoundList, then the music source, the particle register and the
 * energy icon's pulse, and ends with WireSoundToggles. That last step finds the manager by
 * searching the scene, so it can also be run on its own once the settings screen exists.
 */
#include "Scenes/BuildSounds.h"

#include <string>

#include "Audio_Particles/EnergyGenPulsing.h"
#include "Audio_Particles/ParticlesManager.h"
#include "Audio_Particles/SoundBttn.h"
#include "Audio_Particles/SoundsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Animator.h"
#include "Engine/Media/AudioMixer.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Media/ParticleSystem.h"

std::vector<Sounds> SoundList() {
  struct Entry {
    const char* key;
    float volume;
  };
  // The pulse and the frequent taps sit under the rest, so they never cover a reward's sound.
  static constexpr Entry entries[] = {
      {"AdsBonusAppears", 1.0f},  {"AiOPen", 1.0f},         {"AMcollision", 0.8f},     {"AMdestroy", 1.0f},
      {"atomborn", 0.9f},         {"button", 1.0f},         {"Button_2", 1.0f},        {"CellsMixing", 1.0f},
      {"chosencell", 1.0f},       {"ColliderInjection", 1.0f}, {"CompFCoinUp", 0.8f},  {"CompLineBoostUp", 1.0f},
      {"CompTechnoCardInfo", 1.0f}, {"CompTransistors", 1.0f}, {"CompUpButton", 1.0f}, {"corefuse", 1.0f},
      {"EnergyGen", 0.45f},       {"LocationMenu", 1.0f},   {"menuopen", 1.0f},        {"moduleFinish", 1.0f},
      {"NeironReady", 1.0f},      {"newatom", 1.0f},        {"noresourse", 1.0f},      {"Online_Crit", 1.0f},
      {"Online_Damage", 1.0f},    {"Online_ElementUP", 1.0f}, {"Online_GetMEVS", 1.0f}, {"Online_Impulse", 0.8f},
      {"Online_Miss", 1.0f},      {"Online_Prestige", 1.0f}, {"tapButton", 0.8f},      {"TrapsFull", 1.0f},
      {"upparams", 1.0f},
  };
  std::vector<Sounds> list;
  list.reserve(std::size(entries));
  for (const Entry& e : entries) {
    Sounds s;
    // The key doubles as the clip's name: the entry {"EnergyGen", 0.45f} becomes a sound with name
    // and clip "EnergyGen" at volume 0.45.
    s.name = e.key;
    s.clip = e.key;
    s.volume = e.volume;
    list.push_back(std::move(s));
  }
  return list;
}

// Safe to repeat: it only assigns pointers, and a toggle that is not found leaves its field
// untouched.
void WireSoundToggles(Engine::Scene& scene) {
  SoundsManager* manager = scene.FindObjectOfType<SoundsManager>(true);
  if (manager == nullptr) return;
  for (SoundBttn* b : scene.FindObjectsOfType<SoundBttn>(true)) {
    Engine::GameObject* o = b->gameObject();
    Engine::GameObject* panel = o->parent();
    // Only the direct parent is checked, so a toggle nested deeper inside the menu panel is passed
    // over.
    if (panel == nullptr) continue;
    const bool ios = panel->name == "menuPanel_IOS";
    if (!ios && panel->name != "menuPanel") continue;
    // The conditional picks the field to assign: a "SoundToggle" under "menuPanel_IOS" goes to
    // soundBttn_IOS, one under "menuPanel" to soundBttn.
    if (o->name == "SoundToggle") (ios ? manager->soundBttn_IOS : manager->soundBttn) = b;
    if (o->name == "MusicToggle") (ios ? manager->musikBttn_IOS : manager->musikBttn) = b;
  }
}

SoundsWiring BuildSounds(Engine::Scene& scene, Engine::GameObject* managersParent) {
  SoundsWiring out;
  Engine::GameObject* root = scene.CreateObject("SoundsManager", managersParent);
  out.manager = root->AddComponent<SoundsManager>();
  out.manager->sounds = SoundList();
  out.manager->mixer = &Engine::AudioMixer::Main();

  // The music plays all the time; its switch only sets the music level.
  Engine::GameObject* musicObj = scene.CreateObject("BackgroundMusic", managersParent);
  out.music = musicObj->AddComponent<Engine::AudioSource>();
  out.music->clip = kBackgroundMusicClip;
  out.music->loop = true;
  out.music->playOnAwake = true;
  out.music->volume = 0.6f;
  out.music->outputMixerGroup = "MusicFX";

  out.particles = scene.CreateObject("ParticlesManager", managersParent)->AddComponent<ParticlesManager>();
  for (Engine::ParticleSystem* ps : scene.FindObjectsOfType<Engine::ParticleSystem>(true)) {
    // The two lists grow together, so index i means the same system in both. The transforms are
    // held by address and must not outlive their objects.
    out.particles->particles.push_back(ps);
    out.particles->transforms.push_back(&ps->gameObject()->transform);
  }

  // The energy icon beats like a generator; each beat sounds unless something covers the field.
  if (Engine::GameObject* icon = scene.Find("HUD/Header/EnergyIcon")) {
    auto* animator = icon->AddComponent<Engine::Animator>();
    animator->AddState("Pulse", kEnergyGenBeat, true);
    animator->SetDefaultState("Pulse");
    out.generator = icon->AddComponent<EnergyGenPulsing>();
    // The event captures this pointer by value; capturing out by reference would dangle after the
    // return.
    EnergyGenPulsing* generator = out.generator;
    // Half of the 4 second beat, so the sound falls 2 seconds into each cycle.
    animator->AddStateEvent("Pulse", kEnergyGenBeat * 0.5f, [generator] { generator->EnergyGenSound(); });
  }

  WireSoundToggles(scene);
  return out;
}
