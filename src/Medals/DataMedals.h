#pragma once
#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

// The medal tables and which medals were received.
class DataMedals : public Engine::Component {
 public:
  static inline DataMedals* instanse = nullptr;
  // Neutrinos per prestige step: 1, or medal_bonus[3] while the neutrino medal works.
  static inline int medalNeitrinoBust = 1;

  int allOpenMedals = 0;
  std::array<bool, 5> medal_received{};
  std::array<int, 5> medal_bonus{0, 0, 50, 5, 1};
  std::array<int, 5> medal_NumUse{5, 10, 1, 1, 1};
  std::array<std::string, 5> medal_bonusTxt{"5", "10", "x50", "x5", "1"};
  std::array<int, 5> reloadTimer_Base{900, 900, 900, 900, 900};
  std::array<int, 5> workingTimer{60, 60, 60, 60, 60};
  std::vector<std::string> medalsSprites;
  std::vector<std::string> bonusSprites;
  int speedBust_firstM = 0;
  int speedBust_secondM = 0;
  int speedBust_thirdM = 0;
  int speedBust_fourthM = 0;
  int speedBust_fifthhM = 0;
  std::array<int, 5> timeReloadNow{900, 900, 900, 900, 900};
  std::array<int, 5> quantsBonus{5, 5, 5, 5, 5};

  // Registers the instance.
  void StartBlock() {
    if (!instanse) instanse = this;
  }

  static void ResetStatics() {
    instanse = nullptr;
    medalNeitrinoBust = 1;
  }

 protected:
  void OnDestroy() override {
    if (instanse == this) instanse = nullptr;
  }
};
