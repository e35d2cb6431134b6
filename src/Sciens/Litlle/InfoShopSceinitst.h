#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class ShopSciens;

// The hire card of a portrait of the hire shop.
class InfoShopSceinitst : public Engine::Component {
 public:
  ShopSciens* shopSciens = nullptr;
  Engine::Image* mainPhotoImg = nullptr;
  Engine::Text* nameTxt = nullptr;
  Engine::Text* levelText = nullptr;
  Engine::Text* knowSpeedText = nullptr;
  Engine::Text* costText = nullptr;
  Engine::Button* hireWorker = nullptr;

  // Hires the portrait into the first empty seat for neutrinos.
  void HireScientist();

 protected:
  void OnEnable() override;
};
