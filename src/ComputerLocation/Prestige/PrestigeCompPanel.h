#pragma once
#include <vector>

#include "Ads/IGetingRewardBonus.h"
#include "ComputerLocation/Prestige/InfoBlock_HandleDistrib.h"
#include "ComputerLocation/Prestige/PrestigeTranslator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
class PrestLines;

// The transistor prestige panel: the run's transistors placed for good on one boost of one
// line, drawn at random or chosen by hand, optionally raised once before (x1.5 for a free
// reward, x2 for quants); the run then starts over.
class PrestigeCompPanel : public Engine::Component, public IGetingRewardBonus {
 public:
  static constexpr const char* lineKey = "lineNum_DC";
  static constexpr const char* bustKey = "bustNum_DC";
  static constexpr const char* learningReadyKey = "LearningCompReady";
  // Quants for a hand choice when no charge is left.
  static constexpr int handleQuantCost = 15;

  // The panel is in hand-choice mode.
  static inline bool bonus_Tranzistor = false;

  // The value was raised since the panel was last shown.
  bool checkStatusBttn = false;
  std::vector<PrestLines*> allCompLine;
  Engine::Button* getPrestigeBttn = nullptr;
  Engine::Text* quaPrestTxt = nullptr;
  Engine::Text* quantCostTxt = nullptr;
  Engine::Text* handleChanceVal_Txt = nullptr;
  Engine::Button* rwrdBttn = nullptr;
  Engine::Button* quantsBttn = nullptr;
  Engine::Button* closeBttn = nullptr;
  Engine::Button* goldTrazistorBttn = nullptr;
  PrestigeTranslator translator;
  InfoBlock_HandleDistrib infoBlock;
  // Price of doubling.
  int quantCost = 5;
  // The last random draw.
  int lineNum = 0;
  int bustNum = 0;
  // The way to the gold transistors, once a cycle has been completed.
  Engine::GameObject* goldTtrazistorPanel = nullptr;
  Engine::GameObject* bonusOn_Animation_GO = nullptr;
  Engine::GameObject* bonusOn_Text_GO = nullptr;
  Engine::GameObject* bonusOff_Text_GO = nullptr;
  // The chance breakdown.
  Engine::GameObject* handleDistribPanelInfo_GO = nullptr;
  int last_Line = 0;
  int last_BustNum = 0;

  void OpenCloseBonusObjects(bool bonusOn);
  void GetPrestigeBttn();
  void RwrdBttn();
  // The random distribution.
  void GetPrestige();
  Engine::Routine PrestigeVisual(int lineNum, int bustNum);
  // A boost icon was tapped in hand-choice mode.
  void HandleTranzistor();
  void ShowRewardAds() override;
  void RewardBonus() override;
  void RewardBonusQuant();
  void HandleDistribution();
  // Pays a charge, else the quants, and enters hand-choice mode.
  void UseHandleDistrib();
  void CloseAllBttn();
  void NoShowInfoBlock();
  void CloseInfoBlock();
  void OpenCloseInfoHandlePanel();
  void CloseBlock();
  void ResetLocation();
  void AppointVatText();

  // The close button, unless a raise waits to be distributed or the tutorial holds the panel.
  void RestoreCloseBttn();

  static void ResetStatics() { bonus_Tranzistor = false; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Paid { nothing, charge, quants };
  // What the pending hand choice was paid with; given back if the panel is left before it runs.
  Paid pendingChoice_ = Paid::nothing;

  // The row's highlight (with row) and one boost's (boost 0 to 2; another number none).
  void ShowRowHighlight(int line, bool row, int boost, bool shown);
  void GiveBackPendingChoice();
};
