/*
 * Writes the win title and the winner medal's ability text at each enabling.
 */
#include "Medals/wnnerMedalPanel.h"

#include "Medals/MedalTexts.h"
#include "Medals/MedalsIcon.h"

void wnnerMedalPanel::OnEnable() {
  MedalTexts::Write(topText, &TranslateData::youWin);
  MedalTexts::WriteAbility(desriptText, MedalsIcon::winnerMedal);
}
