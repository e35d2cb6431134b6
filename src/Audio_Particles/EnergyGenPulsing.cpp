/*
 * Plays "EnergyGen" when a beat calls it, provided a sound manager exists, the reactor is not open
 * and no info panel is open; a muted beat is dropped, not delayed.
 */
#include "Audio_Particles/EnergyGenPulsing.h"

#include "Audio_Particles/SoundsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Animator.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Reactor/DataBaseReactor.h"

void EnergyGenPulsing::Awake() { animator = GetComponent<Engine::Animator>(); }

void EnergyGenPulsing::EnergyGenSound() {
  if (DataBaseReactor::reactorOpen) return;
  if (OpenClosePanels::instance && OpenClosePanels::instance->infoPanelOpen) return;
  if (SoundsManager::instance) SoundsManager::instance->Play("EnergyGen");
}
