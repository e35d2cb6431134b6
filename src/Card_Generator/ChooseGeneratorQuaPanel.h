#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// Chooses how many drawings go into one start, in steps of 1, 5 and 20 between 1 and the
// generator's current maximum; locked while a generation runs.
class ChooseGeneratorQuaPanel : public Engine::Component {
 public:
  Engine::Text* maxDrawingInOneTime_Txt = nullptr;
  Engine::Text* nowrawingInOneTime_Txt = nullptr;
  Engine::Button* upBttn = nullptr;
  Engine::Button* lowBttn = nullptr;
  // A second set of the same texts and buttons, always set alike.
  Engine::Text* maxDrawingInOneTime2_Txt = nullptr;
  Engine::Text* nowrawingInOneTime2_Txt = nullptr;
  Engine::Button* upBttn2 = nullptr;
  Engine::Button* lowBttn2 = nullptr;
  // The steps of 20, switched with the others.
  Engine::Button* upBttn20 = nullptr;
  Engine::Button* lowBttn20 = nullptr;

  void PlusQua1() { PlusMinusBasse(1); }
  void PlusQua5() { PlusMinusBasse(5); }
  void PlusQua20() { PlusMinusBasse(20); }
  void MinusQua1() { PlusMinusBasse(-1); }
  void MinusQua5() { PlusMinusBasse(-5); }
  void MinusQua20() { PlusMinusBasse(-20); }
  // One step, cut to the bounds 1 and the maximum.
  void PlusMinusBasse(int sum);
  void AppointText(float MaxcostDrawing, float curent);
  // All four buttons off while a generation runs; otherwise each on where it can still step.
  void CheckBttn();

 protected:
  void Start() override;
  void OnEnable() override;
};
