/*
 * The first manager to start holds the shared instance until it is destroyed or ResetStatics runs.
 */
#include "Audio_Particles/ParticlesManager.h"

void ParticlesManager::Start() {
  if (instance == nullptr) instance = this;
}

void ParticlesManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ParticlesManager::ResetStatics() { instance = nullptr; }
