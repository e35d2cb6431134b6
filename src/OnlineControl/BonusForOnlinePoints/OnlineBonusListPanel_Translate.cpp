/*
 * Writes the heading and the nine line captions of the running-bonus list, pairing each label with
 * the text table entry of the same name. It keeps no state, so the owning panel simply calls it at
 * start and again on a language change.
 */
#include "OnlineControl/BonusForOnlinePoints/OnlineBonusListPanel_Translate.h"

#include "Language/Little/PanelText.h"

void OnlineBonusListPanel_Translate::Appoint_Translate() {
  using PanelText::Write;
  Write(top_OnlineBonus, &TranslateData::top_OnlineBonus);
  Write(antimater_OnlineBonus, &TranslateData::antimater_OnlineBonus);
  Write(antimater_forMerge__OnlineBonus, &TranslateData::antimater_forMerge__OnlineBonus);
  Write(neitrino_OnlineBonus, &TranslateData::neitrino_OnlineBonus);
  Write(energy__OnlineBonus, &TranslateData::energy__OnlineBonus);
  Write(modulesSpeed__OnlineBonus, &TranslateData::modulesSpeed__OnlineBonus);
  Write(knowledge_OnlineBonus, &TranslateData::knowledge_OnlineBonus);
  Write(fcoins_OnlineBonus, &TranslateData::fcoins_OnlineBonus);
  Write(transistors_OnlineBonus, &TranslateData::transistors_OnlineBonus);
  Write(hadleDistrid_OnlineBonus, &TranslateData::hadleDistrid_OnlineBonus);
}
