/*
 * Changes the number of drawings per start and shows it against the maximum. The count and maximum
 * live in CardProgress; a step is cut to the bounds here, applied there, and then texts and
 * buttons are refreshed from the result.
 */
#include "Card_Generator/ChooseGeneratorQuaPanel.h"
#include "Card_Generator/GeneratorCardPanel.h"

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

CardProgress* Progress() { return LnObj::sin ? LnObj::sin->cardProgress : nullptr; }

void SetOn(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace

void ChooseGeneratorQuaPanel::Start() {
  // The maximum starts at 0, so it is computed before the buttons are compared with it.
  if (CardProgress* progress = Progress()) progress->MaxIterationOnOneTime();
  CheckBttn();
}

void ChooseGeneratorQuaPanel::OnEnable() {
  if (const CardProgress* progress = Progress())
    AppointText(static_cast<float>(progress->max_Drawing_Cost), static_cast<float>(progress->startGen_Drawing_Cost));
}

void ChooseGeneratorQuaPanel::PlusMinusBasse(int sum) {
  CardProgress* progress = Progress();
  if (!progress) return;
  // The buttons are off during a generation; its duration and price were taken at the start.
  if (GenerationPogressPanel::IsGeneratorWork()) return;
  const int d = progress->startGen_Drawing_Cost;
  const int m = progress->max_Drawing_Cost;
  int a = 0;
  if (sum > 0) {
    // The step is shortened, not refused: at 3 of 10, a step of 20 becomes 7 and ends at 10, while
    // a step of -5 becomes -2 and ends at 1.
    a = d + sum > m ? m - d : sum;
  } else if (sum < 0) {
    a = d + sum <= 0 ? 1 - d : sum;
  }
  progress->ChangeStartGen_DrawingCost(a);
  if (progress->generatorPanel) progress->generatorPanel->AppointProbabilityCells();
  // Reads the count again, because ChangeStartGen_DrawingCost applies its own bounds.
  AppointText(static_cast<float>(m), static_cast<float>(progress->startGen_Drawing_Cost));
  CheckBttn();
}

void ChooseGeneratorQuaPanel::AppointText(float MaxcostDrawing, float curent) {
  TXTForm::FormStr(maxDrawingInOneTime_Txt, static_cast<double>(MaxcostDrawing));
  TXTForm::FormStr(maxDrawingInOneTime2_Txt, static_cast<double>(MaxcostDrawing));
  TXTForm::FormStr(nowrawingInOneTime_Txt, static_cast<double>(curent));
  TXTForm::FormStr(nowrawingInOneTime2_Txt, static_cast<double>(curent));
}

void ChooseGeneratorQuaPanel::CheckBttn() {
  const CardProgress* progress = Progress();
  // Includes the null test, so the two lines below read progress only when it exists.
  const bool idle = !GenerationPogressPanel::IsGeneratorWork() && progress;
  const bool up = idle && progress->startGen_Drawing_Cost < progress->max_Drawing_Cost;
  const bool low = idle && progress->startGen_Drawing_Cost > 1;
  SetOn(upBttn, up);
  SetOn(upBttn2, up);
  SetOn(lowBttn, low);
  SetOn(lowBttn2, low);
  SetOn(upBttn20, up);
  SetOn(lowBttn20, low);
}
