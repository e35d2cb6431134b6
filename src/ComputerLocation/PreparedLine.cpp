#include "ComputerLocation/PreparedLine.h"

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

double Price(const std::vector<double>& table, int index) {
  return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : 0.0;
}

}  // namespace

void PreparedLine::ShowProgress(double ratio) {
  if (ratio >= 1) {
    if (mainImg) mainImg->color = readyToBy;
    ratio = 1;
  } else if (mainImg) {
    mainImg->color = cantBy;
  }
  if (fillingImg) fillingImg->SetFillAmount(static_cast<float>(ratio));
  TXTForm::FormStrFloat(percentToFullTxt, ratio * 100.0, "%");
}

void PreparedLine::Img_Txt_Filling_Appoint() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp) return;
  ShowProgress(comp->flops / Price(comp->costFlops_Now, hierarchyNumber));
  CalcTime_ToCanBy();
}

void PreparedLine::CalcTime_ToCanBy() {
  const ComputerLineProgress* comp = LnObj::sin ? LnObj::sin->computerLinePr : nullptr;
  if (!comp) return;
  double price = 0;
  if (comp->openAllLines) {
    if (comp->allOpenTechnology > 7) {
      TXTForm::FormatToStringTime4(timerTxt, 0);
      return;
    }
    const DataBaseComputer* db = DataBaseComputer::instance;
    price = db ? Price(db->technologyCost, comp->allOpenTechnology) : 0.0;
  } else {
    price = Price(comp->costFlops_Now, comp->allOpenLine);
  }
  double time = (price - comp->flops) / comp->flops_speed;
  if (!(time > 0)) time = 0;
  TXTForm::FormatToStringTime4(timerTxt, time);
}
