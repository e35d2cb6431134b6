#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Language/TranslateData.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class AchBlock;
class Achivement;
class PointerX;
class UpgradeBlock;

// The tutorial of the main field: independent hints checked on every tick, at most one hint
// panel at a time, each marked done in memory and, when the player closes it, in the settings
// store; the hands of a new game, the auto-merge gift at the fourth element and the energy for
// the first upgrade. Runs only until a location is researched, every hint is done or a cloud
// copy is loaded.
class LearningMngr2 : public Engine::Component {
 public:
  // Ticks before the invitation to the learning panel shows.
  static constexpr int invitationTicks = 720;
  // Auto-merge charges given at the fourth element.
  static constexpr int autoMergeGift = 50;
  // The first price of the atom-level upgrade: the energy hint tops the energy up to it.
  static constexpr double firstUpgradePrice = 2400.0;
  static constexpr float handleStartDelay = 0.5f;

  Engine::GameObject* mainLearnObj = nullptr;
  PointerX* pointerXSwipe = nullptr;
  bool handleOver = false;
  Engine::GameObject* pointerX_Tap = nullptr;
  Achivement* ach = nullptr;
  Engine::GameObject* achiveInfoPanek = nullptr;
  std::vector<AchBlock*> achblocks;
  std::vector<Engine::GameObject*> achblocks_Handles;
  Engine::GameObject* achivePanel = nullptr;
  Engine::Text* achiveText = nullptr;
  Engine::GameObject* upEnergyPanel = nullptr;
  Engine::GameObject* handleEnergyUp = nullptr;
  std::vector<UpgradeBlock*> allUpBlocks;
  Engine::GameObject* upMoneyPanel = nullptr;
  Engine::Text* upEnergyText = nullptr;
  bool upEnergyGet = false;
  Engine::GameObject* miniGamePanel = nullptr;
  Engine::Text* miniGameText = nullptr;
  bool miniGameGets = false;
  bool miniGameInProgress = false;
  Engine::GameObject* antimaterUpPanel = nullptr;
  Engine::Text* upAntimaterText = nullptr;
  bool antimaterUpGet = false;
  Engine::GameObject* mainLaerningPanel = nullptr;
  Engine::Text* mainLearningPanel_Txt = nullptr;
  int timerLrng = 0;
  Engine::GameObject* autoMergePanel = nullptr;
  Engine::Text* autoMergeLearn_Txt = nullptr;
  bool getBonusAutoMerge = false;
  Engine::GameObject* firstRemind_shopGift = nullptr;
  Engine::Text* firstRemind_shopGift_Txt = nullptr;
  bool shopGift = false;

  // Second start-up stage: whether the tutorial runs at all, and the hints already done.
  void StartBlock();
  // The per-tick check of every hint.
  void LearningEnd();
  // After a cloud load: the tutorial ends.
  void LearningStop();
  void CloseAllObj();
  // No hint panel is shown.
  bool CheckOpenPanel() const;
  void AchiveMainCheck();
  // At least two goals are reached and claiming them would raise the rank.
  bool AchiveStatus() const;
  void Handle_On_Off();
  // Only the atom-level row of the energy shop stays usable.
  void UpEnergyBttn();
  void HandleStart();
  void HandleOnTap();

  // Close buttons of the hints.
  void Close_EnergyGET();
  void Close_UpAntimater();
  void Close_AchiveLearn();
  void Close_MainLearn();
  void Close_MiniGame();
  void Close_GiftAttention();
  void CloseAchiveStatus();
  // The prize for opening the learning panel the first time: antimatter and quants.
  void GetLearningBonus();
  bool CheckLearningEnd() const { return false; }

  // Settings keys of the hints (presence means done).
  static constexpr const char* upEnergyKey = "upEnergyGet";
  static constexpr const char* miniGameKey = "miniGameGets";
  static constexpr const char* antimaterKey = "antimaterUpGet";
  static constexpr const char* achiveKey = "AchiveLearning";
  static constexpr const char* invitationKey = "mainLaerningPanel";
  static constexpr const char* shopGiftKey = "shopGift";
  static constexpr const char* learningPanelKey = "Lrng2OpenPanel";

  bool subscribed() const { return subscribed_; }

 protected:
  void Update(float deltaTime) override;
  void LateUpdate(float deltaTime) override;
  void OnDisable() override;

 private:
  void Subscribe();
  void Unsubscribe();
  // Any of the five antimatter-shop levels is above 0.
  static bool AnyAntimatterLevel();
  static int Rank();
  static const std::string& Txt(const TranslateData::Text TranslateData::*entry);
  bool subscribed_ = false;
};
