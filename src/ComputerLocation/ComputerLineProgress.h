#pragma once
#include <cstdint>
#include <vector>

#include "ComputerLocation/UpTechnoProgress.h"
#include "Engine/Core/Component.h"
#include "Main_Singlton/SaveMain.h"

// The data centre's production state: flops, techno points, the lines' speeds and profits and
// the technology upgrades.
class ComputerLineProgress : public Engine::Component {
 public:
  static constexpr int lineCount = 9;

  double flops = 0;
  int MainTechoPoints = 0;
  // Techno points earned in total, for the achievement track.
  int MainTechoPoints_Achive = 0;
  int allCompleted = 0;
  int allOpenLine = 1;
  int allOpenTechnology = 0;
  int gettingTechnoPoints = 0;
  int handleDistrb_Current = 1;
  bool getingLastBonusDataBase = false;
  bool give_Player_HandleDistib = false;

  // Flops per second.
  double flops_speed = 0;
  // Share of the flops speed paid per offline second.
  float flops_offline = 0;
  bool openAllLines = false;
  // Flops price that opens each line.
  std::vector<double> costFlops_Now = std::vector<double>(lineCount, 0.0);
  std::vector<double> profit_Now = std::vector<double>(lineCount, 0.0);
  std::vector<double> speed_Now = std::vector<double>(lineCount, 1.0);

  float profitResearchBonus = 1;
  float prestigeResearchBonus = 1;
  double prestigeNow = 0;

  UpTechnoProgress upPrgs;

  // The lines' arrays, the very ones the save record holds: a load hands out new ones, which
  // LoadGame takes.
  SaveMain::Shared<int> current_Lvl;
  SaveMain::Shared<double> profit_Bust;
  SaveMain::Shared<double> cost_Bust;
  SaveMain::Shared<double> speed_Bust;
  SaveMain::Shared<double> timeFill_Now;
  SaveMain::Shared<int> limitProgressLvl;
  SaveMain::Shared<double> goldTranzistor_profit_Bust;
  SaveMain::Shared<double> goldTranzistor_cost_Bust;
  SaveMain::Shared<double> goldTranzistor_speed_Bust;

  // Technology levels from the record, the record's line arrays taken as its own (missing ones
  // made), at least one line open, the flops speed recomputed.
  void StartBlock();
  // The same for a record just loaded from the cloud.
  void LoadGame();
  // A full reset of an opened data centre: no points, flops or restarts, new zero arrays, one
  // line open and the data centre locked again. Nothing happens while it was never opened.
  void ResetAllGame();

 private:
  void TakeRecordArrays(SaveMain& record);
  void Recalc();
};
