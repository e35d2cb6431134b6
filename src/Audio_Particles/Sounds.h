#pragma once
#include <string>

namespace Engine {
class AudioSource;
}

// One sound of the game: the key it is played by, its clip and how the clip plays.
struct Sounds {
  std::string name;
  // The clip's key; the front end makes the sound from it.
  std::string clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  // Made by the sound manager when it is created; lives as long as the manager.
  Engine::AudioSource* source = nullptr;
};
