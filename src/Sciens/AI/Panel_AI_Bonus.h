#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Math-Text-UI/LargeNum.h"
#include "Sciens/AI/Panel_AI_Bonus_Translate.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

// The bonus panel of the chosen pair: its two values, the production they multiply, and the
// payout the Get button takes.
class Panel_AI_Bonus : public Engine::Component {
 public:
  // 0 energy, 1 knowledge, 2 data centre.
  int bonusNum = 0;
  LargeNum bonus_Energy{0.0f, 0};
  double bonus_Know_Data = 0;
  Engine::Text* time_Txt = nullptr;
  Engine::Text* multiplier_Txt = nullptr;
  Engine::Text* speedNow_Txt = nullptr;
  Engine::Text* bonus_Txt = nullptr;
  Engine::Image* bonusImage = nullptr;
  // Energy, knowledge, flops, by bonusNum.
  std::vector<std::string> bonusSprite;
  Engine::Button* getBonus = nullptr;
  Panel_AI_Bonus_Translate translate;

  void CalcBonusValue();
  void AppointText();
  // The Get button is live while a line of the pair has a level.
  void CheckGetButton();
  void CalcAndAppointText();
  // Pays the figure on screen, resets the pair and closes.
  void GetBonus();
  void Close();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AppointTranslate() { translate.Appoint_Translate(); }
};
