/*
 * Turns the total energy score into waiting neutrinos and pays them out when the player resets the
 * field. A repeating routine climbs a price ladder and lights the beacon once OfferReady holds.
 * The offer may be multiplied through an ad or quants before GetBonus pays it, resets the game's
 * parts and restarts the ladder. OfferReady also guards the ad request, the quant purchase and the
 * payout, so all three agree on when there is something to take.
 */
#include "Pressitge/Prestige.h"

#include <vector>

#include "Achive/Achivement.h"
#include "Ads/Ads.h"
#include "Ads/QuantPurchase.h"
#include "Atoms/AllSlots.h"
#include "Atoms/Corefuser.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Main_Singlton/FireBStats.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/Little/AtomCreateNowIMG.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Medals/DataMedals.h"
#include "Pressitge/NeitrinoBttn.h"
#include "Pressitge/PrestigePanel.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

void SetInteractable(Engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

// A track's threshold at its level, the last one once the track is finished.
int Threshold(const std::vector<int>& table, int level) {
  if (table.empty()) return 0;
  // Negative levels must be raised before the cast below: as size_t, -1 would be huge and select
  // the last row. For a table of 1, 5, 10, level -1 gives 1 and level 7 gives 10.
  if (level < 0) level = 0;
  if (static_cast<size_t>(level) >= table.size()) level = static_cast<int>(table.size()) - 1;
  return table[static_cast<size_t>(level)];
}

}  // namespace

void Prestige::Start() {
  timerPrestige = 0;
  timerPrestigeAwake = 30;
  coef = 1.75;
  RestartLadder();
  loop_ = StartCoroutine(CalcPrestige());
}

// Threshold and step price start equal, so the first neutrino step falls due when the score
// reaches firstStepPrice. The offer timer is not touched here.
void Prestige::RestartLadder() {
  valueNow = 0;
  firstPrise = LargeNum(firstStepPrice);
  sumForByPrestige = LargeNum(firstStepPrice);
  increaseThreshold = 10;
}

Engine::Routine Prestige::CalcPrestige() {
  timerPrestige = 0;
  while (gameObject()->activeInHierarchy()) {
    // Grows by 3 a pass and stops at the limit, so from zero the offer opens on the tenth pass
    // (30).
    if (timerPrestige < timerPrestigeAwake) timerPrestige += 3;
    const LnObj* hub = LnObj::sin;
    if (hub && hub->mnPr) RaitingCalculate(hub->mnPr->enegry_scoreAll);
    co_await Engine::WaitForSecondsRealtime(calcPeriod);
  }
}

void Prestige::RaitingCalculate(LargeNum allScore) {
  const LargeNum ten(10.0);
  const LargeNum growth(coef);
  const int m = DataMedals::medalNeitrinoBust;
  // The climb keeps its place in members, so a pass cut off by the limit goes on from there next
  // time. Take a price of 100, a medal factor of 1 and a score of 1200: 1200 >= 100 + 1000 takes
  // ten steps, giving threshold 1100, 10 neutrinos and price 175. One single step follows, to 1275
  // and 11 neutrinos, and the loop ends.
  for (int moves = 0; moves < maxClimbPerPass && allScore >= sumForByPrestige; ++moves) {
    const LargeNum tenSteps = firstPrise * ten;
    if (allScore >= sumForByPrestige + tenSteps) {
      // Ten steps at once, whatever is left at the current price.
      sumForByPrestige += tenSteps;
      valueNow += static_cast<float>(10 * m);
      firstPrise *= growth;
      increaseThreshold = 10;
    } else {
      sumForByPrestige += firstPrise;
      valueNow += static_cast<float>(m);
      if (--increaseThreshold <= 0) {
        firstPrise *= growth;
        increaseThreshold = 10;
      }
    }
  }
  SetBeacon(OfferReady());
}

bool Prestige::OfferReady() const { return timerPrestige >= timerPrestigeAwake && valueNow > 0; }

void Prestige::SetBeacon(bool on) {
  if (beacon_prestige_GO) beacon_prestige_GO->SetActive(on);
}

void Prestige::GetBonus() {
  // The confirm button stays live until the panel has closed: a second press must not take an
  // empty prestige that wipes the new field and counts another reset.
  if (!OfferReady()) {
    Engine::Debug::LogWarning("Prestige: nothing to take yet");
    return;
  }
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) {
    Engine::Debug::LogError("Prestige: no resource state, the prestige is not taken");
    return;
  }
  MnPr& mn = *hub->mnPr;

  // Remembered before the reset, so both the call here and the one at the end depend on the state
  // at entry.
  const bool autoMergeWasOn = Corefuser::autoMergeOn;
  if (hub->corefuser) {
    if (autoMergeWasOn) hub->corefuser->StartAutoMerging();
    hub->corefuser->CancelSelect();
  }

  // Must come before RestartLadder, which sets valueNow to 0. With 12 waiting and a bonus of 1.5,
  // 18 are paid.
  hub->Neitrino_Inc(valueNow * mn.totalNeitrinoBonus);
  if (hub->upgradeMoney) hub->upgradeMoney->Reset_Prestige();
  mn.Restart_Prestige();
  if (hub->allSlots) hub->allSlots->Reset_Prestige();
  mn.ChangeMoneySpeed();

  RestartLadder();

  // Switched off when the last offer was multiplied; the next offer gets both choices back.
  SetInteractable(rwrdBttn, true);
  SetInteractable(quantBttn, true);
  if (neitrinoBttn) neitrinoBttn->ChangeNeitroinoQua();
  if (prestigePanel) prestigePanel->ChangeText_Prestige();
  if (atomCreateNowIMG) atomCreateNowIMG->ChangeImage();

  timerPrestige = 0;
  timerPrestigeAwake = 30;

  mn.resetGameAll += 1;
  if (Achivement* ach = hub->achivement)
    ach->ManageAchiveBlock(ach->resetProgressGameBlock, mn.resetGameAll,
                           Threshold(ach->resetProgressArr, ach->ResetProgress_Lvl()));

  // Done at once, since the routine would only refresh the beacon on its next pass.
  SetBeacon(false);
  Invoke("ClosePrestigePanel", [this] { ClosePrestigePanel(); }, 0.08f);

  // It starts again only while charges are left.
  if (autoMergeWasOn && hub->corefuser) hub->corefuser->StartAutoMerging();
}

void Prestige::ShowRewardAds() {
  // After a prestige the multipliers are live again until the panel closes; nothing is on offer.
  if (!OfferReady()) return;
  if (!Ads::instance) {
    Engine::Debug::LogWarning("Prestige: the reward service is not there; nothing is paid");
    return;
  }
  Ads::instance->ShowReward(this, true);
  // Off as soon as the ad is requested, so one offer does not ask for a second.
  SetInteractable(rwrdBttn, false);
}

void Prestige::RewardBonus() { Multiply(2.0f); }

void Prestige::RewardBonusQuant() {
  // Quants must never go for tripling an empty offer.
  if (!OfferReady()) return;
  // A refused payment leaves the offer and the buttons as they were.
  if (!QuantPurchase::TakeQuants(quantCost)) return;
  SetInteractable(rwrdBttn, false);
  Multiply(3.0f);
  FireBStats::Prestige_x2();
}

// Scales only what is waiting now: 40 doubled becomes 80, and later ladder steps add their normal
// amount. The panel text is refreshed after the change, and its close button goes off.
void Prestige::Multiply(float factor) {
  SetInteractable(quantBttn, false);
  valueNow *= factor;
  if (prestigePanel) {
    prestigePanel->ChangeText();
    SetInteractable(prestigePanel->closePanBttn, false);
  }
}

void Prestige::ClosePrestigePanel() {
  OpenClosePanels* panels = OpenClosePanels::instance;
  if (!panels && LnObj::sin) panels = LnObj::sin->openClosePanels;
  if (panels) panels->ClosePrestigePanal();
}

// Drops the waiting neutrinos without paying them, unlike GetBonus.
void Prestige::ResetGame() {
  RestartLadder();
  SetBeacon(false);
}
