#pragma once
#include <vector>

#include "Engine/Core/Component.h"

class ProbalityScaleCellinPanel;

// The chance help panel: the card-level chances now and one generator level higher with the
// same drawings per start.
class ProbalityLaerningPanel : public Engine::Component {
 public:
  std::vector<ProbalityScaleCellinPanel*> allCellsNow;
  std::vector<ProbalityScaleCellinPanel*> allCellsLvlPlus;
  std::vector<float> chanceLvlPlusOne;

  void OnEnable() override;
  void Press();
  void CalcChacneLvl_PlusOne();
  void AppointVisuals();
};
