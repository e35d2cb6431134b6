#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ShopSciens;

// The card of a hired scientist: level-up by study, x2 for a reward or quants, the last level for
// quants and the contract break; it acts on the seat pressed last.
class InfoScienistCard : public Engine::Component, public IGetingRewardBonus {
 public:
  ShopSciens* shopSciens = nullptr;
  Engine::Image* mainPhotoImg = nullptr;
  Engine::Text* nameTxt = nullptr;
  Engine::Text* levelText = nullptr;
  Engine::Text* knowSpeedText = nullptr;
  Engine::Button* upScientist = nullptr;
  Engine::Text* costText = nullptr;
  // A study marker; the card keeps it hidden.
  Engine::GameObject* univerFillng = nullptr;
  Engine::Button* maxLvlBttn = nullptr;
  Engine::Text* costMaxStudyTxt = nullptr;
  int costMaxLvlUp_Quants = 100;
  Engine::Button* rewardBttn = nullptr;
  int quantCost = 2;
  Engine::Text* quantcostForBonusText = nullptr;
  // Shown while the doubling runs, with its time left.
  Engine::GameObject* rwrdBonusObj = nullptr;
  Engine::Text* timerValTxt = nullptr;

  void UpScientist();
  void ShowRewardAds() override;
  void RewardBonus() override;
  void RewardBonusQuant();
  void UpMaxStudyLvl_Quants();
  void OpenBreakInfoPanel();
  void BreakContract();

  void CheckUpBttn();
  void CheckRewardBlock();
  void AppointTimeTxt();
  void CheckQuantPrise();
  void CheckFilling(bool filling);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool shownOnce_ = false;
  // Portrait, level, profit and name of the seat.
  void AppointHead();
};
