#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class TranslateData;

// The card of a seated legend: the next level by a study or for quants, or every level left for quants.
class IfnoLegendCard : public Engine::Component {
 public:
  Engine::Image* mainPhotoImg = nullptr;
  Engine::Text* nameTxt = nullptr;
  Engine::Text* aboutLegendScientTxt = nullptr;
  TranslateData* td = nullptr;
  Engine::Button* upScientist = nullptr;
  Engine::Button* upScientist_ForQuants = nullptr;
  Engine::Button* upScientist_ForQuants_Max = nullptr;
  Engine::Text* levelText = nullptr;
  Engine::Text* multiplierText = nullptr;
  Engine::Text* multiplierText_Tr = nullptr;
  Engine::Text* costAntimaterText = nullptr;
  Engine::Text* costKnowText = nullptr;
  Engine::Text* costQuantsText = nullptr;
  Engine::Text* costQuants_Max_Text = nullptr;
  Engine::GameObject* sciensTextGo = nullptr;
  Engine::GameObject* rodsTextGo = nullptr;
  Engine::GameObject* colliderTextGo = nullptr;
  Engine::GameObject* dataCentrTextGo = nullptr;
  Engine::GameObject* energoCardTextGo = nullptr;
  int quant_UpCost = 0;
  int quant_UpCost_Max = 0;

  void UpLegenarySc();
  void UpLegenarySc_ForQuants();
  void UpMaxLvlForQuants();
  void ScienseLvlUP();
  void CheckBttnLvl();
  void Calc_Up_ForQuantCost();
  void AppointCostText();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Pays q quants, or opens the game's shop when they are missing.
  bool PayQuants(int q);
  void QuantButtonsOff();
};
