/*
 * Shows one of two indicator objects, following the shared autoMergeOn flag, and writes the
 * manual-merge caption in the current language. Start does both once, then only the caption
 * follows an event; ChangeStatus has to be called again whenever the flag changes.
 */
#include "Main_Singlton/Widgets/MergeToggle.h"

#include "Atoms/Corefuser.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"

void MergeToggle::Start() {
  ChangeStatus();
  AppointTranslate();
  EventMaster::changeTranslate_Event.Add(this, &MergeToggle::AppointTranslate);
}

void MergeToggle::ChangeStatus() {
  const bool on = Corefuser::autoMergeOn;
  if (autoMergeON != nullptr) autoMergeON->SetActive(on);
  if (autoMergeOFF != nullptr) autoMergeOFF->SetActive(!on);
}

void MergeToggle::AppointTranslate() {
  if (manualText_TXT == nullptr || LnObj::sin == nullptr || LnObj::sin->td == nullptr) return;
  const int lang = Language::langv;
  // A language index outside the table falls back to the English column.
  const int col = lang >= 0 && lang < TranslateData::languageCount ? lang : TranslateData::english;
  manualText_TXT->text = LnObj::sin->td->manualMerge[static_cast<std::size_t>(col)];
}
