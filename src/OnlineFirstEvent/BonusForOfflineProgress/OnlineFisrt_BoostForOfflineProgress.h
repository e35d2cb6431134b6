#pragma once
#include <array>
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/BonusFilling.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/BonusValue_OfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/SaveOnlineFirst_Bonus.h"

class Panel_OnlineFisrt_BoostForOfflineProgress;
class VisualTimer;

// The six bonus-for-progress lines: main-game progress fills them, and each offers the event
// one timed boost of the gun speed, the cells' MeV or the prestige speed.
class OnlineFisrt_BoostForOfflineProgress : public Engine::Component {
 public:
  std::unique_ptr<BonusFilling> modulesLvlFillings, technocardsFillings, neironFillings, maxAtomFillings,
      knowledgeFillings, achiveFillings;
  std::unique_ptr<BonusValue_OfflineProgress> modulesLvlBonus, technocardsBonus, neironsBonus, maxAtomBonus,
      knowledgeBonus, achiveBonus;
  bool subscribedToEvents = false;
  SaveOnlineFirst_Bonus save;
  Panel_OnlineFisrt_BoostForOfflineProgress* panel = nullptr;
  VisualTimer* mevTimer = nullptr;
  VisualTimer* speedTimer = nullptr;
  VisualTimer* prestigeTimer = nullptr;
  bool inizialization = false;

  // How often the event cycle started and reset the lines in this run.
  int startCount = 0;
  int resetCount = 0;

  void StartBlock();
  void LoadData();
  void AppointData();
  void ResetData();
  std::string SaveData();
  void FillingBonus();
  void BonusesWorks();

  void ModulesLvlChange();
  void TechnocardsChange();
  void NeironsChange();
  void MaxAtomChangeChange();
  void KnowledgeSpeedChange();
  void AchiveChange();

  // Multipliers of the running boosts; 1 while none runs or the lines are not built.
  float CheckSpeedBoost() const;
  float CheckMevBoost() const;
  float CheckPrestigeBoost() const;

  // The six lines in line order; null entries until they are built.
  std::array<BonusFilling*, 6> Fillings() const;
  std::array<BonusValue_OfflineProgress*, 6> Bonuses() const;

  // The main-game values that feed the lines, read now.
  static double ModulesRate();
  static double TechnocardsRate();
  static double NeironsRate();
  static double MaxAtomRate();
  static double KnowledgeRate();
  static double AchiveRate();

  // The stored text of the save record this reads and passes through.
  std::string& StoredText();

 private:
  static float FirstWorking(const BonusValue_OfflineProgress* a, const BonusValue_OfflineProgress* b);
  std::string ownText_;
};
