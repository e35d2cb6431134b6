/*
 * Ties the restore control to one settings key, whose presence alone matters and not its value.
 * Visibility is read again on each enabling and after a press, while the label follows the
 * language event.
 */
#include "Main_Singlton/Little/ShowFacts.h"

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"

void ShowFacts::Start() {
  AppointText();
  EventMaster::changeTranslate_Event.Add(this, &ShowFacts::AppointText);
}

void ShowFacts::OnEnable() { AppointGOStatus(); }

void ShowFacts::AppointText() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (text && td) text->text = td->restoreInfoWindowBtn_AtInfo[static_cast<std::size_t>(Language::langv)];
}

void ShowFacts::AppointGOStatus() {
  if (yesShow) yesShow->SetActive(Engine::PlayerPrefs::HasKey(noInfoKey));
}

void ShowFacts::ChangeFacktsStatus() {
  // The key must go before AppointGOStatus, which looks it up again to hide the control.
  if (Engine::PlayerPrefs::HasKey(noInfoKey)) Engine::PlayerPrefs::DeleteKey(noInfoKey);
  AppointGOStatus();
  FieldSound::Play("button");
}
