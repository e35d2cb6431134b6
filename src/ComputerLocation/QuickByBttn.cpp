#include "ComputerLocation/QuickByBttn.h"

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

void QuickByBttn::Img_Txt_Filling_Time_Appoint() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp) return;
  if (comp->openAllLines) {
    Img_Txt_Filling_Appoint_Technology();
  } else {
    Img_Txt_Filling_Appoint();
  }
  CalcTime_ToCanBy();
}

void QuickByBttn::Img_Txt_Filling_Appoint_Technology() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp) return;
  const int t = comp->allOpenTechnology;
  if (t > 7) {
    if (fillingImg) fillingImg->SetFillAmount(1);
    TXTForm::FormStrFloat(percentToFullTxt, 100.0, "%");
    return;
  }
  const DataBaseComputer* db = DataBaseComputer::instance;
  const double price =
      db && t >= 0 && static_cast<size_t>(t) < db->technologyCost.size() ? db->technologyCost[static_cast<size_t>(t)] : 0;
  ShowProgress(comp->flops / price);
}
