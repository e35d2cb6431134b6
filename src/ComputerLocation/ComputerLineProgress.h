#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "ComputerLocation/UpTechnoProgress.h"
#include "Engine/Core/Component.h"
#include "Main_Singlton/SaveMain.h"

class DataBaseComputer;
class GoldTranzistorPanel;
class UpTechnoPanel;

// The data centre's model: the nine lines (level, milestone, transistor and gold boosts, fill
// timer), the location's flops, techno points, open lines, technologies and restarts, every
// value derived from them, and the flops production on each fixed step.
class ComputerLineProgress : public Engine::Component {
 public:
  static constexpr int lineCount = 9;

  // The nine techno-point upgrades, rebuilt from the saved levels.
  UpTechnoProgress upPrgs;
  GoldTranzistorPanel* goldTransistorInfoPanel = nullptr;
  // The techno-upgrade shop, set up again whenever the upgrades are replaced.
  UpTechnoPanel* upPrgsInfoPanel = nullptr;

  int MainTechoPoints = 0;
  // Techno points earned in total, for the achievement track.
  int MainTechoPoints_Achive = 0;
  // Restarts of the location done.
  int allCompleted = 0;
  int allOpenLine = 1;
  bool openAllLines = false;
  int allOpenTechnology = 0;
  // Technologies of this cycle whose techno points were paid.
  int gettingTechnoPoints = 0;
  double flops = 0;
  // Flops per second of the open lines.
  double flops_speed = 0;
  // Share of the flops speed paid per offline second.
  float flops_offline = 0;
  // Flops factor of research, modules and the online bonus.
  float profitResearchBonus = 1;
  // Transistor factor of research, modules and the online bonus.
  float prestigeResearchBonus = 1;

  // The lines' saved arrays are the very ones the save record holds, so what changes here is
  // what the next save writes.
  SaveMain::Shared<int> current_Lvl;
  SaveMain::Shared<double> profit_Bust;
  SaveMain::Shared<double> cost_Bust;
  SaveMain::Shared<double> speed_Bust;
  // Flops per fill.
  std::vector<double> profit_Now = std::vector<double>(lineCount, 0.0);
  // Flops that open each line; also the base of its level prices.
  std::vector<double> costFlops_Now = std::vector<double>(lineCount, 0.0);
  // Antimatter per level-up.
  std::vector<float> costAntimater_Now = std::vector<float>(lineCount, 1.0f);
  // Fill time in seconds.
  std::vector<double> speed_Now = std::vector<double>(lineCount, 1.0);
  // Milestone of each line (0 to 8), kept by the level-up.
  SaveMain::Shared<int> limitProgressLvl;
  // Seconds filled so far in the current fill.
  SaveMain::Shared<double> timeFill_Now;
  SaveMain::Shared<double>& timeFil_Now = timeFill_Now;
  // [line][j]: flops price of the first j + 1 levels from level 0.
  std::vector<std::vector<double>> cost_Lvl_Sum;
  // Transistors the next prestige gives.
  double prestigeNow = 0;
  SaveMain::Shared<double> goldTranzistor_profit_Bust;
  SaveMain::Shared<double> goldTranzistor_cost_Bust;
  SaveMain::Shared<double> goldTranzistor_speed_Bust;
  SaveMain::Shared<double>& gold_profit_Bust = goldTranzistor_profit_Bust;
  SaveMain::Shared<double>& gold_cost_Bust = goldTranzistor_cost_Bust;
  SaveMain::Shared<double>& gold_speed_Bust = goldTranzistor_speed_Bust;
  // Hand-distribution chance in percent.
  float totalManualChance = 0;
  // Failed hand-distribution rolls in a row; not saved.
  int garantia_ManualChance = 0;
  // Free hand distributions left.
  int handleDistrb_Current = 1;
  bool give_Player_HandleDistib = false;
  // The techno points of the cycle's eighth technology were paid.
  bool getingLastBonusDataBase = false;

  // The line fills faster than DataBaseComputer::maxFillingSpeed; its row shows the same flag.
  // Of these, one faster than the fixed step is paid per fill for the whole step at its rate.
  std::array<bool, lineCount> bigestSpeed{};

  // Techno upgrades from the record's levels, the record's line arrays taken as its own (missing
  // ones made), everything derived recomputed, and once per game the free hand distributions.
  void StartBlock();
  // The same for a record just loaded from the cloud, without the one-time grant.
  void LoadGame();
  // After the cycle's eighth technology: one restart more, the run's lines back to new, the
  // gold boosts kept, every price 1.32 times higher.
  void RestartLocation();
  // A full game reset of an opened data centre: nothing earned is kept, the lines are new and
  // the data centre is locked again. Nothing happens while it was never opened.
  void ResetAllGame();

  // Fill time of every line, open or not.
  void CalcSpeed();
  // Fill time of one line from its base time and summed speed boost; sets its fast flag.
  double CalcOneSpeed(int line, double timeBase, double speedBust, double goldSpeedBust);
  void CalcProfit();
  void CalcProfitOneLine(int line);
  // Flops thresholds that open the lines.
  void CalcCost();
  // A new level-price table of every line.
  void Calc_UpLvl_Sum();
  // One line's row of the level-price table, in place.
  void Calc_UpLvl_Sum_OneLine(int line);
  void CalcAntimaterCost();
  // Prices of the eight technologies at the current restart count.
  void TechnologyCost();
  void OpenAllLines();
  void CalcPrestige();
  void Calc_ProfitResearchBonus();
  void Calc_PrestigeResearchBonus();
  // A new flops factor carried through to the profits and the flops speed.
  void CalcAllBefereUpFcoinsBonus();
  // A new transistor factor carried through to the prestige value.
  void CalcAllBefereUp_Transistors();
  void CalcManualChance();
  // The hand-distribution roll: after more than 100 / chance failures in a row it succeeds
  // without drawing.
  bool CheckManualChance();
  // A transistor prestige: the run back to one line, prestigeNow added to one boost of one line
  // (bustNum 0 profit, 1 speed, 2 cost).
  void GetPrestige(int lineNum, int bustNum);
  // A gold-transistor grant: GoldTranzistorPanel::goldTransistorQua added to one gold boost of
  // one line; the run goes on.
  void Get_GoldTransistor(int lineNum, int bustNum);

 protected:
  void FixedUpdate() override;

 private:
  DataBaseComputer* Tables() const;
  bool HubWired() const;
  void Flops_Speed();
  void PayFlops(double sum);
  // Start and load: the record's levels and arrays taken, everything derived recomputed.
  void Setup();
  void TakeRecordArrays(SaveMain& record);
  void RepairLines();
  // Everything derived from the saved state, in the order the prices depend on each other.
  void RecalcAll();
  int Milestone(size_t line) const;
  // amount added to one line's profit (0), speed (1) or cost (2) boost, with what that boost
  // feeds recomputed; another boost number changes nothing.
  void AddToBoost(int lineNum, int bustNum, double amount, SaveMain::Shared<double>& profit,
                  SaveMain::Shared<double>& speed, SaveMain::Shared<double>& cost);
  bool ValidLine(int line, const char* operation) const;
};
