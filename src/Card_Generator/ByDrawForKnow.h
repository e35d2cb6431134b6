#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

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
  Engine::Text* quaDrawingByNow_ValTxt = nullptr;
  // Buy for knowledge; lower the amount.
  Engine::Button* pressBttn = nullptr;
  Engine::Button* minusDrawToBy_Bttn = nullptr;

  // Both prices and their texts: quaDrawingByNow times the mean of the price of the purchase's
  // first drawing and of the one after its last, over the drawing-cost upgrade.
  void CalcCost_AppointText();
  void AppointText_QuaToBy();
  // The minus control: on while more than one drawing is chosen.
  void CheckBttnStatus();
  // The amount changes by sum, never below 1.
  void ChangeQuaDrawingToBy(int sum);
  // Buys the chosen drawings for knowledge when there is enough; nothing happens otherwise.
  void ByDrawing();
  // Buys them for one quant each; too few quants open the shop instead.
  void ByForQuant();
  // New game or a loaded cloud copy: one drawing per purchase, none bought yet.
  void ResetGame();

  static void ResetStatics() {
    quaDrawingByNow = 0;
    already_Purchased = 0;
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The buy-for-knowledge control: on while the knowledge covers the price.
  void CheckBttn();
  bool listening_ = false;
};
