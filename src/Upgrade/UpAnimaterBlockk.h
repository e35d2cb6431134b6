#pragma once
#include <string_view>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// One row of the antimatter shop: the effect now, the price and level count of the chosen
// quantity option, the level out of the top, and the buy button.
class UpAnimaterBlockk : public Engine::Component {
 public:
  Engine::Text* valueTxt = nullptr;
  Engine::Text* costNowTxt = nullptr;
  Engine::Text* lvlNowTxt = nullptr;
  Engine::Text* maxNowTxt = nullptr;
  Engine::Button* upgradeBttn = nullptr;
  Engine::Text* lvlToUpTxt = nullptr;

  // The superconductivity row: the profit multiplier shown as the percent it adds.
  void AppointValText_Superconductivity(int lvl, int top, float bust, int count, float price);
  // The merge-plus row: the chance in percent.
  void AppointValueText_MergePlus(int lvl, int top, float chance, int count, float price);
  // The other rows: a whole-number effect with its unit.
  void Appoint_Others(int lvl, int top, int value, std::string_view suffix, int count, float price);

  // The button, its level count and price: lit exactly when the price is affordable; "MAX"
  // with no price and no button at the top.
  void AppointBttnStatus(int lvl, int top, int count, float price);
  void AppointBttnStatus(int lvl, int top, float price, int count);

 private:
  void AppointLevel(int lvl, int top);
};
