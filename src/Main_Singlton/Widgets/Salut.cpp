/*
 * Counts down with frame time and, below zero, moves the particle system to a random x and plays
 * it.
 */
#include "Main_Singlton/Widgets/Salut.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Media/ParticleSystem.h"

void Salut::Start() { time = 1.0f; }

void Salut::Update(float deltaTime) {
  time -= deltaTime;
  if (time >= 0.0f) return;
  if (salutPS != nullptr) {
    salutPS->gameObject()->transform.localPosition = Engine::Vector3{Engine::Random::Range(-1.5f, 1.5f), 7.0f, 0.0f};
    salutPS->Play();
  }
  // Drawn anew after each burst, so the gaps vary between 0.3 and 2.5.
  time = Engine::Random::Range(0.3f, 2.5f);
}
