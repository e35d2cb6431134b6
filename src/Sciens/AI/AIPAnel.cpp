/*
 * Writes the free-neuron count even without a hub, then has each existing line draw its progress
 * from its current filling.
 */
#include "Sciens/AI/AIPAnel.h"

#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AI_BonusLine.h"

void AIPAnel::Start() {
  TXTForm::FormStr(freeNeironsValTxt, static_cast<double>(AI::neironReady));
  AI* ai = LnObj::sin ? LnObj::sin->ai : nullptr;
  if (!ai) return;
  for (AI_BonusLine* line : ai->all_BonusLines)
    if (line) line->lineVisual.Filling_Neiron_Craeted(line->fillingNow, line->fillingMax);
}
