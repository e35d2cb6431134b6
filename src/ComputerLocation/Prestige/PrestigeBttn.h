#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The data-centre screen's prestige button: shows the transistors a prestige gives.
class PrestigeBttn : public Engine::Component {
 public:
  Engine::Text* prestigeQuaTxt = nullptr;

  void AppointText(double qua);
};
