/*
 * Steps the offer cycle: a wait, then an icon, then either a boost or flops paid at once, then the
 * wait again. ChangeTimer picks the phase from the isWork flags of the icon and the boost and from
 * whether the panel is active. Both ways of paying meet in RewardBonus, which ends in
 * RewardBonusTread. The static rewardNumber links the draw, the panel and the payment.
 */
#include "ComputerLocation/Reward/RewardBlockCompLine.h"

#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "ComputerLocation/Reward/BonusRwrdObject.h"
#include "ComputerLocation/Reward/GoRewardCompLine.h"
#include "ComputerLocation/Reward/PanelRewardCompLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

bool Researched() {
  const DataBaseResearh* r = LnObj::sin && LnObj::sin->dataBaseResearh ? LnObj::sin->dataBaseResearh
                                                                         : DataBaseResearh::instance;
  return r && r->compLineResearched;
}

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

}  // namespace

void RewardBlockCompLine::Start() {
  timerNow = timerRwrd;
  Show(rewardBlock, false);
  Show(bonusBlock, false);
  // The controller lives for the whole run; the tick is never taken back.
  EventMaster::timerMain_Event.Add(this, &RewardBlockCompLine::ChangeTimer);
}

void RewardBlockCompLine::ChangeTimer() {
  // Before the research is done no phase advances, so the first wait starts from its full 90
  // seconds.
  if (!Researched()) return;
  const bool iconUp = canSeeRwrdBlock && canSeeRwrdBlock->isWork;
  const bool boostRuns = bonusWorkBLock && bonusWorkBLock->isWork;
  const bool panelShown = panelReward && panelReward->gameObject()->activeSelf();
  // An open panel holds the wait even after its icon has run out, so rewardNumber is not redrawn
  // under the offer being shown.
  if (!iconUp && !boostRuns && !panelShown) {
    timerNow -= 1;
    if (timerNow > 0) return;
    rewardNumber = AppointNumOfBomus(Engine::Random::Range(0, 16));
    // Counted before the icon is shown, so it comes up with its whole time on it.
    if (canSeeRwrdBlock) canSeeRwrdBlock->isWork = true;
    GoRewardCompLine::timerNow = GoRewardCompLine::timerAll;
    Show(rewardBlock, true);
    return;
  }
  // Just one of the two counts on a tick, and the flags are read before either counter changes
  // them.
  if (iconUp && !boostRuns) {
    canSeeRwrdBlock->TimerCounter();
  } else if (boostRuns && !iconUp) {
    bonusWorkBLock->TimerCounter();
  }
}

// Splits the 16 draws into 6 for profit, 5 for speed, 3 for the shorter flops offer and 2 for the
// longer: 7 gives kind 1, 12 gives kind 2.
int RewardBlockCompLine::AppointNumOfBomus(int num) const {
  if (num <= 5) return 0;
  if (num <= 10) return 1;
  if (num <= 13) return 2;
  return 3;
}

void RewardBlockCompLine::PanelButtons(bool on) {
  if (!panelReward) return;
  if (panelReward->rwrdBttn) panelReward->rwrdBttn->interactable = on;
  if (panelReward->quantBttn) panelReward->quantBttn->interactable = on;
}

void RewardBlockCompLine::ShowRewardAds() {
  PanelButtons(false);
  if (!Ads::instance) {
    Engine::Debug::LogWarning("RewardBlockCompLine: no reward service, nothing paid");
    PanelButtons(true);
    return;
  }
  // The one-off form: the shared reward button's cool-down is not restarted.
  Ads::instance->ShowReward(this, true);
}

void RewardBlockCompLine::RewardBonus() {
  Invoke("RewardBonusTread", [this] { RewardBonusTread(); }, 0.1f);
}

void RewardBlockCompLine::RewardBonusQuant() {
  // A failed payment leaves here with both buttons still usable.
  if (!QuantPurchase::TakeQuants(quantCost)) return;
  // Paid: until the reward is given a second press would take the quants again.
  PanelButtons(false);
  RewardBonus();
}

void RewardBlockCompLine::RewardBonusTread() {
  // Cleared before the boost's flag is set; with both set, ChangeTimer would advance neither.
  if (canSeeRwrdBlock) canSeeRwrdBlock->isWork = false;
  Show(rewardBlock, false);
  if (rewardNumber == 0 || rewardNumber == 1) {
    // The next offer is counted from the end of the boost.
    if (bonusWorkBLock) {
      bonusWorkBLock->isWork = true;
      // Needed before the display is shown, since its OnEnable prints this time, and before
      // CalcNewBonusDatas, which gives a multiplier of 1 when no time is left.
      bonusWorkBLock->timerNow = BonusRwrdObject::timerAll;
    }
    if (panelReward) Show(panelReward->bonusIcon, true);
    if (bonusWorkBLock) bonusWorkBLock->CalcNewBonusDatas();
  } else {
    if (LnObj::sin && LnObj::sin->computerLinePr && panelReward)
      LnObj::sin->IcnFlops(panelReward->flopsPointsBonus_Value);
    GoRewardCompLine::timerNow = 0;
    // Flops are paid in one go with no phase to wait out, so the next wait starts here.
    timerNow = timerRwrd;
  }
  if (OpenClosePanels* p = Panels()) p->CloseRewardCompLinePanel();
}
