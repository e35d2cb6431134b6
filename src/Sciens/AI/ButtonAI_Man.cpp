/*
 * Sets the printer's shared order size to 1 or 10, moves the highlight to match and then asks the
 * lab to reprice. The size has to be written first, because the printer's prices are computed from
 * it; without a hub or a lab only the repricing is skipped.
 */
#include "Sciens/AI/ButtonAI_Man.h"

#include "Engine/Core/GameObject.h"
#include "Main_Singlton/LnObj.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/NeironPrinter.h"

namespace {

void Recost() {
  if (LnObj::sin && LnObj::sin->ai) LnObj::sin->ai->CalcCostNow();
}

}  // namespace

void ButtonAI_Man::Awake() { Highlight(false); }

void ButtonAI_Man::OnEnable() { Highlight(NeironPrinter::lvlToUps == 10); }

void ButtonAI_Man::Highlight(bool ten) {
  if (oneUP_AnimObj) oneUP_AnimObj->SetActive(!ten);
  if (tenUP_AnimObj) tenUP_AnimObj->SetActive(ten);
}

void ButtonAI_Man::PressOneUPBttn() {
  NeironPrinter::lvlToUps = 1;
  Highlight(false);
  Recost();
}

void ButtonAI_Man::PressTenUPBttn() {
  NeironPrinter::lvlToUps = 10;
  Highlight(true);
  Recost();
}
