/*
 * Blinks the tip line on the main timer event and picks the text each time the line is about to
 * appear. A new player gets the scripted tips in order, then random ones; the position in that
 * list is kept in fisrtTextNumber.
 */
#include "Main_Singlton/Widgets/RunningLine.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"

void RunningLine::Start() {
  if (runningLine == nullptr) runningLine = this;
  fisrtTextNumber = 0;
  textNumbrs = scriptedTips;
  // One short of the limit, so the ChangeText call below toggles the line at once instead of after
  // 33 ticks.
  timerNow = 32;
  ChangeText();
  EventMaster::timerMain_Event.Add(this, &RunningLine::ChangeText);
  EventMaster::changeTranslate_Event.Add(this, &RunningLine::AppoitnText);
}

void RunningLine::OnDestroy() {
  if (runningLine == this) runningLine = nullptr;
}

void RunningLine::ChangeText() {
  ++timerNow;
  if (timerNow <= 32) return;
  if (runningLineGO == nullptr) {
    timerNow = 0;
    return;
  }
  // The text is replaced while the line is still hidden, so the tip does not change in view.
  if (!runningLineGO->activeSelf()) AppoitnText();
  runningLineGO->SetActive(!runningLineGO->activeSelf());
  timerNow = 0;
}

void RunningLine::AppoitnText() {
  const LnObj* hub = LnObj::sin;
  const int timeInGame = hub != nullptr && hub->mnPr != nullptr ? hub->mnPr->timeInGame_Achive : 0;
  const bool scriptedDone = fisrtTextNumber < 0 || fisrtTextNumber >= static_cast<int32_t>(textNumbrs.size());
  int32_t tip = 0;
  // Random tips take over after 600 of timeInGame, once the script has run out, or when the key is
  // present.
  if (timeInGame > 600 || scriptedDone || Engine::PlayerPrefs::HasKey("SVM")) {
    const int count = Engine::PlayerPrefs::HasKey("SciensFirstOpen") ? TranslateData::adviceRows : tipsBeforeLab;
    tip = Engine::Random::Range(0, count);
  } else {
    tip = textNumbrs[static_cast<std::size_t>(fisrtTextNumber)];
    // A language change also comes through here, so it uses up a scripted tip too.
    ++fisrtTextNumber;
  }
  if (text == nullptr || hub == nullptr || hub->td == nullptr) return;
  if (tip < 0 || tip >= TranslateData::adviceRows) tip = 0;
  text->text = hub->td->advice[static_cast<std::size_t>(tip)]
                              [static_cast<std::size_t>(TranslateData::AdviceColumn(Language::langv))];
}
