/*
 * Switches the number format: the choice goes into TXTForm::numberFormat first, because
 * ShowMarkers reads it from there, and is then saved. The change event is raised last, so its
 * subscribers already find the new value in place.
 */
#include "Math-Text-UI/NumberFormat.h"

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

void NumberFormat::Start() { ShowMarkers(); }

void NumberFormat::ShowMarkers() {
  const bool scientific = TXTForm::numberFormat == 1;
  if (fake1) fake1->SetActive(scientific);
  if (fake2) fake2->SetActive(!scientific);
}

void NumberFormat::ChangeFormat(int num) {
  TXTForm::numberFormat = num;
  if (LnObj::sin && LnObj::sin->infoTxt) LnObj::sin->infoTxt->StartBlock();
  FieldSound::Play("button");
  ShowMarkers();
  // Any num but 1 is saved as 2, the same split ShowMarkers makes for the markers.
  if (num == 1) {
    Engine::PlayerPrefs::SetInt("NumberFormat", 1);
    Engine::Analytics::LogEvent("Number_Format");
  } else {
    Engine::PlayerPrefs::SetInt("NumberFormat", 2);
    Engine::Analytics::LogEvent("Char_Format");
  }
  if (EventMaster::changeNumberFormat_Event.HasSubscribers()) EventMaster::changeNumberFormat_Event.Raise();
}
