#include "Math-Text-UI/QuantQuaText.h"

#include <string>

#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/NumberPattern.h"

void QuantQuaText::OnEnable() {
  if (quantTxt == nullptr || LnObj::sin == nullptr || LnObj::sin->mnPr == nullptr) return;
  NumberText buf;
  quantTxt->text = std::string(NumberPattern::Integer(buf, LnObj::sin->mnPr->quant, NumberStyle::Device()));
}
