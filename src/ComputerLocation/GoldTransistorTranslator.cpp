/*
 * Pairs each label with a TranslateData member and passes both to PanelText::Write.
 */
#include "ComputerLocation/GoldTransistorTranslator.h"

#include "Language/Little/PanelText.h"

void GoldTransistorTranslator::AppointTranslate() {
  using PanelText::Write;
  Write(TopTRTxt, &TranslateData::GoldTransitorTopText);
  Write(decriptTRTxt, &TranslateData::GoldTransitorDescriptText);
  Write(baseSystenTRTxt, &TranslateData::computerTRTxt);
  Write(randomTRTxt, &TranslateData::Distribute_Randomly);
  // Labels and members pair by meaning of these lines, not by name: chooseCell goes to
  // handleDistridTRTxt.
  Write(chooseCellTRTxt, &TranslateData::costTRTxt);
  Write(goldTicketTRTxt, &TranslateData::noPay_Randomly);
  Write(handleDistridTRTxt, &TranslateData::chooseCell);
}
