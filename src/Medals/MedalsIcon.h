#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

// One medal on the medal plate: received, charged, working or reloading.
class MedalsIcon : public Engine::Component {
 public:
  bool isOpen = false;
  int num = 0;
  Engine::Button* button = nullptr;
  // Charged: uses are available, or the ability is running.
  bool filling = false;
  // The ability is running.
  bool inWorking = false;
  int reloadTimer = 0;
  int workingTimer = 0;
  int numberUses = 0;
  Engine::GameObject* timerReloadGO = nullptr;
  Engine::GameObject* quaNowGO = nullptr;
  Engine::Image* bonusImg = nullptr;
  Engine::Text* timerReloadTxt = nullptr;
  Engine::Text* quaNowTxt = nullptr;
};
