#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The award panel: shows the medal due (allOpenMedals) and pays it when taken.
class GetMedalsPanel : public Engine::Component {
 public:
  Engine::Image* medalImg = nullptr;
  Engine::Image* bonusImg = nullptr;
  Engine::Text* bonusText = nullptr;
  Engine::Text* bonusTimerText = nullptr;
  Engine::Text* newCircleText = nullptr;
  Engine::Text* congratulationsText = nullptr;
  Engine::Text* abilityText = nullptr;

  // The take button: pays the quants, puts the medal on the plate, closes the panel and checks
  // for the next medal or box.
  void GetMedal();
  // Writes the panel for the medal due.
  void AppointMedal();

 protected:
  void OnEnable() override { AppointMedal(); }
};
