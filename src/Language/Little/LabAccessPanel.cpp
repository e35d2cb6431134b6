/*
 * Fills the notice on each enable: heading, description, then picture. One number,
 * CheckLockationAccess::lockNumber, chooses both the description and the picture.
 */
#include "Language/Little/LabAccessPanel.h"

#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/CheckLockationAccess.h"
#include "Main_Singlton/LnObj.h"

void LabAccessPanel::OnEnable() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  // Returning here also skips OpenCloseObj, so the pictures keep their earlier state.
  if (!td) return;
  // A language number outside the table falls back to english, because it is used as an index
  // below.
  const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                           : TranslateData::english;
  const auto at = static_cast<size_t>(lang);
  if (topText) topText->text = td->warning[at];
  // The order is the location number: 2 picks reactorAccessDescript here and openLoaction[2]
  // below.
  const std::array<const TranslateData::Text*, 4> descriptions{&td->dataAccessDescript, &td->labAccessDescript,
                                                               &td->reactorAccessDescript,
                                                               &td->collideAccessDescript};
  const int num = CheckLockationAccess::lockNumber;
  // Another number keeps what the notice said.
  if (num >= 0 && num < static_cast<int>(descriptions.size()) && descriptText)
    descriptText->text = (*descriptions[static_cast<size_t>(num)])[at];
  OpenCloseObj(num);
}

void LabAccessPanel::OpenCloseObj(int num) {
  // Goes through the whole list so that the picture shown before is switched off as well.
  for (size_t i = 0; i < openLoaction.size(); ++i)
    if (openLoaction[i]) openLoaction[i]->SetActive(static_cast<int>(i) == num);
}
