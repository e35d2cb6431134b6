#pragma once

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The gold-transistor panel's prices and its three ways to pay for a roll.
struct UpBlock_GoldTransistor {
  int costQuant = 100;
  Engine::Text* costQuant_Txt = nullptr;
  int costTechnoCard = 6;
  Engine::Text* costTechnoCard_Txt = nullptr;
  Engine::Button* technoUp_Bttn = nullptr;
  Engine::Button* quantoUp_Bttn = nullptr;
  Engine::Text* goldBilet_Txt = nullptr;
  Engine::Button* goldBiletBttn = nullptr;

  void Appoint_Datas(int priceQuant, int priceTechno);
  // Techno points and tickets by what the player has; quants always (too few open the shop).
  void Bttn_Control();
  void GoldBilletTxt();
  void OpenCloseBttn(bool openSt);
};
