#pragma once
// The sound manager as the main scene builds it (sound list, background music, particle register,
// the header's energy pulse) with both settings screens and their switches, on a manual clock and
// an in-memory settings store.
#include <memory>
#include <string>
#include <vector>

#include "Audio_Particles/EnergyGenPulsing.h"
#include "Audio_Particles/ParticlesManager.h"
#include "Audio_Particles/SoundBttn.h"
#include "Audio_Particles/SoundsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/AudioEvents.h"
#include "Engine/Media/AudioMixer.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Toggle.h"
#include "Language/Language.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Reactor/DataBaseReactor.h"
#include "Scenes/BuildSounds.h"
#include "Scenes/GameStatics.h"
#include "Scenes/LanguageBindings.h"
#include "Scenes/MainScene.h"
#include "SceneHarness.h"

struct SoundScene : SceneHarness {
  LnObj* hub = nullptr;
  Language* lang = nullptr;
  OpenClosePanels* panels = nullptr;
  Engine::GameObject* managers = nullptr;
  Engine::ParticleSystem* mergeBurst = nullptr;
  SoundsWiring sound;
  LanguageBindings screens;

  // freshStore false keeps the settings store of the scene before (a restart of the game).
  explicit SoundScene(bool freshStore = true) {
    resetOwnStatics = [] {
      SoundsManager::ResetStatics();
      ParticlesManager::ResetStatics();
      DataBaseReactor::reactorOpen = false;
    };
    RegisterGameStatics();
    if (freshStore) Engine::PlayerPrefs::UseMemoryStore();
    NewScene();
    managers = scene->CreateObject("Managers");
    hub = scene->CreateObject("LnObj", managers)->AddComponent<LnObj>();
    lang = scene->CreateObject("Language", managers)->AddComponent<Language>();
    panels = scene->CreateObject("OpenClosePanels", managers)->AddComponent<OpenClosePanels>();
    hub->language = lang;
    hub->openClosePanels = panels;
    // The header's energy icon, where the generator's pulse sits.
    Engine::GameObject* hud = scene->CreateObject("HUD");
    scene->CreateObject("EnergyIcon", scene->CreateObject("Header", hud));

    Engine::GameObject* burst = scene->CreateObject("MergeParticles", scene->CreateObject("Field"));
    mergeBurst = burst->AddComponent<Engine::ParticleSystem>();
    mergeBurst->playOnAwake = false;

    sound = BuildSounds(*scene, managers);
    MainScene main;
    main.hub = hub;
    screens = LanguageBindings::Build(*scene, main);

    hub->StartBlock();
    panels->StartBlock();
    Language::langv = 1;
    Engine::PlayerPrefs::SetInt("Lang", 1);
  }

  // Creation callbacks, then the starts on the first frame; the queue starts empty after.
  void Begin() {
    SceneHarness::Begin();
    lang->StartBlock();
    Engine::AudioEvents::Clear();
  }
  SoundsManager& manager() const { return *sound.manager; }
  Engine::Toggle* Toggle(bool ios, bool music) const {
    SoundBttn* b = ios ? (music ? manager().musikBttn_IOS : manager().soundBttn_IOS)
                       : (music ? manager().musikBttn : manager().soundBttn);
    return b ? b->togle : nullptr;
  }

  // The player's tap on a toggle, with its settings screen shown.
  bool Press(bool ios, bool music) const {
    (ios ? screens.settingsIOS : screens.settings).panel->SetActive(true);
    return Toggle(ios, music)->Press();
  }

  static float Level(const char* parameter) {
    float dB = 1.0f;
    Engine::AudioMixer::Main().GetFloat(parameter, dB);
    return dB;
  }

  // Keys started (Play commands) since the last call, oldest first.
  static std::vector<std::string> Plays() {
    std::vector<std::string> keys;
    for (const Engine::AudioCommand& c : Engine::AudioEvents::Drain())
      if (c.kind == Engine::AudioCommand::Kind::Play) keys.push_back(c.key);
    return keys;
  }
};
