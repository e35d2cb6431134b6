#include "Sciens/AI/AI.h"

#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AI/AIPAnel.h"

void AI::RestartGame() {
  neironPrinter = NeironPrinter{};
  neironReady = 0;
  if (aiPanel) TXTForm::FormStr(aiPanel->freeNeironsValTxt, static_cast<double>(neironReady));
}

void AI::ReactorBonus() { ReactorBonus(ReactorProgress::bonusToUps[4]); }

void AI::ReactorBonus(int count) { LnObj::sin->NeironReady_Inc(count); }
