#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// Creates the mini game's particles one after another while a game runs.
class AMSpawner : public Engine::Component {
 public:
  // Parent of the created particles.
  Engine::GameObject* spawnPoint = nullptr;
  // The particle template, kept hidden; copies of it are the particles.
  Engine::GameObject* AMPref = nullptr;
  // Seconds between two particles; 0.04 once the catch-all medal can be used.
  float timer = 0.5f;

  // Particles still to create in this game.
  static inline int AMCount = 0;
  // The particles alive in this game, in order of creation.
  static inline std::vector<Engine::GameObject*> allAtoms;

  static constexpr int upperLimit = 25;
  static constexpr int lowerLimit = 17;
  // The spawn interval while the first medal can be used.
  static constexpr float medalTimer = 0.04f;

  // One particle, then the next after timer seconds of game time, until none is left or the
  // game is over.
  void SpawnAM();

  static void ResetStatics();

 protected:
  void OnEnable() override;

 private:
  Engine::GameObject* MakeParticle();
};
