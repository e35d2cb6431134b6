/*
 * Shows one tutorial step at a time: AppointStep looks up the step's place, text and button state
 * by the same index, and MoveTo copies the place's anchored position.
 */
#include "Main_Singlton/StartLearning/LeraningPanel.h"

#include <algorithm>
#include <cstddef>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"

void LeraningPanel::Awake() {
  // Keeps the scene's values and pads missing ones with 0, so a step without an entry goes to
  // place 0.
  numTransphrmPosition.resize(static_cast<std::size_t>(stepCount) + 1, 0);
  MoveTo(firstPlace);
}

void LeraningPanel::MoveTo(int place) {
  // A missing or out-of-range place leaves the panel where it is.
  if (!tr || place < 0 || static_cast<std::size_t>(place) >= trAll.size() || !trAll[static_cast<std::size_t>(place)])
    return;
  tr->rect.anchoredPosition = trAll[static_cast<std::size_t>(place)]->rect.anchoredPosition;
}

void LeraningPanel::AppointStep(int step) {
  if (step < 0 || step >= stepCount) return;
  const auto s = static_cast<std::size_t>(step);
  if (s < numTransphrmPosition.size()) MoveTo(numTransphrmPosition[s]);
  if (text && LnObj::sin && LnObj::sin->td) {
    const int lang = std::clamp(Language::langv, 0, TranslateData::languageCount - 1);
    text->text = LnObj::sin->td->learningBlock[s][static_cast<std::size_t>(lang)];
  }
  if (forwrdBttn && forwrdBttn->gameObject()) forwrdBttn->gameObject()->SetActive(buttonOpenClose[s]);
  if (endLearningBttn && endLearningBttn->gameObject()) endLearningBttn->gameObject()->SetActive(step == lastStep);
}
