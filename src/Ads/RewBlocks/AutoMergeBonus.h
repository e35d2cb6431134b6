#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
class QuantQuaText;

// Auto-merge charges: 250 for a free reward or a quant, 150 for 50 antimatter.
class AutoMergeBonus : public Engine::Component, public IGetingRewardBonus {
 public:
  static constexpr int rewardCharges = 250;
  static constexpr int antimatterCharges = 150;
  static constexpr float antimatterPrice = 50;
  static constexpr int price = 1;

  Engine::GameObject* panel = nullptr;
  Engine::Button* rwrdBttn = nullptr;
  // The player's quants shown beside the quant button.
  QuantQuaText* quantQuaText = nullptr;
  int quantCost = price;

  void ShowRewardAds() override;
  void RewardBonus() override;
  void RewardBonusQuant();
  // 150 charges for 50 antimatter; nothing with less.
  void AutoMerge_Antimater();

  // Adds n charges (never past the largest int) and shows the new count on the HUD.
  static void AddCharges(int n);

 protected:
  void Start() override;
};
