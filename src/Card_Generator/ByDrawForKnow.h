#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The shop that sells drawings for knowledge: its price rises with every drawing ever bought for
// knowledge and falls with the drawing-cost techno upgrade.
class ByDrawForKnow : public Engine::Component {
 public:
  // Drawings per purchase, at least 1 (saved).
  static inline int quaDrawingByNow = 0;
  static constexpr double startCost = 1490;
  // Knowledge price of quaDrawingByNow drawings.
  double costNow = 0;
  // Quant price of quaDrawingByNow drawings.
  int costNow_Quant = 0;
  // Growth per drawing bought for knowledge; a single-precision constant.
  static constexpr float coefForLvl = 1.02f;
  static constexpr int costForQuant_One = 1;
  // Drawings bought for knowledge so far (saved).
  static inline int already_Purchased = 0;

  Engine::Text* costVal_ValTxt = nullptr;
  Engine::Text* costVal_Quant_ValTxt = nullptr;

  // Both prices and their texts: quaDrawingByNow times the mean of the price of the purchase's
  // first drawing and of the one after its last, over the drawing-cost upgrade.
  void CalcCost_AppointText();

  static void ResetStatics() {
    quaDrawingByNow = 0;
    already_Purchased = 0;
  }

 protected:
  void Start() override;
};
