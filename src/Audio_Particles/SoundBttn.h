#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Toggle;
}

// A settings toggle that shows one of the sound manager's switches and flips it when the player
// flips the toggle.
class SoundBttn : public Engine::Component {
 public:
  Engine::Toggle* togle = nullptr;

  // Shows the effects switch. Showing never flips it: the manager calls this with its own state.
  void CheckBttn(bool on);
  // Shows the music switch.
  void CheckBttnMusik(bool on);

  // The toggle's change callbacks: the player's new value becomes the switch's value.
  static void EffectsToggled(bool isOn);
  static void MusicToggled(bool isOn);
};
