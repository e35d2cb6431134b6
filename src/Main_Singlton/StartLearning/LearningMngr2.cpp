/*
 * Runs the main-field hints off a timer event. StartBlock decides whether they run at all, seeds
 * the done flags from game progress and stored keys, and subscribes LearningEnd, which opens and
 * completes hints tick by tick. Update and LateUpdate cover what cannot wait for a tick, such as
 * the shop lock while the energy hint is up. mainLearnObj is the master switch: CloseAllObj hides
 * it, and the next tick sees that and unsubscribes. The done flags are plain members, so whatever
 * must outlast the session has to come from a PlayerPrefs key or from the game's own counters.
 */
#include "Main_Singlton/StartLearning/LearningMngr2.h"

#include <algorithm>
#include <cstddef>

#include "Achive/AchBlock.h"
#include "Achive/Achivement.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/StartLearning/PointerX.h"
#include "Math-Text-UI/LargeNum.h"
#include "Math-Text-UI/TXTForm.h"
#include "Mini_Game/MiniGameManager.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Shop/GiftShops.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeBlock.h"

using Engine::GameObject;
using Engine::PlayerPrefs;

namespace {

// A null object counts as hidden, so a panel that is not assigned never blocks CheckOpenPanel.
bool Shown(const GameObject* o) { return o && o->activeSelf(); }

// SetActive is called only on a real change, because the tick and frame checks ask for the same
// state over and over.
void Show(GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

void Write(Engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

// A flag key: its presence means done, its value is its own name.

MnPr* Mn() { return LnObj::sin ? LnObj::sin->mnPr : nullptr; }

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

// The goal at the track's current level is reached.
template <class V, class T>
bool Reached(const std::vector<V>& goals, int level, T value) {
  // The negative test must come before the cast, which would turn -1 into a huge index. A level
  // equal to the number of goals, as on a track with none left, gives false.
  if (level < 0 || static_cast<std::size_t>(level) >= goals.size()) return false;
  return value >= goals[static_cast<std::size_t>(level)];
}

}  // namespace

// The entry is a pointer to member, so one function serves every hint text. The result is a
// reference, which is why the fallback string is static: it has to outlive the call.
const std::string& LearningMngr2::Txt(const TranslateData::Text TranslateData::*entry) {
  static const std::string none;
  if (!LnObj::sin || !LnObj::sin->td) return none;
  const int lang = std::clamp(Language::langv, 0, TranslateData::languageCount - 1);
  return ((*LnObj::sin->td).*entry)[static_cast<std::size_t>(lang)];
}

// Without game data the rank is 0, which the callers treat as a player still learning (2 or
// lower).
int LearningMngr2::Rank() {
  const MnPr* mn = Mn();
  return mn ? mn->ScientistRank() : 0;
}

bool LearningMngr2::AnyAntimatterLevel() {
  const UpgForAntimater* up = LnObj::sin ? LnObj::sin->upgForAntimater : nullptr;
  if (!up) return false;
  return up->antimeterBoostUP_Lv > 0 || up->mergeAtomPlusUPNew_Lv > 0 || up->morePreatigeUP_Lv > 0 ||
         up->weightPerstigeUP_Lv > 0 || up->offlineUP_Lv > 0;
}

// The flag keeps the handler registered once even if StartBlock runs again; a second registration
// would count timerLrng twice per tick.
void LearningMngr2::Subscribe() {
  if (subscribed_) return;
  EventMaster::timerMain_Event.Add(this, &LearningMngr2::LearningEnd);
  subscribed_ = true;
}

void LearningMngr2::Unsubscribe() {
  if (!subscribed_) return;
  EventMaster::timerMain_Event.Remove(this, &LearningMngr2::LearningEnd);
  subscribed_ = false;
}

// Takes the handler off the static event so that it no longer refers to this component. Only
// StartBlock subscribes again; enabling the component does not.
void LearningMngr2::OnDisable() { Unsubscribe(); }

void LearningMngr2::StartBlock() {
  const DataBaseResearh* research =
      DataBaseResearh::instance ? DataBaseResearh::instance : (LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr);
  const bool researched = research && (research->compLineResearched || research->reactorResearchOpen ||
                                       research->colliderResearchOpen);
  const MnPr* mn = Mn();
  // A non-null mn also proves that LnObj::sin is set, which the later use of
  // LnObj::sin->achivement relies on.
  if (!Shown(mainLearnObj) || researched || !mn) {
    CloseAllObj();
    return;
  }

  // The hint counts as done if the upgrade was bought, the game was ever reset or the key is
  // stored. The reset count matters when the current atom level is 0 again.
  if (mn->atomLvlNow > 0 || mn->resetGameAll > 0 || PlayerPrefs::HasKey(upEnergyKey)) upEnergyGet = true;
  if (mn->caugthPParticlesAll > 10 || PlayerPrefs::HasKey(miniGameKey)) miniGameGets = true;
  if (PlayerPrefs::HasKey(antimaterKey) || AnyAntimatterLevel()) antimaterUpGet = true;
  // Marks the auto-merge gift as already given for a game loaded at level 4 or higher; otherwise
  // the first tick would add the 50 charges again.
  if (mn->maxAtomsLVL > 3) getBonusAutoMerge = true;
  if (mn->timeInGame_Achive > 600) shopGift = true;

  const bool hintsLeft = !upEnergyGet || !miniGameGets || !antimaterUpGet || !shopGift ||
                         (Rank() <= 2 && !PlayerPrefs::HasKey(achiveKey)) ||
                         !PlayerPrefs::HasKey(learningPanelKey);
  if (!hintsLeft) {
    CloseAllObj();
    return;
  }
  ach = LnObj::sin->achivement;
  // The swipe hand waits half a second, and HandleStart then checks again that the game is still
  // at level 0.
  if (!PlayerPrefs::HasKey("SVM")) {
    Invoke("HandleStart", [this] { HandleStart(); }, handleStartDelay);
    timerLrng = 0;
  }
  Subscribe();
}

// One tick: invitation first, then hands, gift and hints, then the done flags are worked out again
// from game progress. Each hint that opens makes CheckOpenPanel false for those below it, so the
// order of the blocks is their priority.
void LearningMngr2::LearningEnd() {
  if (!Shown(mainLearnObj)) {
    CloseAllObj();
    Unsubscribe();
    return;
  }
  MnPr* mn = Mn();
  if (!mn) return;
  LnObj& hub = *LnObj::sin;

  // The invitation to the learning panel.
  if (PlayerPrefs::HasKey(learningPanelKey) || PlayerPrefs::HasKey(invitationKey)) {
    Show(mainLaerningPanel, false);
  } else {
    // Ticks count only while neither key is stored. From tick 720 on the panel is shown again
    // every tick until a key appears, and while it is up CheckOpenPanel holds the other hints
    // back.
    ++timerLrng;
    if (timerLrng >= invitationTicks) {
      Show(mainLaerningPanel, true);
      Write(mainLearningPanel_Txt, Txt(&TranslateData::getInfo_Lrng2));
    }
  }

  if (!handleOver && mn->maxAtomsLVL > 0) HandleOnTap();

  // The flag is set together with the payment, so the 50 charges are added once per session;
  // StartBlock covers later sessions.
  if (!getBonusAutoMerge && mn->maxAtomsLVL > 3) {
    getBonusAutoMerge = true;
    mn->autoMerging += autoMergeGift;
    if (hub.infoTxt) TXTForm::FormStr(hub.infoTxt->autoMergingTxt, static_cast<double>(mn->autoMerging));
  }

  if (!upEnergyGet && mn->maxAtomsLVL > 7 && mn->atomLvlNow <= 1 && !Shown(upEnergyPanel) && CheckOpenPanel()) {
    Show(upEnergyPanel, true);
    Show(handleEnergyUp, true);
    Write(upEnergyText, Txt(&TranslateData::upTermosintez_Lrng2));
    const LargeNum price(firstUpgradePrice);
    // Adds only the missing part: with 900 energy and a price of 2400 the player receives 1500,
    // and with 2400 or more nothing. The hint can therefore always be followed at once.
    if (mn->enegry_scoreNow < price) hub.Score_Inc(price - mn->enegry_scoreNow);
  }

  if (!miniGameGets && mn->tapsAll >= 720 && mn->caugthPParticlesAll <= 9 && !Shown(miniGamePanel) &&
      CheckOpenPanel()) {
    Show(miniGamePanel, true);
    Write(miniGameText, Txt(&TranslateData::playMinigame_Lrng2));
    miniGameInProgress = true;
  }
  // A running mini-game completes the hint only after the hint has been shown; the flag set above
  // records that.
  if (miniGameInProgress && MiniGameManager::sin && MiniGameManager::sin->playOn) {
    miniGameGets = true;
    Show(miniGamePanel, false);
  }

  if (!antimaterUpGet && mn->antimatterScore >= 350) {
    if (!AnyAntimatterLevel() && CheckOpenPanel()) {
      Show(antimaterUpPanel, true);
      Write(upAntimaterText, Txt(&TranslateData::useAntimater_Lrng2));
    }
    const OpenClosePanels* ocp = Panels();
    // Opening the antimatter shop completes the hint even if no level is bought, and also when the
    // hint itself could not be shown because another panel was up.
    if (ocp && Shown(ocp->upAntimaterPanel)) {
      Show(antimaterUpPanel, false);
      antimaterUpGet = true;
    }
  }

  AchiveMainCheck();

  // A player who did the thing unprompted is credited here, so its hint does not open on a later
  // tick.
  if (mn->atomLvlNow > 0) upEnergyGet = true;
  if (mn->caugthPParticlesAll > 10) miniGameGets = true;
  if (AnyAntimatterLevel()) {
    antimaterUpGet = true;
    Show(antimaterUpPanel, false);
  }

  if (!shopGift && (GiftShops::giftTimer_Antimater_Bool || GiftShops::giftTimer_Quant_Bool) && CheckOpenPanel()) {
    Write(firstRemind_shopGift_Txt, Txt(&TranslateData::firstRemind_shopGift_Txt));
    Show(firstRemind_shopGift, true);
  }

  // CloseAllObj hides mainLearnObj, so the next tick takes the early exit at the top and
  // unsubscribes.
  if (upEnergyGet && miniGameGets && antimaterUpGet && shopGift && Rank() > 2 &&
      PlayerPrefs::HasKey(learningPanelKey))
    CloseAllObj();
}

void LearningMngr2::Update(float) {
  // Claim buttons can change at any moment while the achievement panel is open, so the hands are
  // refreshed each frame and not only on ticks.
  if (Shown(achivePanel)) Handle_On_Off();

  if (!upEnergyGet) {
    const MnPr* mn = Mn();
    // While the first upgrade is not bought, the other shop rows stay locked. Once atomLvlNow
    // rises above 0 the branch below ends the hint and calls CloseUPPanal. No key is stored there,
    // because StartBlock recognises the purchase from the level.
    if (mn && mn->atomLvlNow <= 0) {
      if (Shown(upMoneyPanel) && Shown(upEnergyPanel)) UpEnergyBttn();
    } else if (mn && Shown(upEnergyPanel)) {
      Show(upEnergyPanel, false);
      Show(handleEnergyUp, false);
      upEnergyGet = true;
      if (OpenClosePanels* ocp = Panels()) ocp->CloseUPPanal();
    }
  }

  if (Shown(firstRemind_shopGift) && !(GiftShops::giftTimer_Antimater_Bool && GiftShops::giftTimer_Quant_Bool)) {
    Show(firstRemind_shopGift, false);
    shopGift = true;
  }
}

// The shop refreshes its buttons on a routine of its own, after the frame's updates: the lock is
// laid again once it has run, so no other row is usable between two frames.
void LearningMngr2::LateUpdate(float) {
  const MnPr* mn = Mn();
  if (!upEnergyGet && mn && mn->atomLvlNow <= 0 && Shown(upMoneyPanel) && Shown(upEnergyPanel)) UpEnergyBttn();
}

// The flags end the hints for this session, and only learningPanelKey is stored. A repeated call
// does nothing, since CloseAllObj has hidden mainLearnObj by then.
void LearningMngr2::LearningStop() {
  if (!Shown(mainLearnObj)) return;
  upEnergyGet = true;
  miniGameGets = true;
  antimaterUpGet = true;
  getBonusAutoMerge = true;
  handleOver = true;
  PlayerPrefs::SetFlag(learningPanelKey);
  CloseAllObj();
}

// Hides the panels without marking a hint done or unsubscribing. The achievement hands are
// recomputed, not simply hidden, so one on a claimable block may stay lit while the player is
// still learning.
void LearningMngr2::CloseAllObj() {
  Show(mainLearnObj, false);
  for (GameObject* panel : {upEnergyPanel, handleEnergyUp, miniGamePanel, antimaterUpPanel, mainLaerningPanel,
                            achiveInfoPanek, autoMergePanel, firstRemind_shopGift})
    Show(panel, false);
  Handle_On_Off();
  Show(pointerX_Tap, false);
  if (pointerXSwipe) pointerXSwipe->CloseHandle();
}

bool LearningMngr2::CheckOpenPanel() const {
  for (const GameObject* panel : {upEnergyPanel, miniGamePanel, antimaterUpPanel, mainLaerningPanel, achiveInfoPanek,
                                  autoMergePanel, firstRemind_shopGift})
    if (Shown(panel)) return false;
  return true;
}

bool LearningMngr2::AchiveStatus() const {
  const MnPr* mn = Mn();
  if (!ach || !mn) return false;
  Achivement& a = *ach;
  int count = 0;
  count += Reached(a.atomsCreatorArr, a.AtomsCreator_Lvl(), mn->allAtomsCreated_Achive);
  // maxAtomsLVL is 0-based, so adding 1 turns it into the number of opened atoms.
  count += Reached(a.openAtomsArr, a.OpenAtoms_Lvl(), mn->maxAtomsLVL + 1);
  count += Reached(a.tapsArr, a.Taps_Lvl(), mn->tapsAll_Achive);
  count += Reached(a.timerArr, a.Timer_Lvl(), mn->timeInGame_Achive);
  count += Reached(a.prestigeArr, a.Prestige_Lvl(), mn->prestigeScore_Achive);
  count += Reached(a.anitmaterArr, a.Anitmater_Lvl(), mn->antimatterScore_Achive);
  count += Reached(a.energyArr, a.Energy_Lvl(), mn->enegry_scoreNow);
  count += Reached(a.coughtParticlesArr, a.CoughtParticles_Lvl(), mn->caugthPParticlesAll);
  count += Reached(a.resetProgressArr, a.ResetProgress_Lvl(), mn->resetGameAll);
  const int rank = std::clamp(Rank(), 0, static_cast<int>(a.scientStatus_Array.size()) - 1);
  // Each reached goal is counted as one science point. With 3 points, 2 reached goals and a
  // threshold of 5, 3 + 2 >= 5 holds; with a single reached goal the result is false whatever the
  // threshold.
  return count > 1 && a.sciencPoints + count >= a.scientStatus_Array[static_cast<std::size_t>(rank)];
}

// Three cases: a learned or outgrown hint is hidden, a free screen shows it if AchiveStatus
// agrees, and otherwise opening the achievement panel dismisses it.
void LearningMngr2::AchiveMainCheck() {
  if (Rank() > 2 || PlayerPrefs::HasKey(achiveKey)) {
    Show(achiveInfoPanek, false);
  } else if (!Shown(achiveInfoPanek) && CheckOpenPanel()) {
    Show(achiveInfoPanek, AchiveStatus());
    Handle_On_Off();
    Write(achiveText, Txt(&TranslateData::upScienseStatus_Lrng2));
  } else {
    const OpenClosePanels* ocp = Panels();
    if (ocp && Shown(ocp->achivePanel)) Show(achiveInfoPanek, false);
  }
}

void LearningMngr2::Handle_On_Off() {
  const bool learning = Rank() <= 2 && !PlayerPrefs::HasKey(achiveKey);
  // Blocks and hands are paired by index; the shorter list sets the limit, so an extra entry in
  // either is ignored.
  const std::size_t n = std::min(achblocks.size(), achblocks_Handles.size());
  for (std::size_t i = 0; i < n; ++i) {
    const AchBlock* block = achblocks[i];
    // A claim button that can be pressed now.
    const bool claimable = block && block->getBonus && block->getBonus->enabled() && block->getBonus->interactable;
    Show(achblocks_Handles[i], learning && claimable);
  }
}

void LearningMngr2::UpEnergyBttn() {
  // Starts at 1 because row 0 is the one left usable. Buttons are only switched off here, never on
  // again; that is left to the shop's own refresh.
  for (std::size_t i = 1; i < allUpBlocks.size(); ++i) {
    UpgradeBlock* row = allUpBlocks[i];
    if (!row) continue;
    if (row->upgradeBttn) row->upgradeBttn->interactable = false;
    if (row->maxUpgradeBttn) row->maxUpgradeBttn->interactable = false;
  }
}

void LearningMngr2::HandleStart() {
  const MnPr* mn = Mn();
  // The delay gives the player time to create a first atom, in which case the hand is no longer
  // needed and handleOver keeps its value.
  if (!mn || mn->maxAtomsLVL != 0) return;
  if (pointerXSwipe) pointerXSwipe->AppointData_PointerX();
  handleOver = false;
}

// Swaps the swipe hand for the tap hand, which stays until the tenth tap; handleOver then stops
// LearningEnd from calling this.
void LearningMngr2::HandleOnTap() {
  if (pointerXSwipe && pointerXSwipe->enabled()) pointerXSwipe->CloseHandle();
  const MnPr* mn = Mn();
  if (mn && mn->tapsAll_Achive > 9) {
    Show(pointerX_Tap, false);
    handleOver = true;
  } else {
    Show(pointerX_Tap, true);
  }
}

void LearningMngr2::Close_EnergyGET() {
  Show(upEnergyPanel, false);
  Show(handleEnergyUp, false);
  upEnergyGet = true;
  PlayerPrefs::SetFlag(upEnergyKey);
}

void LearningMngr2::Close_UpAntimater() {
  antimaterUpGet = true;
  Show(antimaterUpPanel, false);
  PlayerPrefs::SetFlag(antimaterKey);
}

void LearningMngr2::Close_AchiveLearn() {
  Show(achiveInfoPanek, false);
  // The key must be stored before Handle_On_Off, which reads it and then hides every hand.
  PlayerPrefs::SetFlag(achiveKey);
  Handle_On_Off();
}

// Stops the invitation only. LearningEnd still needs learningPanelKey before it treats the whole
// tutorial as finished.
void LearningMngr2::Close_MainLearn() {
  Show(mainLaerningPanel, false);
  PlayerPrefs::SetFlag(invitationKey);
}

void LearningMngr2::Close_MiniGame() {
  Show(miniGamePanel, false);
  miniGameGets = true;
  PlayerPrefs::SetFlag(miniGameKey);
}

void LearningMngr2::Close_GiftAttention() {
  Show(firstRemind_shopGift, false);
  shopGift = true;
  PlayerPrefs::SetFlag(shopGiftKey);
}

// Stores no key, so AchiveMainCheck may show the hint again on a later tick while the goals still
// qualify.
void LearningMngr2::CloseAchiveStatus() { Show(achiveInfoPanek, false); }

void LearningMngr2::GetLearningBonus() {
  if (!LnObj::sin) return;
  LnObj::sin->Antimater_Inc(100.0f);
  LnObj::sin->IncreaseQuants(2);
  if (OpenClosePanels* ocp = Panels()) ocp->CloseLearningBaseBonusPanel();
}
