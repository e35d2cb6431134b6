#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The breakdown of the hand-distribution chance: legendary scientist, modules, online bonus and
// their total.
class InfoHandleChancePanel : public Engine::Component {
 public:
  Engine::Text* topText_tr = nullptr;
  Engine::Text* legendary_tr = nullptr;
  Engine::Text* modules_tr = nullptr;
  Engine::Text* onlineBonus_tr = nullptr;
  Engine::Text* total_tr = nullptr;
  Engine::Text* legendary_val = nullptr;
  Engine::Text* modules_val = nullptr;
  Engine::Text* onlineBonus_val = nullptr;
  Engine::Text* total_val = nullptr;

  void AppointTranslatte();
  void AppointValues();

 protected:
  void Start() override;
  void OnEnable() override;
};
