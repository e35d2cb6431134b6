#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ComputerLineProgress;
class LineCompInfoPanel;

// The running line of one data-centre row: name, level, profit, boosts, fill and milestone bars.
class CurrentLine : public Engine::Component {
 public:
  Engine::GameObject* thisObj = nullptr;
  int hierarchyNumber = 0;
  Engine::Text* lineNameTxt = nullptr;
  Engine::Text* lvlTxt = nullptr;
  Engine::Text* profitTxt = nullptr;
  Engine::Text* profitBustText = nullptr;
  Engine::Text* speedBustText = nullptr;
  Engine::Text* costBustText = nullptr;
  Engine::Image* limitImg = nullptr;
  Engine::Image* fillingImg = nullptr;
  Engine::GameObject* bigSpeedImg = nullptr;
  // One icon per milestone after the first.
  std::vector<Engine::GameObject*> limitbonusIcon;
  Engine::GameObject* levelBonusUpAnim = nullptr;
  Engine::GameObject* animStandart = nullptr;
  Engine::GameObject* animSpeed = nullptr;
  LineCompInfoPanel* compInfoPanel = nullptr;
  // The line fills faster than DataBaseComputer::maxFillingSpeed.
  bool bigestSpeed = false;

  void StartAppoints(ComputerLineProgress* compPr);
  // Texts, milestone bar, fill bar and milestone icons after the line's boosts changed.
  void PrestigeDatasChange();
  void TranslateData();
  void AppointAllText();
  void ProfitFilling();
  void LimitFilling();
  void BonusIcons();
  void BiggestSpeed_Appoint(bool MaxSpeed);
  void OpenAnimation();
  void PressOnLine();
  void LevelBonusAnimOn();
  void LevelBonusAnimOff();
  void CloseAnimation();

 protected:
  void OnEnable() override;

 private:
  void AppointProfitText();
  bool firstEnabled_ = false;
};
