#pragma once
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
class Prestige;

// The prestige panel: the neutrinos on offer, those owned and what they add to energy, with the
// buttons to double the offer for free, triple it for quants and take it.
class PrestigePanel : public Engine::Component {
 public:
  Prestige* prestige = nullptr;
  Engine::Text* quaTxt = nullptr;
  Engine::Text* quantTxt = nullptr;
  Engine::Text* pretsigeScoreTxt = nullptr;
  Engine::Text* prestigeWeghtTxt = nullptr;
  Engine::Text* allBonusFromPrestigeTxt = nullptr;
  Engine::Button* rwrdBttn = nullptr;
  Engine::Button* quantBttn = nullptr;
  Engine::Button* yesBttn = nullptr;
  Engine::Button* closePanBttn = nullptr;

  void ChangeText();
  // Nothing can be taken or multiplied before the offer is ready.
  void CheckButtons();
  void ChangeText_Prestige() { ChangeText(); }

  // The shortest text that reads back as the same float, in the device style ("1.5", "120").
  static std::string FloatText(float value);

 protected:
  void OnEnable() override;
};
