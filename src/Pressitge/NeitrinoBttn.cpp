/*
 * Writes the neutrino count from the shared resource state at start and again on request, then
 * with particles.
 */
#include "Pressitge/NeitrinoBttn.h"

#include "Engine/Media/ParticleSystem.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"

void NeitrinoBttn::Start() { WriteCount(); }

void NeitrinoBttn::ChangeNeitroinoQua() {
  WriteCount();
  if (particleS) particleS->Play();
}

void NeitrinoBttn::WriteCount() {
  const LnObj* hub = LnObj::sin;
  // Without the hub or its resource state the text keeps its last content instead of showing a
  // false zero.
  if (!hub || !hub->mnPr) return;
  TXTForm::FormStr(neitrinoQuaTxt, static_cast<double>(hub->mnPr->prestigeScore));
}
