#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The quant balance: shown while enabled, refreshed on every change of the quants.
class QuantsRestVisual : public Engine::Component {
 public:
  Engine::Text* quantsRest = nullptr;

  // Writes MnPr::quant.
  void AppointText();

 protected:
  void OnEnable() override;
  // The scene's first enabling comes before the hub exists; the count is written again once the
  // game has started.
  void Start() override { AppointText(); }
  void OnDisable() override;
};
