/*
 * Fills the award panel for the medal whose index is allOpenMedals, and pays that medal out when
 * it is taken. Taking it raises the count, has the manager put the medal on the plate, closes the
 * panel and then looks for the next award. Both methods read the same count, so the panel shows
 * the medal that the button will pay.
 */
#include "Medals/GetMedalsPanel.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Medals/MedalTexts.h"
#include "Medals/MedalsIcon.h"

namespace {

DataMedals* Data() {
  if (DataMedals::instanse) return DataMedals::instanse;
  return LnObj::sin ? LnObj::sin->dataMedals : nullptr;
}

void SetSprite(Engine::Image* img, const std::vector<std::string>& sprites, int k) {
  if (img && k >= 0 && k < static_cast<int>(sprites.size())) img->sprite = sprites[static_cast<size_t>(k)];
}

}  // namespace

void GetMedalsPanel::AppointMedal() {
  const DataMedals* data = Data();
  if (!data) return;
  const int k = data->allOpenMedals;
  // Once all five medals are taken the count is 5, which is no medal, and the panel is left as it
  // is.
  if (!DataMedals::IsMedal(k)) return;
  SetSprite(medalImg, data->medalsSprites, k);
  SetSprite(bonusImg, data->bonusSprites, k);
  if (bonusText) bonusText->text = data->medal_bonusTxt[static_cast<size_t>(k)];
  MedalTexts::WriteAbility(bonusTimerText, k);
  if (k < MedalsIcon::winnerMedal) {
    MedalTexts::Write(newCircleText, &TranslateData::newCircle);
    MedalTexts::Write(congratulationsText, &TranslateData::congratlations1);
    MedalTexts::Write(abilityText, &TranslateData::newAbility);
  } else {
    MedalTexts::Write(newCircleText, &TranslateData::youWin);
    MedalTexts::Write(congratulationsText, &TranslateData::congratlationsEND);
    // Replaces the ability text that WriteAbility put in the same label above, so it has to come
    // later.
    MedalTexts::Write(bonusTimerText, &TranslateData::descriptAbility12);
    if (bonusText) bonusText->text.clear();
    if (abilityText) abilityText->text.clear();
  }
}

void GetMedalsPanel::GetMedal() {
  DataMedals* data = Data();
  LnObj* hub = LnObj::sin;
  if (!data || !hub) return;
  const int k = data->allOpenMedals;
  // Only the shown panel pays, once: a second press after it closed pays nothing.
  if (!gameObject()->activeInHierarchy() || !DataMedals::IsMedal(k) || data->medal_received[static_cast<size_t>(k)])
    return;
  hub->IncreaseQuants(data->quantsBonus[static_cast<size_t>(k)]);
  // Raised before the manager is called, because MedalManag::GetMedal works on the count minus
  // one: taking medal 2 makes the count 3, and 3 - 1 = 2 goes on the plate.
  data->allOpenMedals += 1;
  if (hub->medalManag) hub->medalManag->GetMedal();
  EventMaster::getMedal_Event.Raise();

  OpenClosePanels* ocp = OpenClosePanels::instance ? OpenClosePanels::instance : hub->openClosePanels;
  if (ocp && ocp->sredingerPanel) {
    ocp->CloseMedalPanel();
  } else if (ocp) {
    // No circle box to hand over to: its close would give the main field back, so do it here.
    ocp->ClosePanel(ocp->medalPanel);
    if (MedalManag::mainSceneOpen) DataBase::mainscene = true;
  }
  // Comes last, when the count already points to the next medal, so several medals due at once are
  // offered one after another.
  if (hub->medalManag && hub->mnPr) hub->medalManag->CheckUPMedals(hub->mnPr->maxAtomsLVL);
}
