#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

// The event scientist's view in the block: his bonus MeV and rating points of the block.
class OnlineFirst_Legendary_Visual : public Engine::Component {
 public:
  Engine::GameObject* scientistGo = nullptr;
  Engine::CanvasGroup* scientist_CanvasGroup = nullptr;
  Engine::Text* curentBonusTxt = nullptr;
  Engine::Text* curentRateTxt = nullptr;

  void OnOffScientist();
  void ScintistAppoint();
  void AppointText_Bonus(double value);
  void AppointText_Rate(double value);
};
