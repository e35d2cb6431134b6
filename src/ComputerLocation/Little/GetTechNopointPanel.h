#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The panel that tells how many techno points the technology just bought has brought.
class GetTechNopointPanel : public Engine::Component {
 public:
  Engine::Text* top_TrTxt = nullptr;
  Engine::Text* yuoGetTechnoPoint_TrTxt = nullptr;
  Engine::Text* technoPointDescript_TrTxt = nullptr;
  Engine::Text* upgrades_TrTxt = nullptr;
  Engine::Text* technoPointQuanityTxt = nullptr;

  void AppointTranslate();
  // Its button: the panel closes.
  void GetTechnoCard();

 protected:
  void Start() override;
  // The techno points of the technology bought last.
  void OnEnable() override;
};
