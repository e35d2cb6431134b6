#pragma once
#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

// The medal tables and which medals were received.
class DataMedals : public Engine::Component {
 public:
  static constexpr int medalCount = 5;

  static inline DataMedals* instanse = nullptr;
  // Neutrinos per prestige step: 1, or medal_bonus[3] while the neutrino medal works.
  static inline int medalNeitrinoBust = 1;

  // Medals received; medal k is the next one to award when this is k.
  int allOpenMedals = 0;
  std::array<bool, medalCount> medal_received{};
  // The energy multiplier of medal 2 and the neutrino multiplier of medal 3.
  std::array<int, medalCount> medal_bonus{0, 0, 50, 5, 1};
  // Uses per charge.
  std::array<int, medalCount> medal_NumUse{5, 10, 1, 1, 1};
  // The bonus text of the award panel.
  std::array<std::string, medalCount> medal_bonusTxt{"5", "10", "x50", "x5", "1"};
  std::array<int, medalCount> reloadTimer_Base{900, 900, 900, 900, 900};
  // Working seconds of an ability (medals 2 and 3 use them).
  std::array<int, medalCount> workingTimer{60, 60, 60, 60, 60};
  std::vector<std::string> medalsSprites;
  std::vector<std::string> bonusSprites;
  // Reload reductions in percent, raised by the research tree.
  int speedBust_firstM = 0;
  int speedBust_secondM = 0;
  int speedBust_thirdM = 0;
  int speedBust_fourthM = 0;
  int speedBust_fifthhM = 0;
  // Reload seconds after the reductions.
  std::array<int, medalCount> timeReloadNow{900, 900, 900, 900, 900};
  // Quants paid when a medal is taken.
  std::array<int, medalCount> quantsBonus{5, 5, 5, 5, 5};

  DataMedals();

  // Registers the instance (the first caller wins), builds the tables and starts with no
  // medal, no reductions and the plain neutrino step.
  void StartBlock();
  // timeReloadNow from the base reloads and the reductions, in single precision, truncated.
  void TimersChange();
  // The full reset: no medal received; the plate is cleared.
  void ResetGame();

  // The reduction of medal i (0 outside the table).
  int Reduction(int i) const;
  // Whether i is a medal number (0 to 4).
  static bool IsMedal(int i) { return i >= 0 && i < medalCount; }

  static void ResetStatics();

 protected:
  void OnDestroy() override;

 private:
  void BuildTables();
};
