/*
 * Rewrites three captions on every enable, so a language switched meanwhile shows at the next
 * opening without an event subscription.
 */
#include "Language/Little/AttentionAllQuantsTranslate.h"

#include "Language/Little/PanelText.h"

void AttentionAllQuantsTranslate::OnEnable() {
  PanelText::Write(topText, &TranslateData::warning);
  PanelText::Write(WarningText, &TranslateData::allQuantSpend);
  PanelText::Write(profitText, &TranslateData::energyProfitQuantUprg);
}
