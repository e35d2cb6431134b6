/*
 * Leads a new player through the event with a chain of hint bubbles, one per step. The step number
 * is kept in PlayerPrefs and also indexes the bubble list. Start loads it and launches a coroutine
 * that polls the game state; the check methods show the bubble of their step or call NextStep,
 * which hides it, counts on and saves. Once the step passes lastStep the loop ends.
 */
#include "OnlineFirstEvent/Learning/LearnOnlineFirst_Bubl.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/LnObj.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"

namespace {

MnPr_OnlineFirst* Manager() { return LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr; }

const Engine::Button* FireButton() {
  MnPr_OnlineFirst* m = Manager();
  if (!m) return nullptr;
  // The gun's own visual comes first and the main panel's is the fallback; null means there is no
  // button to watch.
  const EnergoGunVisual* v = m->gun && m->gun->gunVisual ? m->gun->gunVisual : nullptr;
  if (!v && m->mainPanel) v = m->mainPanel->gunVis;
  return v ? v->fire_Bttn : nullptr;
}

const UpgradeGun* Upgrades() {
  MnPr_OnlineFirst* m = Manager();
  return m && m->gun ? m->gun->upgradeGun : nullptr;
}

}  // namespace

void LearnOnlineFirst_Bubl::Start() {
  numLearning = Engine::PlayerPrefs::GetInt(learningEndKey, 0);
  // The counter indexes the bubbles: a damaged store starts the tutorial from its beginning.
  if (numLearning < 0) {
    Engine::Debug::LogWarning("LearnOnlineFirst_Bubl: a step of " + std::to_string(numLearning) + " is read as 0");
    numLearning = 0;
  }
  // Has to run before the coroutine starts, since it sets the learningWork flag that the loop
  // tests.
  CheckLaerningEnd();
  StartCoroutine(StartLaerning());
}

Engine::Routine LearnOnlineFirst_Bubl::StartLaerning() {
  while (learningWork && numLearning <= lastStep) {
    co_await Engine::WaitForSecondsRealtime(checkPeriod);
    // The checks run in step order, so a player who is already ahead can pass several steps in one
    // round: when the first check moves on to step 1, the second sees it at once.
    PresImpulse();
    PublicGetMev();
    UpGunLearn();
    PrestigeBubl();
  }
}

void LearnOnlineFirst_Bubl::CheckLaerningEnd() {
  if (numLearning > lastStep) {
    Engine::PlayerPrefs::SetInt(learningEndKey, numLearning);
    learningWork = false;
    CheckActiveStatus();
  } else {
    learningWork = true;
  }
}

void LearnOnlineFirst_Bubl::CheckActiveStatus() {
  if (thisObject) thisObject->SetEnabled(learningWork);
}

void LearnOnlineFirst_Bubl::NextStep() {
  // Past the last step there is nothing left to hide or count.
  if (numLearning > lastStep) return;
  // A step without a bubble, or past the end of the list, is still counted and saved.
  if (numLearning >= 0 && static_cast<std::size_t>(numLearning) < bubls.size() && bubls[static_cast<std::size_t>(numLearning)])
    bubls[static_cast<std::size_t>(numLearning)]->SetActive(false);
  // Step 2 has an extra pointer object besides its bubble, shown in UpGunLearn.
  if (numLearning == 2 && upGunGO) upGunGO->SetActive(false);
  ++numLearning;
  Engine::PlayerPrefs::SetInt(learningEndKey, numLearning);
}

void LearnOnlineFirst_Bubl::ShowBubl(int32_t step) {
  if (step >= 0 && static_cast<std::size_t>(step) < bubls.size() && bubls[static_cast<std::size_t>(step)])
    bubls[static_cast<std::size_t>(step)]->SetActive(true);
}

bool LearnOnlineFirst_Bubl::BublShown(int32_t step) const {
  return step >= 0 && static_cast<std::size_t>(step) < bubls.size() && bubls[static_cast<std::size_t>(step)] &&
         bubls[static_cast<std::size_t>(step)]->activeSelf();
}

void LearnOnlineFirst_Bubl::PresImpulse() {
  if (numLearning != 0) return;
  const Engine::Button* fire = FireButton();
  const bool autoFire = OnlineOne_RwrdBonus::autoFire;
  // The bubble is up while the button can be pressed. Once it cannot, a visible bubble means the
  // hint has done its work and the step is over; auto fire skips the step either way.
  if (fire && fire->IsPressable()) {
    if (!autoFire) {
      ShowBubl(0);
    } else {
      NextStep();
    }
  } else if (BublShown(0) || autoFire) {
    NextStep();
  }
}

void LearnOnlineFirst_Bubl::PublicGetMev() {
  if (numLearning != 1) return;
  MnPr_OnlineFirst* m = Manager();
  const UpgradeGun* u = Upgrades();
  const bool autoGet = OnlineOne_RwrdBonus::autoGet;
  const double mev = MnPr_OnlineFirst::score_Mev;
  // The hint waits until the collected progress covers the gun's next level and the player holds
  // no more than 5 MeV, the gun line's starting price. Having more, or collecting automatically,
  // ends the step.
  if (!autoGet && m && m->blockCells && u && m->blockCells->progress_Mev >= u->gun_lvl_costNow && mev <= 5.0) {
    ShowBubl(1);
  } else if (mev > 5.0 || autoGet) {
    NextStep();
  }
}

void LearnOnlineFirst_Bubl::UpGunLearn() {
  if (numLearning != 2) return;
  MnPr_OnlineFirst* m = Manager();
  const UpgradeGun* u = Upgrades();
  if (!m || !m->gun) return;
  const int32_t lvl = m->gun->lvl_gun;
  // Level 1 means nothing has been bought yet; any higher level completes the step, however it was
  // reached.
  if (u && MnPr_OnlineFirst::score_Mev >= u->gun_lvl_costNow && lvl == 1) {
    ShowBubl(2);
    if (upGunGO) upGunGO->SetActive(true);
  } else if (lvl > 1) {
    NextStep();
  }
}

void LearnOnlineFirst_Bubl::PrestigeBubl() {
  MnPr_OnlineFirst* m = Manager();
  const PrestigeOnlineFirst* p = m ? m->prestige : nullptr;
  if (!p) return;
  // At the last step the bubble shows while at least 2 can be collected. If the value drops below
  // that with the bubble up, the step is finished; the returns keep the rule below from acting in
  // the same call.
  if (numLearning == lastStep) {
    if (p->valueForCollect >= 2.0f) {
      ShowBubl(lastStep);
      return;
    }
    if (BublShown(lastStep)) {
      NextStep();
      return;
    }
  }
  // A player who has taken an event prestige already knows the rest.
  if (numLearning >= 0 && numLearning <= lastStep && (p->mainScore_Mev > 1.0f || p->mainScore_Speed > 1.0f)) NextStep();
}

// Closing a bubble by hand counts as finishing its step. The end check then switches the component
// off if that was the last one.
void LearnOnlineFirst_Bubl::CloseBubl() {
  NextStep();
  CheckLaerningEnd();
}
