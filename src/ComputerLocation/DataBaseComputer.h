#pragma once
#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

// The data centre's constants: per-line start values, milestones and their profit factors,
// technology prices and rewards, prestige values and the sub-second fill-time table; plus the
// flag that the data centre is on screen.
class DataBaseComputer : public Engine::Component {
 public:
  static inline DataBaseComputer* instance = nullptr;

  // A fill time below this marks a fast line.
  static constexpr float maxFillingSpeed = 0.03f;
  // The fixed step a fast line is paid for per fill.
  static constexpr float updateTime = 0.02f;
  static constexpr int MaxQua_Lines = 9;
  static constexpr int MaxQua_Reseach = 8;
  // Largest prestige index: every line open and every technology bought.
  static constexpr int allLine_Research = 17;
  static constexpr int MaxLvl_UPComputer = 500;
  static constexpr int MAxLimitLvl = 8;
  // Free hand distributions added per restart and left after a game reset.
  static constexpr int handleTransistorDistrib = 1;
  static constexpr int handleTrasistorDistrib_Quants = 15;

  // The data centre is the location on screen.
  bool computerLockationOpen = false;
  // Flops of one fill at level 0, milestone 0 and boost 1.
  std::vector<double> startProfit;
  // Fill time in seconds at boost 1.
  std::vector<double> time_base;
  // Line level at which each milestone is reached.
  static constexpr std::array<int, MAxLimitLvl + 1> limitPoints{0, 9, 24, 49, 99, 199, 299, 399, 499};
  // The milestone a line of this level has reached.
  static int MilestoneAt(int level);
  std::vector<int> limit_points;  // limitPoints, as the line tables read it
  std::vector<double> incBust;
  // Running product of incBust: the profit factor of each milestone.
  std::vector<double> incBustSum;
  std::vector<double> coefUp;
  // Flops that open each line before boosts and restarts.
  std::vector<double> costUpStartData;
  std::vector<float> costUPAntimater_DC;
  // Price growth per restart; single precision, so its powers are of 1.3200000524520874.
  float passingCoeficent = 0;
  std::vector<int> techologyPointToResearch;
  // Current price of each technology, rewritten by the line model.
  std::vector<double> technologyCost;
  std::vector<double> technologyCost_Base;
  // Transistors of a prestige by open lines + technologies bought.
  std::vector<double> prestigeValues;
  // Surplus of the speed boost over the base time, and the fill time at that surplus.
  std::vector<float> quaToUpsTime;
  std::vector<float> subTime;
  // Pictures of the nine processors, and of the eight technologies plus the one shown once all
  // are bought.
  std::vector<std::string> allProcessorsImg;
  std::vector<std::string> allTechnologyImg;

  DataBaseComputer();

  // Registers the instance (the first one stays) and fills the tables.
  void StartBlock();

  static void ResetStatics() { instance = nullptr; }

 protected:
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
