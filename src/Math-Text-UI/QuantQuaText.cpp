/*
 * Copies the quant count from the LnObj singleton into a label when enabled, then rewrites it only
 * when the count has changed.
 */
#include "Math-Text-UI/QuantQuaText.h"

#include <string>

#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/NumberPattern.h"

void QuantQuaText::OnEnable() { Write(); }

void QuantQuaText::Update(float /*deltaTime*/) {
  if (!written_ || LnObj::sin == nullptr || LnObj::sin->mnPr == nullptr) return;
  if (LnObj::sin->mnPr->quant != shown_) Write();
}

void QuantQuaText::Write() {
  if (quantTxt == nullptr || LnObj::sin == nullptr || LnObj::sin->mnPr == nullptr) return;
  // Remembered together with the text, so Update compares against what is shown.
  shown_ = LnObj::sin->mnPr->quant;
  written_ = true;
  NumberText buf;
  quantTxt->text = std::string(NumberPattern::Integer(buf, shown_, NumberStyle::Device()));
}
