#include "Audio_Particles/SoundBttn.h"

#include "Audio_Particles/SoundsManager.h"
#include "Engine/UI/Toggle.h"

void SoundBttn::CheckBttn(bool on) {
  if (togle) togle->SetIsOnWithoutNotify(on);
}

void SoundBttn::CheckBttnMusik(bool on) {
  if (togle) togle->SetIsOnWithoutNotify(on);
}

// Only a toggle that disagrees with the switch flips it, so no path flips it twice.
void SoundBttn::EffectsToggled(bool isOn) {
  SoundsManager* m = SoundsManager::instance;
  if (m && m->musicOn != isOn) m->ChangeMusicStatus();
}

void SoundBttn::MusicToggled(bool isOn) {
  SoundsManager* m = SoundsManager::instance;
  if (m && m->musicMUSOn != isOn) m->ChangeMusicMUSStatus();
}
