/*
 * Writes the heading and description in the current language whenever it is enabled.
 */
#include "Medals/MiniGamePanel.h"

#include "Medals/MedalTexts.h"

void MiniGamePanel::OnEnable() {
  MedalTexts::Write(topText, &TranslateData::AbilityMedal);
  MedalTexts::Write(descriptionText, &TranslateData::minigameAbility);
}
