#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ShopLegend;
class TranslateData;

// The legendary shop's card: hires the legend tapped in the shop into the tapped seat.
class InfoLegenShopCard : public Engine::Component {
 public:
  ShopLegend* shopLegend = nullptr;
  TranslateData* td = nullptr;
  Engine::Image* mainPhotoImg = nullptr;
  Engine::Text* nameTxt = nullptr;
  Engine::Text* aboutLegendScientTxt = nullptr;
  Engine::Button* hireWorker = nullptr;
  Engine::Text* costText = nullptr;
  Engine::Text* costText_Quants = nullptr;
  Engine::Text* multiplierLegendary = nullptr;
  Engine::Text* multiplierText_Tr = nullptr;
  Engine::GameObject* sciensTextGo = nullptr;
  Engine::GameObject* rodsTextGo = nullptr;
  Engine::GameObject* colliderTextGo = nullptr;
  Engine::GameObject* dataCentrTextGo = nullptr;
  Engine::GameObject* energoCardTextGo = nullptr;
  int quantCostToSciense = 0;

  void HireLegendaryScientist();
  void HireLegendaryScientist_ForQuants();

 protected:
  void OnEnable() override;

 private:
  // The seat takes the legend, the shop loses it and both panels close.
  void Seat();
};
