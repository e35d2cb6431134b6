#include "Card_Generator/ByDrawForKnow.h"

#include <cmath>

#include "ComputerLocation/ComputerLineProgress.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

void ByDrawForKnow::Start() {
  if (quaDrawingByNow == 0) quaDrawingByNow = 1;
  CalcCost_AppointText();
}

void ByDrawForKnow::CalcCost_AppointText() {
  const LnObj* hub = LnObj::sin;
  const double divisor = hub && hub->computerLinePr ? hub->computerLinePr->upPrgs.drawingCost_UpTecno : 1.0;
  const double k = static_cast<double>(coefForLvl);
  const double p = static_cast<double>(already_Purchased);
  const double n = static_cast<double>(quaDrawingByNow);
  costNow = (startCost * std::pow(k, p) + startCost * std::pow(k, p + n)) * n / (2.0 * divisor);
  costNow_Quant = quaDrawingByNow * costForQuant_One;
  TXTForm::FormStr(costVal_ValTxt, costNow);
  TXTForm::FormStr(costVal_Quant_ValTxt, static_cast<double>(costNow_Quant));
}
