/*
 * Drives the sliding location menu: it opens and closes the frame, hands a chosen entry to
 * TransitionToReactor and keeps the locks, the card countdown and the online event's status
 * current. A choice is first stored in NewLocationAcces::locationNum, then the transition runs,
 * and access_ decides afterwards whether the frame moves. While enabled, the menu listens to the
 * main timer, the applied card and the online event. Lock icons are refreshed in Start and on
 * openNewLocation_Event.
 */
#include "Main_Singlton/LocationButton.h"

#include <algorithm>

#include "Atoms/FieldSound.h"
#include "Ads/QuantPurchase.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Animation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/NewLocationAcces.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/OnlineEventControler.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

void Show(Engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Touches the object only when its state differs.
void ShowIfDiffers(Engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

void Clear(Engine::Text* text) {
  if (text) text->text.clear();
}

void PlayClip(Engine::Animation* anim, const char* clip) {
  if (anim) anim->Play(clip);
}

// May still return null when neither the singleton nor the hub has the panels, so callers test the
// result.
OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

}  // namespace

// Fills just the pointers that are still null, so Start and OnEnable can both call it and a
// reference set beforehand is kept. The hub comes first because the transition is looked up
// through it; the scene search is the last resort.
void LocationButton::FindManagers() {
  if (!lnObj) lnObj = LnObj::sin;
  if (!transitionTo) transitionTo = lnObj ? lnObj->transitionTo : nullptr;
  if (!transitionTo) transitionTo = scene().FindObjectOfType<TransitionToReactor>(true);
}

void LocationButton::Start() {
  // Hidden first, so without research data, when CheckLockIcons() returns early, the card lock
  // stays off.
  Show(card_LockIcon, false);
  access_ = false;
  FindManagers();
  CheckLockIcons();
  EventMaster::openNewLocation_Event.Add(this, &LocationButton::CheckLockIcons);
}

void LocationButton::OnEnable() {
  FindManagers();
  if (animatedObj) locationFrameAnim = animatedObj->GetComponent<Engine::Animation>();
  // The clip, isFrameOpen and the toRight_bttn state must agree, because AnimOpen() picks its
  // direction from isFrameOpen alone.
  PlayClip(locationFrameAnim, "FrameIdle");
  isFrameOpen = false;
  // The idle frame is the closed one: what shows the open frame goes with it.
  Show(toRight_bttn, false);
  // Called directly so that the countdown and event status are right at once instead of after the
  // next timer event.
  CheckCardTimer();
  CheckOnlineEvent(OnlineEventControler::curentEventStatus);
  EventMaster::timerMain_Event.Add(this, &LocationButton::CheckCardTimer);
  EventMaster::timerMain_Event.Add(this, &LocationButton::TimerOnlineEventTxt);
  EventMaster::applyCard_Event.Add(this, &LocationButton::ApplyCard);
  OnlineEventControler::startOnline_Event.Add(this, &LocationButton::CheckOnlineEvent);
}

void LocationButton::OnDisable() {
  // Mirrors the four Add calls of OnEnable; a handler added there needs its Remove here, or a
  // disabled menu would go on being updated.
  EventMaster::timerMain_Event.Remove(this, &LocationButton::CheckCardTimer);
  EventMaster::timerMain_Event.Remove(this, &LocationButton::TimerOnlineEventTxt);
  EventMaster::applyCard_Event.Remove(this, &LocationButton::ApplyCard);
  OnlineEventControler::startOnline_Event.Remove(this, &LocationButton::CheckOnlineEvent);
}

void LocationButton::AnotherLocation(int locNum) {
  // Stored before the transition, since the access panel reads this number in its OnEnable to
  // choose its text and price.
  NewLocationAcces::locationNum = locNum;
  if (transitionTo) {
    switch (locNum) {
      case 0: transitionTo->OpenComputerLockation(); break;
      case 1: transitionTo->OpenScientists(); break;
      case 2: transitionTo->OpenReactor(); break;
      case 3: transitionTo->OpenCollider(); break;
      case 4: transitionTo->OpenCardLockation(); break;
      case 5: transitionTo->OpenOnlineFisrt(); break;
      default: break;
    }
  }
  // Read after the transition call, so it reflects this attempt: an allowed switch toggles the
  // frame, a refused one leaves it as it is.
  if (access_) AnimOpen();
}

void LocationButton::ToMainScene() {
  if (transitionTo) transitionTo->GoToMainScene();
  AnimOpen();
}

void LocationButton::AnimOpen() {
  FieldSound::Play("LocationMenu");
  if (isFrameOpen) {
    PlayClip(locationFrameAnim, "FrameClose");
    isFrameOpen = false;
    Show(toRight_bttn, false);
  } else {
    // Refreshed before the frame slides out, because the bonus panel's presence may have changed
    // since the last status event.
    CheckOnlineEntry(OnlineEventControler::curentEventStatus);
    PlayClip(locationFrameAnim, "FrameOpen");
    isFrameOpen = true;
    Show(toRight_bttn, true);
  }
}

void LocationButton::ToScientistForQuants() {
  const auto& prices = DataBase::LocAccess_Cost_Qu;
  const int n = static_cast<int>(prices.size());
  // An index outside the table, such as -1, falls back to entry 1, so the table needs at least two
  // prices.
  const int num = NewLocationAcces::locationNum;
  // This entry is the lab's own: a number of another kind pays the lab's price.
  const int price = prices[static_cast<size_t>(num >= 0 && num < n ? num : 1)];
  // The payment comes first: if it is refused, neither the transition nor the frame animation
  // runs.
  if (!QuantPurchase::TakeQuants(price)) return;
  if (transitionTo) transitionTo->OpenSceinseForQuants();
  if (access_) AnimOpen();
}

void LocationButton::GetPrizePanel() {
  if (OpenClosePanels* ocp = Panels()) ocp->OpenOnlineUpgradePanel();
}

void LocationButton::CheckLockIcons() {
  const DataBaseResearh* r = DataBaseResearh::instance;
  if (!r && lnObj) r = lnObj->dataBaseResearh;
  if (!r) return;
  Show(scince_LockIcon, !r->scienseResearched);
  Show(reactor_LockIcon, !r->reactorResearchOpen);
  Show(collider_LockIcon, !r->colliderResearchOpen);
  Show(computer_LockIcon, !r->compLineResearched);
  Show(card_LockIcon, !r->cardGeneratorOpen);
}

// While time_generation is above 0 the countdown shows and applyCard is cleared for the coming
// card. At 0 the text goes, and the attention sign appears if the new card has a bonusQuanity
// above 0 and is not applied yet. ApplyCard() sets the flag, so later ticks keep the sign off
// until another generation runs.
void LocationButton::CheckCardTimer() {
  if (GenerationPogressPanel::time_generation > 0) {
    applyCard = false;
    ShowIfDiffers(attentionGo, false);
    TXTForm::FormatToStringTime3(timerCardReady, static_cast<double>(GenerationPogressPanel::time_generation));
    return;
  }
  const EnergoCard* card = lnObj && lnObj->cardProgress ? lnObj->cardProgress->newCard : nullptr;
  ShowIfDiffers(attentionGo, card && card->bonusQuanity > 0 && !applyCard);
  Clear(timerCardReady);
}

void LocationButton::ApplyCard() {
  applyCard = true;
  ShowIfDiffers(attentionGo, false);
  Clear(timerCardReady);
}

void LocationButton::CheckOnlineEntry(const std::string& status) {
  // With the bonus panel the entry always leads somewhere: the running event or the panel.
  const OpenClosePanels* ocp = Panels();
  // Locked needs both: no bonus panel and a status other than "ACTIVE". For example, "PENDING"
  // without the panel locks the entry, while "PENDING" with it leaves the entry usable.
  const bool locked = !(ocp && ocp->bonusForProgress_Panel) && status != "ACTIVE";
  if (onlineEntry && onlineEntry->interactable == locked) onlineEntry->interactable = !locked;
  ShowIfDiffers(onlineUnavailable_Go, locked);
  // The status's own lock sits on the spot of the entry's lock.
  if (!onlineUnavailable_Go || !eventClosed_LockIcon) return;
  // Hidden through alpha rather than SetActive, because CheckOnlineEvent() controls the icon's
  // active state; the two settings stay independent.
  if (auto* img = eventClosed_LockIcon->GetComponent<Engine::Image>()) img->color.a = locked ? 0.0f : 1.0f;
}

void LocationButton::CheckOnlineEvent(std::string status) {
  CheckOnlineEntry(status);
  if (status.empty()) {
    Show(event_LockIcon, false);
    return;
  }
  const bool active = status == "ACTIVE";
  const bool pending = status == "PENDING";
  Show(event_LockIcon, active || pending);
  Show(eventActive_Go, active);
  Show(eventPending_Go, pending);
  if (active) {
    // Fills the time at once; otherwise the text would stay old until the next timer event.
    TimerOnlineEventTxt();
    Show(eventOpen_LockIcon, true);
    Show(eventClosed_LockIcon, false);
  }
}

void LocationButton::TimerOnlineEventTxt() {
  const std::string& status = OnlineEventControler::curentEventStatus;
  if (status.empty()) return;
  if (status == "ACTIVE") {
    // Clamped like the pending case: a remaining time of -3 is formatted as 0.
    TXTForm::FormatToStringTime4(timerEvent_Txt, static_cast<double>(std::max(OnlineEventControler::curentTimeToEnd, 0)));
  } else if (status == "PENDING") {
    // A pending event whose start is already due shows 00:00, not a negative time.
    TXTForm::FormatToStringTime4(timerEvent_Txt, static_cast<double>(std::max(OnlineEventControler::curentTimeToStart, 0)));
  } else {
    Clear(timerEvent_Txt);
  }
}
