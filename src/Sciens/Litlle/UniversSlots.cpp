/*
 * Counts down the study of one seat and pays out its level and knowledge at the end. StartStudy
 * sets the seconds, the tick calls StudyProccTimer, and at zero GetStudyBonus passes the gain to
 * the Scientist and ends the study. StudyTime gives the full length that the filling is measured
 * against, halved for a bought slot. The countdown moves only after SubscribeEvent has run.
 */
#include "Sciens/Litlle/UniversSlots.h"

#include <cmath>

#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Scientist.h"

namespace {

DataBaseSciens* Lab() {
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return LnObj::sin ? LnObj::sin->dataBaseSciens : nullptr;
}

}  // namespace

void UniversSlots::SubscribeEvent() {
  // A second subscription would take two seconds off per tick.
  if (subscribed_) return;
  subscribed_ = true;
  EventMaster::timerMain_Event.Add(this, &UniversSlots::StudyProccTimer);
}

int UniversSlots::StudyTime(int l) const {
  const DataBaseSciens* lab = Lab();
  const int seconds = lab ? DataBaseSciens::At(lab->timeForUp, l, 0) : 0;
  // A bought slot teaches in half the time, never below a second.
  if (!bought || seconds <= 0) return seconds;
  // Rounded up: 7 seconds become 4, and 1 stays 1.
  const int half = static_cast<int>(std::ceil(static_cast<float>(seconds) * 0.5f));
  return half < 1 ? 1 : half;
}

void UniversSlots::StartStudy(int time) {
  timer = time;
  if (scientist) TXTForm::FormatToStringTime2(timerTxt, StudyTime(scientist->levelNow));
  if (fillngImage) fillngImage->SetFillAmount(0.0f);
  AppointData(true);
}

void UniversSlots::AppointData(bool studyproces) {
  filling = studyproces;
  if (studyproces) AppointText();
}

void UniversSlots::StudyProccTimer() {
  if (timer <= 0) return;
  --timer;
  if (timer == 0) {
    timer = -1;
    gameObject()->SetActive(false);
    GetStudyBonus();
  }
  TimerTextAndFilling(timer);
}

void UniversSlots::GetStudyBonus() {
  // A timer of 0 makes StudyProccTimer return at once, so a study finished early is not paid a
  // second time by the tick.
  timer = 0;
  if (scientist && scientist->Hired()) {
    const DataBaseSciens* lab = Lab();
    // The gain before the multipliers that AppointText shows. It is read for the current level, so
    // it has to come before the calls that change the scientist.
    const float gain = lab ? DataBaseSciens::At(lab->knowForUp, scientist->levelNow, 0.0f) +
                                 static_cast<float>(lab->know_Univer_Bonus)
                           : 0.0f;
    // No study starts at the last level; a seat that got there anyway keeps it.
    if (lab && scientist->levelNow + 1 < static_cast<int>(lab->upScientist.size())) scientist->AppointData(gain);
    scientist->Study(false, 0);
  } else if (scientist) {
    scientist->Study(false, 0);
  }
  filling = false;
}

void UniversSlots::TimerTextAndFilling(int timerRe) {
  const int shown = timerRe < 0 ? 0 : timerRe;
  TXTForm::FormatToStringTime2(timerTxt, shown);
  if (!fillngImage || !scientist) return;
  const int total = StudyTime(scientist->levelNow);
  if (total <= 0) return;
  // With 60 seconds in total and 15 left the share is 45 / 60 = 0.75. A timer above the total
  // would give a negative share, hence the clamp.
  float share = static_cast<float>(total - shown) / static_cast<float>(total);
  if (share < 0.0f) share = 0.0f;
  if (share > 1.0f) share = 1.0f;
  fillngImage->SetFillAmount(share);
}

void UniversSlots::AppointText() {
  if (!scientist) return;
  const DataBaseSciens* lab = Lab();
  const LnObj* hub = LnObj::sin;
  if (!lab) return;
  const float L = hub && hub->mnPr ? static_cast<float>(hub->mnPr->bonus_Legendary_Sciens) : 100.0f;
  const float T = hub && hub->computerLinePr ? hub->computerLinePr->upPrgs.knowledge_UpTecno : 1.0f;
  const float w = static_cast<float>(scientist->rewardSceintBonus);
  const float base = DataBaseSciens::At(lab->knowForUp, scientist->levelNow, 0.0f) +
                     static_cast<float>(lab->know_Univer_Bonus);
  // A base of 10 with L = 150, w = 2 and the last two factors at 1 shows 10 * 1.5 * 2 = 30.
  const float gain = base * (L / 100.0f * w) * T * ReactorProgress::know_Reactor;
  TXTForm::FormStrSceins(knowBeforeTxt, gain, "+", " /sec");
}

void UniversSlots::AppointText_Legendary() {
  if (filling) AppointText();
}

void UniversSlots::PressUniverSlot() {
  if (bought) return;
  chosenSlot = this;
  if (OpenCloseSciensPanels* panels = OpenCloseSciensPanels::instanse) panels->OpenUniverSlotPanel();
}

void UniversSlots::SetBought(bool value) {
  const bool newly = value && !bought;
  bought = value;
  if (pressBttn) pressBttn->interactable = !bought;
  if (boughtMark) boughtMark->SetActive(bought);
  // Only the change from unbought to bought halves the rest, so setting true twice in a row does
  // not shorten it again: 7 seconds left become 4.
  if (!newly || timer <= 0) return;
  timer = static_cast<int>(std::ceil(static_cast<float>(timer) * 0.5f));
  TimerTextAndFilling(timer);
}
