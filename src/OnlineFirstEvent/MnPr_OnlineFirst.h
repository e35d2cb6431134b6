#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "OnlineFirstEvent/SaveData_OnlineFirst.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
class AllBulletsList;
class BlockCells;
class EnergoGun;
class GetPaleyerDatasInServer;
class Main_OnlineFirstPanel;
class OnlineFirstLegendary;
class OnlineFisrt_BoostForOfflineProgress;
class OnlineOne_5x60sec;
class OnlineOne_RwrdBonus;
class PrestigeOnlineFirst;

// The online gun event's manager: it starts the event's parts in their order, runs the gun on
// the fixed step, credits the blocks' MeV and rating points, decides when the score goes to the
// server, and keeps the event's record in the save.
class MnPr_OnlineFirst : public Engine::Component {
 public:
  // The event is played on this device in this run.
  static inline bool eventWork = false;
  // The player has entered the event's rating.
  static inline bool playerInRate = false;
  // The event's currency and its rating score.
  static inline double score_Mev = 0.0;
  static inline double score_MevPlus = 0.0;

  Main_OnlineFirstPanel* mainPanel = nullptr;
  EnergoGun* gun = nullptr;
  BlockCells* blockCells = nullptr;
  AllBulletsList* allBulets = nullptr;
  OnlineFirstLegendary* legendaryUps = nullptr;
  OnlineOne_RwrdBonus* rwrdBonus = nullptr;
  OnlineOne_5x60sec* rwrdx5 = nullptr;
  PrestigeOnlineFirst* prestige = nullptr;
  OnlineFisrt_BoostForOfflineProgress* offlineProgressBoost = nullptr;
  // The live event record, rebuilt by every load.
  SaveData_OnlineFirst saveDataOnlineFirst;
  GetPaleyerDatasInServer* server = nullptr;
  Engine::Animator* targetState = nullptr;
  Engine::GameObject* getMeV_AnimGO = nullptr;
  Engine::GameObject* elementUP_AnimGO = nullptr;
  float uiUpdateTimer = 0.0f;
  float timerToSendSerever = 2.0f;

  static constexpr float uiUpdateInterval = 0.25f;
  static constexpr float timerToSendSerever_Base = 2.0f;
  static constexpr float timerToSendSerever_Base_NoLocation = 20.0f;

  // The record's current text of the event's save (when no save manager holds one).
  std::string saveOnlineFirst;

  void StartBlock();
  void LoadData();
  // While the event runs, the JSON of its record; otherwise the stored text unchanged.
  std::string SaveData();
  void EndEvent_ResetData();

  void Filling_BlockCells(int count);
  void AddMevAndMevPlus_Rate();
  void Mev_Increese(double x);
  void MevPlus_Increase(float x);
  void Rate_LeaderBord(float p);
  void GetAllMeVsAndClearCells();
  void NextBlock();
  void FireGun_Start();
  void ChooseNewVisualOption_0();
  void ChooseNewVisualOption_1();
  void ChecKBeacon();
  void GetPrestigeSpeed();
  void GetPrestigeMeV();
  void PrestigeUpgrade();

  // One fixed step of the event's work (the engine calls it while the manager is shown).
  void Step(float dt);

  static void ResetStatics();

 protected:
  void FixedUpdate() override;

 private:
  std::string& StoredText();
};
