#pragma once
#include <string>

#include "Main_Singlton/Enums.h"

// Reports quant spending and a few first-time steps to the analytics stream, one operation per event.
class FireBStats {
 public:
  // Quant purchases sent by their base name alone.
  static void Prestige_x2();
  static void Antimateria_MiniGame_x2();
  static void Energy_x2_15Min();
  static void Anitmater_x2_15Min();
  static void AutoMegre_250();
  static void Create_AtomSpeed_x5_5min();
  static void Get_Atom();
  static void ALLBonus_60();
  static void Scientist_x2_45min_Know();
  static void Scientist_MaxLvl();
  static void OpenAI();
  static void ByNeirons();
  static void DataCentr_MoreTransistors_x2();
  static void DataCentr_HandTransistor();
  static void DataCentr_HoldTransistiors();
  static void Reactor_Open_1_Cells();
  static void Reactor_Open_ALL_Cells();
  static void Collider_OpenAllCells();
  static void Collider_Cell_MaxUp();
  static void Collider_ByIngections();
  static void OnlineFirst_PrestigeOffline();
  static void OnlineFirst_S_Proton();
  static void OnlineFirst_AutoImpulse();
  static void OnlineFirst_AutoGet();
  static void OnlineFirst_AdsCOntract_1hour();
  static void OnlineFirst_AdsCOntract_Infinity();

  // Quant purchases whose event name ends in "_" and the quants spent.
  static void AtomProfit_Reward(int num, int quants);  // num is the buying option; the stream never had it
  static void Hire_Legendary(Enums::Locations location, int quants);
  static void UP_Legendary(Enums::Locations location, int quants);
  static void UP_Legendary_MAX(Enums::Locations location, int quants);
  static void Reactor_UpEczo(int quants);
  static void Reactor_Up_All_Exzo(int quants);
  static void Modul_ByUMS(int quants);
  static void Modul_SkipTime(int quants);
  static void Modul_UpCard(int num, int quants);
  static void OnlineFirst_Scientist_UpCell(int quants);
  static void OnlineFirst_Scientist_MoreMev(int quants);
  static void OnlineFirst_Scientist_Rate(int quants);
  static void OnlineFirst_GUN_UpGun(int quants);
  static void OnlineFirst_GUN_CritChance(int quants);
  static void OnlineFirst_GUN_CritPower(int quants);
  static void OnlineFirst_GUN_DoubleHit(int quants);
  static void OnlineFirst_GUN_Accuracy(int quants);
  static void OnlineFirst_GUN_DestoyChanse(int quants);
  static void OnlineFirst_Speed7(int quants);
  static void OnlineFirst_Mev9(int quants);
  static void OnlineFirst_Prestige5(int quants);

  // First-time steps, sent once per installation (remembered in the settings store).
  static void ShowFirstReward();
  static void PressLearningBttn();
  static void ExitToGameFromLearning();

  // The name, "_" and the quants in decimal.
  static std::string DataProcessing(int quants, const std::string& name);
};
