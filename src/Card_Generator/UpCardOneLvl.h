#pragma once

class EnergoCard;

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The offer to raise a freshly made card one rank for quants: its button, its price and the
// explanation shown before the first use. A plain part of the generator's screen.
class UpCardOneLvl {
 public:
  Engine::GameObject* infoAboutUpCard = nullptr;
  Engine::Text* costText = nullptr;
  Engine::GameObject* bttn_GO = nullptr;
  // Quants for the offer now shown.
  int cost_up = 0;

  // The button for cards of levels 2 to 13, with the price of that level.
  void Open_AppointDatas(const EnergoCard& card);
  void Close_Bttn();
  void OpenInfoPanel(bool isOpen);
  bool InfoShown() const;
};
