#include "ComputerLocation/CompLearnController.h"

#include <array>

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/PanelText.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"

namespace {

using Entry = const TranslateData::Text TranslateData::*;

// The main field's topics in the order of their buttons.
constexpr std::array<Entry, 16> kBaseTopics = {
    &TranslateData::menuDescr_Lrng2,          &TranslateData::sciense_StatusaDescr_Lrng2,
    &TranslateData::energyDescr_Lrng2,        &TranslateData::antimater_StatusaDescr_Lrng2,
    &TranslateData::enziclopediaDescr_Lrng2,  &TranslateData::shopDescr_Lrng2,
    &TranslateData::anotherLocationsDescr_Lrng2, &TranslateData::infoDescr_Lrng2,
    &TranslateData::upAntimaterDescr_Lrng2,   &TranslateData::upEnergyDescr_Lrng2,
    &TranslateData::NeitrinoDescr_Lrng2,      &TranslateData::miniGameDescr_Lrng2,
    &TranslateData::TapsDescr_Lrng2,          &TranslateData::adsDescr_Lrng2,
    &TranslateData::sortDescr_Lrng2,          &TranslateData::autoMergingDescr_Lrng2,
};

// The current language's column, English when out of range.
size_t LangColumn() {
  return Language::langv >= 0 && Language::langv < TranslateData::languageCount
             ? static_cast<size_t>(Language::langv)
             : static_cast<size_t>(TranslateData::english);
}

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void CompLearnController::Awake() {
  Appoint_Translate();
  // Both help panels live for the whole run, so the subscription is never taken back.
  EventMaster::changeTranslate_Event.Add(this, &CompLearnController::Appoint_Translate);
}

void CompLearnController::Appoint_Translate() {
  if (locationNum == 1) {
    PanelText::Write(firstDescr_TRTxt, &TranslateData::main_Descript_CompLine);
    PanelText::Write(top_TrTxt, &TranslateData::topText_LRN);
  } else if (locationNum == 0) {
    PanelText::Write(firstDescr_TRTxt, &TranslateData::base_Lrng2);
    PanelText::Write(top_TrTxt, &TranslateData::topText_LRN);
  }
}

void CompLearnController::OnEnable() {
  // Both panels share locationNum, and a language change writes whichever help it names into
  // every panel: the switchboard has just set it for this one, so the opening puts its own
  // title and introduction back.
  Appoint_Translate();
  Show(sortingAnim, true);
  Show(descriptionFrame, false);
}

void CompLearnController::OnDisable() {
  for (Engine::GameObject* o : buttonsGO)
    if (o && o->activeSelf()) o->SetActive(false);
}

void CompLearnController::OpenPanel(Engine::GameObject* chosen) {
  Show(sortingAnim, false);
  Show(descriptionFrame, false);
  for (Engine::GameObject* o : buttonsGO) {
    if (!o) continue;
    if (o == chosen) {
      o->SetActive(true);
      Show(descriptionFrame, true);
    } else {
      o->SetActive(false);
    }
  }
  FieldSound::Play("menuopen");
}

void CompLearnController::PressBttnToGetInfo(int topic) {
  if (locationNum == 0) {
    PressBttnToGetInfo_BaseLearning(topic);
  } else if (locationNum == 1) {
    const TranslateData* td = PanelText::Table();
    if (!td || !mainDescr_TRTxt) return;
    if (topic < 0 || static_cast<size_t>(topic) >= td->learning_Descript_CompLine.size()) return;
    mainDescr_TRTxt->text = td->learning_Descript_CompLine[static_cast<size_t>(topic)][LangColumn()];
  }
}

void CompLearnController::PressBttnToGetInfo_BaseLearning(int topic) {
  if (topic < 0 || static_cast<size_t>(topic) >= kBaseTopics.size()) return;
  PanelText::Write(mainDescr_TRTxt, kBaseTopics[static_cast<size_t>(topic)]);
}
