#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The names and descriptions of the antimatter shop's upgrades.
class AntimaterPanel : public Engine::Component {
 public:
  Engine::Text* Superconductivity = nullptr;
  Engine::Text* Superconductivity_descript = nullptr;
  Engine::Text* criticalMerge_EUPG = nullptr;
  Engine::Text* criticalMergeDescr_EUPG = nullptr;
  Engine::Text* detecotrNeitrino_EUPG = nullptr;
  Engine::Text* detecotrNeitrinoDescr_EUPG = nullptr;
  Engine::Text* chargeNeutrino_EUPG = nullptr;
  Engine::Text* chargeNeutrinoDescr_EUPG = nullptr;
  Engine::Text* offlineMining_UPG = nullptr;
  Engine::Text* offlineMiningDescript_UPG = nullptr;

  void Appoint_Translate();

 protected:
  // Written when the panel first starts and on every language change from then on.
  void Start() override;
};
