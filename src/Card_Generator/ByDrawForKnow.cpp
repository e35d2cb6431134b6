/*
 * Sells drawings for knowledge or for quants and keeps prices, texts and buttons in line with the
 * chosen amount. The amount and the count already bought are static, so they outlive the
 * component, and changing either calls for CalcCost_AppointText to refresh the prices. While
 * enabled, the component listens for knowledge changes to switch the knowledge button.
 */
#include "Card_Generator/ByDrawForKnow.h"

#include <cmath>

#include "Atoms/FieldSound.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"

void ByDrawForKnow::Start() {
  // A damaged saved amount reads as one drawing.
  if (quaDrawingByNow <= 0) quaDrawingByNow = 1;
  CalcCost_AppointText();
  AppointText_QuaToBy();
  CheckBttnStatus();
}

void ByDrawForKnow::OnEnable() {
  CheckBttn();
  // The flag keeps the handler from being added twice, and OnDisable removes it so the event
  // cannot call a disabled component.
  if (!listening_) EventMaster::knowChange_Event.Add(this, &ByDrawForKnow::CheckBttn);
  listening_ = true;
}

void ByDrawForKnow::OnDisable() {
  if (listening_) EventMaster::knowChange_Event.Remove(this, &ByDrawForKnow::CheckBttn);
  listening_ = false;
}

void ByDrawForKnow::AppointText_QuaToBy() { TXTForm::FormStr(quaDrawingByNow_ValTxt, static_cast<double>(quaDrawingByNow)); }

void ByDrawForKnow::CheckBttnStatus() {
  if (minusDrawToBy_Bttn) minusDrawToBy_Bttn->interactable = quaDrawingByNow > 1;
}

void ByDrawForKnow::CheckBttn() {
  const LnObj* hub = LnObj::sin;
  if (pressBttn) pressBttn->interactable = hub && hub->mnPr && costNow <= static_cast<double>(hub->mnPr->knowledge);
}

void ByDrawForKnow::ChangeQuaDrawingToBy(int sum) {
  // The sum is taken in 64 bits so that it cannot overflow before it is limited: 5 with a change
  // of -10 gives -5, which becomes 1.
  const long long n = static_cast<long long>(quaDrawingByNow) + sum;
  // Held within what a price in quants can still count.
  quaDrawingByNow = n > 1 ? static_cast<int>(n > 1000000 ? 1000000 : n) : 1;
  CheckBttnStatus();
  CalcCost_AppointText();
  AppointText_QuaToBy();
}

void ByDrawForKnow::ByDrawing() {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  // Written as a negated comparison so that a price that is not a number is refused as well.
  if (!(costNow <= static_cast<double>(hub->mnPr->knowledge))) return;
  hub->Know_Inc(-static_cast<float>(costNow));
  hub->CardInc(static_cast<float>(quaDrawingByNow));
  // The count rises before the recalculation, so the next price starts higher: 10 bought plus 5
  // now continues from the 15th power.
  already_Purchased += quaDrawingByNow;
  CalcCost_AppointText();
}

void ByDrawForKnow::ByForQuant() {
  // Leaves already_Purchased alone, so buying with quants does not raise the knowledge price.
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  if (hub->mnPr->quant < costNow_Quant) {
    FieldSound::Play("menuopen");
    if (OpenClosePanels* ocp = OpenClosePanels::instance ? OpenClosePanels::instance : hub->openClosePanels)
      ocp->OpenShopPanel();
    return;
  }
  hub->IncreaseQuants(-costNow_Quant);
  hub->CardInc(static_cast<float>(quaDrawingByNow));
  FireBStats::Modul_ByUMS(costNow_Quant);
}

void ByDrawForKnow::ResetGame() {
  // Both counters are reset before the refresh calls below, which read them.
  quaDrawingByNow = 1;
  already_Purchased = 0;
  CheckBttnStatus();
  CalcCost_AppointText();
  AppointText_QuaToBy();
}

void ByDrawForKnow::CalcCost_AppointText() {
  const LnObj* hub = LnObj::sin;
  // Without the hub or its computer line the divisor is 1, which means the full price.
  const double divisor = hub && hub->computerLinePr ? hub->computerLinePr->upPrgs.drawingCost_UpTecno : 1.0;
  const double k = static_cast<double>(coefForLvl);
  const double p = static_cast<double>(already_Purchased);
  const double n = static_cast<double>(quaDrawingByNow);
  // For a first single drawing with divisor 1 this is (1490 + 1519.8) * 1 / 2, about 1504.9; a
  // divisor of 2 halves it.
  costNow = (startCost * std::pow(k, p) + startCost * std::pow(k, p + n)) * n / (2.0 * divisor);
  costNow_Quant = quaDrawingByNow * costForQuant_One;
  TXTForm::FormStr(costVal_ValTxt, costNow);
  TXTForm::FormStr(costVal_Quant_ValTxt, static_cast<double>(costNow_Quant));
}
