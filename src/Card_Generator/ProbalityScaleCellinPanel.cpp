/*
 * Writes a chance as text and colour: a non-zero one is tinted by its share of maxPercentage, a
 * zero becomes a dash in the colour from the shared tables, and the top generator level gets a
 * fixed label.
 */
#include "Card_Generator/ProbalityScaleCellinPanel.h"

#include "Card_Generator/DataBaseCardGenerator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

void ProbalityScaleCellinPanel::AppointDatas(float chance) {
  if (chance != 0) {
    TXTForm::FormStrFloat4(probabilityVal_Txt, static_cast<double>(chance), "%");
    if (barColor) barColor->color = barGradient.Evaluate(chance / maxPercentage);
    return;
  }
  if (probabilityVal_Txt) probabilityVal_Txt->text = "-";
  const DataBaseCardGenerator* tables = LnObj::sin ? LnObj::sin->dataCardGener : nullptr;
  if (barColor && tables) barColor->color = tables->tranparent_Color;
}

void ProbalityScaleCellinPanel::MaxGeneratorLvl() {
  if (probabilityVal_Txt) probabilityVal_Txt->text = "MAX LVL";
  // Calling back() on an empty list is undefined, hence the check.
  if (barColor && !barGradient.keys.empty()) barColor->color = barGradient.keys.back().second;
}
