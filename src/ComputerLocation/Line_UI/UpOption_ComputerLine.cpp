/*
 * Keeps the shared purchase option that the level-up buttons read when they price a press, and
 * shows its caption in the current language. Each change is followed by upOptionChange, on which
 * enabled buttons price again.
 */
#include "ComputerLocation/Line_UI/UpOption_ComputerLine.h"

#include "Atoms/FieldSound.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"

void UpOption_ComputerLine::Awake() {
  // Not saved: every start of the game begins at one level per press.
  upOption = 0;
  AppointText();
  EventMaster::changeTranslate_Event.Add(this, &UpOption_ComputerLine::AppointText);
  EventMaster::upOptionChange.Raise();
}

void UpOption_ComputerLine::AppointText() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  // An option outside the caption table leaves the old text standing.
  if (!textMesh || !td || upOption < 0 || upOption >= static_cast<int>(td->upOption.size())) return;
  const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                           : TranslateData::english;
  textMesh->text = td->upOption[static_cast<size_t>(upOption)][static_cast<size_t>(lang)];
}

void UpOption_ComputerLine::ChooseUpOption() {
  upOption = upOption >= 2 ? 0 : upOption + 1;
  AppointText();
  // Raised only after upOption has changed, because the listeners read the static itself.
  EventMaster::upOptionChange.Raise();
  FieldSound::Play("menuopen");
}
