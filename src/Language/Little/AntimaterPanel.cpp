/*
 * Pairs ten labels of the panel with their entries in TranslateData and fills them through
 * PanelText::Write. Start fills them once and then subscribes the same method to the
 * language-change event, so one routine serves both the first display and later switches.
 */
#include "Language/Little/AntimaterPanel.h"

#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"

void AntimaterPanel::Start() {
  // Written directly as well, since the language may have been announced before this panel
  // subscribed.
  Appoint_Translate();
  EventMaster::changeTranslate_Event.Add(this, &AntimaterPanel::Appoint_Translate);
}

void AntimaterPanel::Appoint_Translate() {
  using PanelText::Write;
  Write(Superconductivity, &TranslateData::antimaterBust_EUPG);
  Write(Superconductivity_descript, &TranslateData::antimaterBust_Descript_EUPG);
  Write(criticalMerge_EUPG, &TranslateData::criticalMerge_EUPG);
  Write(criticalMergeDescr_EUPG, &TranslateData::criticalMergeDescr_EUPG);
  Write(detecotrNeitrino_EUPG, &TranslateData::detecotrNeitrino_EUPG);
  Write(detecotrNeitrinoDescr_EUPG, &TranslateData::detecotrNeitrinoDescr_EUPG);
  Write(chargeNeutrino_EUPG, &TranslateData::chargeNeutrino_EUPG);
  Write(chargeNeutrinoDescr_EUPG, &TranslateData::chargeNeutrinoDescr_EUPG);
  Write(offlineMining_UPG, &TranslateData::offlineMining_UPG);
  Write(offlineMiningDescript_UPG, &TranslateData::offlineMiningDescript_UPG);
}
