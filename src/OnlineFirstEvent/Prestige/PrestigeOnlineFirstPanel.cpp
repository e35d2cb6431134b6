/*
 * Fills the prestige panel and keeps its buttons in line with the points collected. OnEnable draws
 * the whole panel and subscribes to changeValEvent, which PrestigeOnlineFirst raises as points
 * accrue, and OnDisable unsubscribes. The automatic next block is the gate: until it is bought its
 * block alone is offered, and afterwards the three bonus tracks take its place.
 */
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirstPanel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "Engine/UI/Button.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeUPBlock.h"

namespace {

using P = PrestigeOnlineFirst;
using Table = std::array<float, 7>;

PrestigeOnlineFirst* EventPrestige() {
  return LnObj::sin && LnObj::sin->mnPr_Online1 ? LnObj::sin->mnPr_Online1->prestige : nullptr;
}

// The entry a track offers next; a level from a damaged record never reads past the table.
float Next(const Table& table, int32_t level) {
  // Level -1 gives index 0, the first purchase. The top level 4 gives index 5, which repeats the
  // last real entry, and a damaged level of 50 is held at index 6.
  const int32_t i = std::clamp(level + 1, 0, static_cast<int32_t>(table.size()) - 1);
  return table[static_cast<std::size_t>(i)];
}

// The cash buttons light above this many points.
constexpr float kCashFloor = 0.0001f;

}  // namespace

void PrestigeOnlineFirstPanel::OnEnable() {
  // The blocks are refilled at every show, not only the first: a purchase made with the panel
  // shut, or a new event, would otherwise leave old prices and lit buy buttons behind.
  AppointBlock();
  AppointBlocks();
  AppointCurrentValue();
  AppointText();
  P::changeValEvent.Add(this, &PrestigeOnlineFirstPanel::AppointText);
  P::changeValEvent.Add(this, &PrestigeOnlineFirstPanel::CheckBttn);
  P::changeValEvent.Add(this, &PrestigeOnlineFirstPanel::CheckBlockBttn);
  // Comes after the subscriptions because CheckBttn removes itself once the buttons are lit;
  // called earlier, it would be subscribed again straight afterwards.
  CheckBttn();
}

// The event is static and outlives the panel, so handlers left on it would still be called for a
// hidden panel.
void PrestigeOnlineFirstPanel::OnDisable() {
  P::changeValEvent.Remove(this, &PrestigeOnlineFirstPanel::AppointText);
  P::changeValEvent.Remove(this, &PrestigeOnlineFirstPanel::CheckBttn);
  P::changeValEvent.Remove(this, &PrestigeOnlineFirstPanel::CheckBlockBttn);
}

void PrestigeOnlineFirstPanel::AppointCurrentValue() {
  // Looked up at each call rather than kept, since the hub or the manager may be absent; the texts
  // then stay as they are.
  const PrestigeOnlineFirst* p = EventPrestige();
  if (!p) return;
  TXTForm::FormStrFloat6(currentSpeedPrestigeTxt, static_cast<double>(p->mainScore_Speed), "X ");
  TXTForm::FormStrFloat6(currentMevPrestigeTxt, static_cast<double>(p->mainScore_Mev), "X ");
}

void PrestigeOnlineFirstPanel::AppointText() {
  const PrestigeOnlineFirst* p = EventPrestige();
  if (!p) return;
  TXTForm::FormStrFloat6(plusSpeedPrestigeTxt, static_cast<double>(p->valueForCollect), "+");
  TXTForm::FormStrFloat6(plusMevPrestigeTxt, static_cast<double>(p->valueForCollect), "+");
}

void PrestigeOnlineFirstPanel::CheckBttn() {
  const PrestigeOnlineFirst* p = EventPrestige();
  const bool on = p && p->valueForCollect > kCashFloor;
  if (speedUpBttn) speedUpBttn->interactable = on;
  if (mevUpBttn) mevUpBttn->interactable = on;
  // Once lit, the buttons need no further checks while points accrue. The next OnEnable subscribes
  // again and sets them afresh, which covers points spent in between.
  if (on) P::changeValEvent.Remove(this, &PrestigeOnlineFirstPanel::CheckBttn);
}

void PrestigeOnlineFirstPanel::CheckBlockBttn() {
  const PrestigeOnlineFirst* p = EventPrestige();
  if (!p) return;
  const float money = p->valueForCollect;
  // Before the gate is bought, only its fixed price of 100 is compared, and the bonus tracks are
  // not checked.
  if (!p->autoNextBlock) {
    if (nextBLockUpblock) nextBLockUpblock->CheckBttn(money >= static_cast<float>(P::autoNextBlock_Cost), false);
    return;
  }
  // The price belongs to the level after the current one: at offline level 1 the next index is 2,
  // so 3000 points light the button. The maximum flag goes along separately because the table
  // still yields a price at the top level.
  if (block1) block1->CheckBttn(Next(P::offlinePrestigBonus_Cost, p->offlinePrestige_LVL) <= money, P::offlinePrestige_LVL_MaxLvl);
  if (block2) block2->CheckBttn(Next(P::prestigeSpeedBonus_Cost, p->prestigeSpeed_LVL) <= money, P::prestigeSpeed_LVL_MaxLvl);
  if (block3) block3->CheckBttn(Next(P::gunSpeedBonus_Cost, p->gunSpeedBonus_LVL) <= money, P::gunSpeedBonus_LVL_MaxLvl);
}

void PrestigeOnlineFirstPanel::AppointBlock() {
  const PrestigeOnlineFirst* p = EventPrestige();
  if (!p) return;
  const bool bought = p->autoNextBlock;
  // Exactly one side is open at a time: the gate's block or the three tracks.
  if (nextBLockUpblock) nextBLockUpblock->OpenCloseObject(!bought);
  for (PrestigeUPBlock* b : {block1, block2, block3})
    if (b) b->OpenCloseObject(bought);
}

void PrestigeOnlineFirstPanel::AppointBlocks() {
  const PrestigeOnlineFirst* p = EventPrestige();
  if (!p) return;
  const float money = p->valueForCollect;
  if (!p->autoNextBlock) {
    if (nextBLockUpblock)
      nextBLockUpblock->StartBlock(0.0f, static_cast<float>(P::autoNextBlock_Cost), money, 0.0f, 0.0f, false);
    return;
  }
  if (block1)
    block1->StartBlock(Next(P::offlinePrestigBonus_Arr, p->offlinePrestige_LVL),
                       Next(P::offlinePrestigBonus_Cost, p->offlinePrestige_LVL), money,
                       P::offlinePrestigBonus_Arr.back(), p->offlinePrestigeValue, P::offlinePrestige_LVL_MaxLvl);
  // The current value includes the base of 1, taken off so that it compares with the bare table
  // entries. For gun speed at level 0 the value 3 is passed as 2, beside the next entry 4 and the
  // last, 32. The offline track has a base of 0 and needs no subtraction.
  if (block2)
    block2->StartBlock(Next(P::prestigeSpeedBonus_Arr, p->prestigeSpeed_LVL),
                       Next(P::prestigeSpeedBonus_Cost, p->prestigeSpeed_LVL), money,
                       P::prestigeSpeedBonus_Arr.back(), p->prestigeSpeedValue - 1.0f, P::prestigeSpeed_LVL_MaxLvl);
  if (block3)
    block3->StartBlock(Next(P::gunSpeedBonus_Arr, p->gunSpeedBonus_LVL), Next(P::gunSpeedBonus_Cost, p->gunSpeedBonus_LVL),
                       money, P::gunSpeedBonus_Arr.back(), p->gunSpeedBonusValue - 1.0f, P::gunSpeedBonus_LVL_MaxLvl);
}

// Redraws after a purchase. Visibility comes first, since buying the gate swaps its block for the
// three tracks, which AppointBlocks then fills with their next prices.
void PrestigeOnlineFirstPanel::AppointBlock_AfterUp() {
  AppointBlock();
  AppointBlocks();
}
