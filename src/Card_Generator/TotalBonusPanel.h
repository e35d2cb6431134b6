#pragma once
#include <vector>

#include "Engine/Core/Component.h"

class BonusBlockInTotatPanel;

// The bonus-set panel: one row per bonus kind the equipped cards give, kept up to date while shown.
class TotalBonusPanel : public Engine::Component {
 public:
  std::vector<BonusBlockInTotatPanel*> allBonusLine;

  void AppointBlockLineValue();
  // The language handler: only while the panel is shown.
  void AppointBlockLineValue1();

  void OnEnable() override;
  void OnDisable() override;
};
