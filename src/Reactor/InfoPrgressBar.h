#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The new-production-level panel's content: the rod now bought and what the next level's rod
// is worth.
class InfoPrgressBar : public Engine::Component {
 public:
  Engine::Image* rodImg = nullptr;
  Engine::Text* rodsLvlTxt = nullptr;
  Engine::Text* profitNowTxt = nullptr;

 protected:
  void OnEnable() override;
};
