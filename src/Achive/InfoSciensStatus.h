#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}
class TranslateData;

// The rank-change panel: what the next rank claim gives (its name, the extra antimatter per
// second and the quants), with the confirm button bound to the rank claim.
class InfoSciensStatus : public Engine::Component {
 public:
  Engine::Text* statusNowTxt = nullptr;
  Engine::Text* antimaterIncTxt = nullptr;
  Engine::Text* quant_ValTxt = nullptr;
  Engine::Text* congratulatedTxt = nullptr;
  Engine::Text* descriptAboutStatusTxt = nullptr;
  Engine::Text* bonusForAchiveTxt = nullptr;
  // The hub's text table, taken on first use.
  const TranslateData* td = nullptr;

  // Writes every text for the rank the claim will give.
  void AppointTexts();

 protected:
  void OnEnable() override;
};
