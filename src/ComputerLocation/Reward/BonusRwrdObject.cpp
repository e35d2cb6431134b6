/*
 * Runs a profit or speed boost's countdown, keeping its multiplier in step with the time left.
 * RewardBonusTread sets isWork and timerNow directly and then calls CalcNewBonusDatas; after that
 * RewardBlockCompLine's tick drives TimerCounter. The static rewardNumber decides which multiplier
 * and which bar are touched.
 */
#include "ComputerLocation/Reward/BonusRwrdObject.h"

#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"

namespace {

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void BonusRwrdObject::OnEnable() {
  const int kind = RewardBlockCompLine::rewardNumber;
  if (kind == 0) {
    Show(profitIcon, true);
    Show(speedIcon, false);
  } else if (kind == 1) {
    Show(profitIcon, false);
    Show(speedIcon, true);
  }
  // Not the last boost's empty bar: the display comes up showing the time this one has left.
  ShowTime();
}

void BonusRwrdObject::StartBlock() {
  isWork = true;
  timerNow = timerAll;
  CalcNewBonusDatas();
}

void BonusRwrdObject::ShowTime() {
  if (timerValTxt) TXTForm::FormatToStringTime3(timerValTxt, static_cast<double>(timerNow));
  const int kind = RewardBlockCompLine::rewardNumber;
  if (kind == 1 && mainImageSpeed) UiManager::FillingImage(mainImageSpeed, timerNow, timerAll);
  if (kind == 0 && mainImageProfit) UiManager::FillingImage(mainImageProfit, timerNow, timerAll);
}

// From 60, the sixtieth call brings the time to 0 and ends the boost.
void BonusRwrdObject::TimerCounter() {
  timerNow -= 1;
  ShowTime();
  if (timerNow > 0) return;
  isWork = false;
  // With timerNow at 0 this puts the multiplier back to 1. It relies on rewardNumber still naming
  // this boost, which holds because no new kind is drawn while isWork is set.
  CalcNewBonusDatas();
  gameObject()->SetActive(false);
  RewardBlockCompLine::timerNow = RewardBlockCompLine::timerRwrd;
}

void BonusRwrdObject::CalcNewBonusDatas() {
  LnObj* hub = LnObj::sin;
  ComputerLineProgress* comp = hub ? hub->computerLinePr : nullptr;
  const int kind = RewardBlockCompLine::rewardNumber;
  if (kind == 1) {
    // Stored before the recalculation that follows, so that the new multiplier is already in place
    // for it.
    RewardBlockCompLine::speedBonusRwrd = timerNow >= 1 ? 5 : 1;
    if (comp) comp->CalcSpeed();
  } else if (kind == 0) {
    RewardBlockCompLine::profitBonusRwrd = timerNow >= 1 ? 10 : 1;
    if (comp) comp->CalcProfit();
  } else {
    // The flops kinds have no multiplier, so there is nothing to refresh.
    return;
  }
  // The multiplier is set even without the lines. A non-null comp also implies a hub, so hub is
  // used unchecked below.
  if (!comp) return;
  hub->Flops_Speed();
  if (hub->allLines) hub->allLines->AppointTextMainLine();
}
