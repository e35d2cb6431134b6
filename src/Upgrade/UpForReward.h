#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// The superposition upgrade: a levelled multiplier of every atom's energy profit, raised one level
// by a free reward or several for quants, and the antimatter shop's row that shows it. Level L
// gives 100 + L x (L + 19) percent.
class UpForReward : public Engine::Component, public IGetingRewardBonus {
 public:
  int maxLvl = 5000;
  int rwrdEnergyBonusUP_Lv = 0;
  float startBust = 20;
  float nextBust = 20;
  float nextBustQuant = 0;
  float coefInc_For_OneLvl = 2;
  int base_quantCost = 3;
  int quantCost_Now = 0;
  int lvlToUPs = 0;
  Engine::Text* rewBonusNowText = nullptr;
  Engine::Text* quantBonusValText = nullptr;
  Engine::Text* rewardBonusValText1 = nullptr;
  Engine::Text* lvlNowText = nullptr;
  Engine::Text* maxLvlText = nullptr;
  Engine::Text* quantCostValText = nullptr;
  Engine::Button* rwrdBtn = nullptr;
  Engine::Button* quantBtn = nullptr;
  // Asks before a purchase of 100 quants or more.
  Engine::GameObject* warningObj = nullptr;
  Engine::Text* attitnionWindowsProfitText = nullptr;

  // A purchase this big asks for confirmation first.
  static constexpr int confirmFromQuants = 100;

  // Level 0 without a saved game; constants, the next level's percent and the quant offer.
  void StartBlock();
  // The total percent of the current level: 100 + (20 + (20 + 2 (L - 1))) L / 2.
  float CalcBustValue() const;
  // Price, level count and percent of the quant button for the shop's quantity option.
  void Calc_MaxLVL_Cost_BustQuants();
  // Adds levels (never past the top), then the offer, texts, buttons and every atom's profit.
  void UpSuperpozicionLVL(int lvlToUp);

  // The free level through the shared reward (restarts its cool-down).
  void ShowRewardAds() override;
  // One level, whatever the option.
  void RewardBonus() override;
  // The quant button: opens the shop when nothing is affordable, asks first for 100 quants or
  // more, otherwise buys.
  void RewardBonusQuant();
  // The confirmation window's buy button.
  void ByUpgrade_AllQuants();
  void CloseAttentionWindows();

  // Both buttons off at the top level; the free one also while no reward can be taken.
  void ButtonControler();
  void AppointText();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool AtTop() const { return rwrdEnergyBonusUP_Lv >= maxLvl; }
  // Takes the offer's quants and adds its levels; false (the shop opened) when too few.
  bool Buy();
  void WriteQuantOffer();
};
