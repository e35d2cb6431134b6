#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class CreateRod;
class UpSomeLvlRods;
class UraniumRod;

// The rod panel: for the tapped empty slot it sells a rod into it, for a tapped rod it raises
// that rod by one or up to ten levels for antimatter or quants, or by one for a free reward.
class infoRodSlot : public Engine::Component, public IGetingRewardBonus {
 public:
  // Levels per raise: 1, or what the ten-level choice gives the shown rod; kept between openings.
  static inline int quaLvlUps = 0;
  // The reward raise exists only below this rod level.
  static constexpr int rewardBelowLvl = 12;

  Engine::Text* quaLvlUps_Txt = nullptr;
  CreateRod* createRod = nullptr;
  Engine::Image* mainImage = nullptr;
  Engine::Image* mainImageExoIn = nullptr;
  Engine::Text* lvlTxt = nullptr;
  Engine::Text* profitTxt = nullptr;
  Engine::Text* costTxt = nullptr;
  Engine::Text* costQuantTxt = nullptr;
  Engine::Text* costFirstExzoNeitrinoTxt = nullptr;
  Engine::GameObject* upBlock = nullptr;
  Engine::GameObject* chooseMaxLvlToUPBlock = nullptr;
  Engine::GameObject* firstByBlock = nullptr;
  Engine::Button* byExzo = nullptr;
  Engine::Button* antimaterBttn = nullptr;
  Engine::Button* rwrdBttn = nullptr;
  Engine::Button* quantBttn = nullptr;
  // The shown rod is at the top level 36.
  bool maxLvlComplete = false;
  int costUpQuant = 0;
  float costUpAntimater = 0;
  Engine::GameObject* up_One_Chose = nullptr;
  Engine::GameObject* up_Ten_Chose = nullptr;
  UpSomeLvlRods* upSomeEczo = nullptr;

  void AppointText_first();
  void AppointText();
  void CheckRwrdBttns();
  void CheckPrise_Quant();
  void CheckPrise_Antimater();
  void CheckUpBttn();
  // Buys a rod into the shown empty slot, then redraws the panel.
  void ByUranRods();
  void ShowRewardAds() override;
  void RewardBonus() override;
  void RodLvlUp(int up);
  void ByForQuant();
  void ByForAntimater();
  void Choose_One_Ups();
  void Choose_Ten_Ups();
  // The panel for the tapped slot.
  void Redraw();

  static void ResetStatics() { quaLvlUps = 0; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The rod of the tapped slot; nullptr when nothing is tapped.
  static UraniumRod* ShownRod();
  static int TopLvl();
};
