#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The volume panel of the chosen trap: one level for antimatter, or the last level for quants.
class UpTrapInfo : public Engine::Component {
 public:
  Engine::Button* upVolumeTrap = nullptr;
  Engine::Button* upVolumeTrapMax_Quants = nullptr;
  Engine::Text* multiplierNowTxt = nullptr;
  Engine::Text* increaseOneTxt = nullptr;
  Engine::Text* volumeNowTrap = nullptr;
  // Not driven.
  Engine::Text* costUpMultiTxt = nullptr;
  Engine::Text* costUpVolumeTxt = nullptr;
  Engine::Text* costUpVolumeMAx_QuantText = nullptr;
  Engine::Text* maxValueTextText = nullptr;
  Engine::Text* lvlTxt = nullptr;
  Engine::Text* lvlValueTxt = nullptr;
  int32_t quantCost = 100;

  // Also the handler of antimeterChange_Event while the panel is shown.
  void CheckButtonVolume();
  void ChangeText();
  void UpVolume();
  void UpVolume_MAXQuants();
  void UpMultiplierOneAtom() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
