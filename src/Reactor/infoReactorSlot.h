#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The slot-purchase panel: the prices of opening a closed rod slot.
class infoReactorSlot : public Engine::Component {
 public:
  // Quants that open every slot: 72 minus the open slots.
  static inline int allOpenCost_quant = 0;
  Engine::Text* costTxt = nullptr;
  Engine::Button* costBttn = nullptr;
  Engine::Button* rwrdBttn = nullptr;

  void CheckUpBttn();
  void CheckRwrdBttn();

  static void ResetStatics() { allOpenCost_quant = 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
