/*
 * Counts down an offer's icon and opens the offer when it is tapped. RewardBlockCompLine sets
 * isWork and the static timerNow before showing the object, then calls TimerCounter on its tick. A
 * tap does not stop the count, so the icon can run out behind the open panel.
 */
#include "ComputerLocation/Reward/GoRewardCompLine.h"

#include "Atoms/FieldSound.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"

void GoRewardCompLine::OnEnable() {
  AppointImage(RewardBlockCompLine::rewardNumber);
  if (timerRwrd) TXTForm::FormatToStringTime3(timerRwrd, static_cast<double>(timerNow));
  FieldSound::Play("AdsBonusAppears");
}

void GoRewardCompLine::AppointImage(int num) {
  // The negative test comes before the cast, which would turn -1 into a huge index. An unknown
  // kind keeps the previous picture.
  if (!mainImage || num < 0 || static_cast<size_t>(num) >= allSprts.size()) return;
  mainImage->sprite = allSprts[static_cast<size_t>(num)];
}

void GoRewardCompLine::TimerCounter() {
  timerNow -= 1;
  if (timerRwrd) TXTForm::FormatToStringTime3(timerRwrd, static_cast<double>(timerNow));
  if (timerNow > 0) return;
  isWork = false;
  gameObject()->SetActive(false);
  // An offer that was not taken still costs the full 90-second wait before the next one.
  RewardBlockCompLine::timerNow = RewardBlockCompLine::timerRwrd;
}

void GoRewardCompLine::PressBttn() {
  OpenClosePanels* p = OpenClosePanels::instance ? OpenClosePanels::instance
                                                 : (LnObj::sin ? LnObj::sin->openClosePanels : nullptr);
  if (p) p->OpenRewardCompLinePanel();
}
