#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}
class MedalsIcon;

// Awards the medals, runs the medal plate and the medals' per-second timers.
class MedalManag : public Engine::Component {
 public:
  Engine::GameObject* medals_Plate = nullptr;
  std::vector<Engine::GameObject*> medalsIcon;
  // The five medal icons in medal order.
  std::vector<MedalsIcon*> medalsIcons_MD;

  static inline int medalNumChoose = 0;
  static inline bool mainSceneOpen = false;

  static void ResetStatics() {
    medalNumChoose = 0;
    mainSceneOpen = false;
  }
};
