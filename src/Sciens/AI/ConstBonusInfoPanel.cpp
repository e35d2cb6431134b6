/*
 * Writes the captions at start and again on each language change, but reads the injections line's
 * total only when the panel is enabled. A total that changes while the panel stays open is
 * therefore shown at the next enabling.
 */
#include "Sciens/AI/ConstBonusInfoPanel.h"

#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AI_BonusLine.h"

void ConstBonusInfoPanel::Start() {
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &ConstBonusInfoPanel::Appoint_Translate);
}

void ConstBonusInfoPanel::Appoint_Translate() {
  PanelText::Write(topTr_AI, &TranslateData::adronebusterTop_AI);
  PanelText::Write(descriptTr_AI, &TranslateData::ingectionQuaForOneTap_AI);
  PanelText::Write(currentValueTr_AI, &TranslateData::currentValue_AI);
}

void ConstBonusInfoPanel::OnEnable() {
  const AI* ai = LnObj::sin ? LnObj::sin->ai : nullptr;
  if (ai && ai->ingections) TXTForm::FormStr(curVal_Text, static_cast<double>(ai->ingections->total_Bonus));
}
