/*
 * Writes a line's numbers into its widgets and changes nothing on the line. Value, neurons and
 * speed are written whether or not the panel is shown, while progress passes through
 * Filling_Neiron_Craeted, which draws only when AIPAnel::panelOpen is set.
 */
#include "Sciens/AI/AI_BonusLineVisual.h"

#include "Engine/UI/Image.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AI/AIPAnel.h"
#include "Sciens/AI/AI_BonusLine.h"

namespace {

// Time lines in seconds, the injections line as a plain count, multiplier lines as "x1.05".
void ValueText(Engine::Text* text, const AI_BonusLine& line) {
  if (!text) return;
  switch (line.number) {
    case 1:
    case 3:
    case 5:
      TXTForm::FormStr(text, line.total_Bonus, " sec");
      break;
    case 6:
      TXTForm::FormStr(text, static_cast<double>(line.total_Bonus));
      break;
    default:
      TXTForm::FormStrSceins(text, line.total_Bonus, 'x', "");
      break;
  }
}

}  // namespace

void AI_BonusLineVisual::StartAppionts(const AI_BonusLine& line) {
  NeironsAndSpeed(line);
  ValueText(total_Bonus_Txt, line);
  Filling_Neiron_Craeted(line.fillingNow, line.fillingMax);
}

void AI_BonusLineVisual::BonusVal_Visual(const AI_BonusLine& line) { ValueText(total_Bonus_Txt, line); }

void AI_BonusLineVisual::GetBonus(const AI_BonusLine& line) {
  Filling_Neiron_Craeted(line.fillingNow, line.fillingMax);
  ValueText(total_Bonus_Txt, line);
}

void AI_BonusLineVisual::NeironsAndSpeed(const AI_BonusLine& line) {
  if (nieronWork_Txt) TXTForm::FormStr(nieronWork_Txt, static_cast<double>(line.neiron_Work));
  if (speedVal_Txt) TXTForm::FormStrSceins(speedVal_Txt, line.speedVal, '+', " /sec");
}

void AI_BonusLineVisual::Filling_Neiron_Craeted(double valNow, double valMax) {
  // NeironWork calls this on every step of a line with neurons, so a hidden panel costs no text or
  // image work.
  if (!AIPAnel::panelOpen) return;
  // The bar takes a share: 26 of 52 fills it to 0.5. The text gets the two plain values.
  if (filling) filling->SetFillAmount(static_cast<float>(valNow / valMax));
  if (fillings_Txt) TXTForm::FormStringTwoValue2(fillings_Txt, valMax, valNow);
}
