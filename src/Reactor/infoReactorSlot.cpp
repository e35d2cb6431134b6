/*
 * Refreshes the prices when the panel is enabled, then keeps two buttons current through events:
 * the cost button follows antimatter changes, the reward button follows the reward status. The
 * subscriptions last from OnEnable to OnDisable, so a disabled panel gets no calls.
 */
#include "Reactor/infoReactorSlot.h"

#include "Ads/Ads.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/ReactorPanelCommon.h"

void infoReactorSlot::OnEnable() {
  allOpenCost_quant = ByUransRods::AllSlotsQuantCost();
  if (const DataBaseReactor* db = DataBaseReactor::instanse)
    TXTForm::FormStr(costTxt, static_cast<double>(db->costSlotForRod));
  // Both checks run once by hand, since events raised while the panel was disabled did not reach
  // it.
  CheckUpBttn();
  CheckRwrdBttn();
  EventMaster::antimeterChange_Event.Add(this, &infoReactorSlot::CheckUpBttn);
  EventMaster::changeRewardStatus_Event.Add(this, &infoReactorSlot::CheckRwrdBttn);
}

void infoReactorSlot::OnDisable() {
  EventMaster::antimeterChange_Event.Remove(this, &infoReactorSlot::CheckUpBttn);
  EventMaster::changeRewardStatus_Event.Remove(this, &infoReactorSlot::CheckRwrdBttn);
}

void infoReactorSlot::CheckUpBttn() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  const MnPr* mn = ReactorPanel::Mn();
  if (!db || !mn) return;
  UiManager::CheckBttnWork(costBttn, static_cast<double>(db->costSlotForRod), static_cast<double>(mn->antimatterScore),
                           false);
}

void infoReactorSlot::CheckRwrdBttn() {
  if (!rwrdBttn) return;
  // A missing Ads instance or a false rewardTime greys the button out.
  if (Ads::instance && Ads::instance->rewardTime)
    UiManager::CheckRewardBttn(rwrdBttn);
  else
    rwrdBttn->interactable = false;
}
