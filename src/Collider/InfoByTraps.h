#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The open-a-trap panel: the chosen trap for neutrinos and knowledge, or every closed trap at
// once for quants.
class InfoByTraps : public Engine::Component {
 public:
  static constexpr int trapCount = 16;

  Engine::Button* restoreTrap = nullptr;
  Engine::Text* costNeitrinoTxt = nullptr;
  Engine::Text* costKnowledgeTxt = nullptr;
  Engine::Text* openAllCostText = nullptr;
  int32_t openAllCost_Quant = 0;
  int32_t openOneCost_Quant = 50;
  Engine::Button* openAllBttn = nullptr;

  void CheckCostAllTraps();
  // Opens Trap::trap_Choose when both prices are met; otherwise nothing happens.
  void RestoreTrap();
  void OpenAllTraps();

 protected:
  void OnEnable() override;
};
