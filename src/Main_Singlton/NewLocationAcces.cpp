/*
 * Shows how far the energy has come towards a located price and opens locations 0 to 3, either
 * through the enter button or for quants. The location is taken from the static locationNum, which
 * the menu sets before this panel appears. AppointDatas() refreshes the figures on enabling and on
 * every main timer event. Both entries record the access in DataBaseResearh, switch through
 * locationEnter and raise openNewLocation_Event, which makes the menu update its lock icons.
 */
#include "Main_Singlton/NewLocationAcces.h"

#include <algorithm>

#include "Atoms/FieldSound.h"
#include "Ads/QuantPurchase.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/ParticleMan.h"
#include "Engine/Services/Analytics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Little/NewLocationTranslate.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Math-Text-UI/NumberPattern.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/NumberText.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

// Attempts of a collider entered for the first time.
constexpr float kColliderAttempts = 30.0f;

// Tests the energy price table alone, yet the result also guards reads of LocAccess_Cost_Qu, so
// both tables must cover the same numbers.
bool InTables(int num) { return num >= 0 && num < static_cast<int>(DataBase::LocAccess_Cost_En.size()); }

DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
}

void NewLocationEvent() { EventMaster::openNewLocation_Event.Raise(); }

// A fresh collider: its attempts set (not added) and shown.
void ColliderAttempts() {
  DataBaseCollider* c = DataBaseCollider::instance;
  if (!c && LnObj::sin) c = LnObj::sin->dataBaseCollider;
  if (c) c->attemtQua = kColliderAttempts;
  ParticleMan* pm = LnObj::sin ? LnObj::sin->particleMan : nullptr;
  // A literal that must be changed together with kColliderAttempts.
  if (pm && pm->attemtQuaNow2Txt) pm->attemtQuaNow2Txt->text = "30";
}

}  // namespace

void NewLocationAcces::OnEnable() {
  if (translate) translate->AppointTextTranslate(locationNum);
  // Called directly so that the panel does not show the previous location's figures until the next
  // timer event.
  AppointDatas();
  EventMaster::timerMain_Event.Add(this, &NewLocationAcces::AppointDatas);
}

void NewLocationAcces::OnDisable() { EventMaster::timerMain_Event.Remove(this, &NewLocationAcces::AppointDatas); }

void NewLocationAcces::AppointDatas() {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!mn) return;
  if (!InTables(locationNum)) {
    // A number without a price has nothing to enter.
    if (enterenceBttn) enterenceBttn->interactable = false;
    return;
  }
  const auto at = static_cast<size_t>(locationNum);
  const double cost = DataBase::LocAccess_Cost_En[at];
  const LargeNum energy = mn->enegry_scoreNow;

  TXTForm::FormStringTwoValue(accsesCostTxt, LargeNum(cost), energy, 1e10);
  if (enterenceBttn) enterenceBttn->interactable = energy >= LargeNum(cost);
  UiManager::FillingImage(fillingImg, energy, cost);
  // A free location is reached at once.
  double percent = 100.0;
  // The cost check avoids dividing by zero. Energy 2.5e6 against a price of 1e7 gives 25, and 3e7
  // is capped at 100.
  if (cost > 0.0) percent = std::min(LargeNum::ParseToDouble(energy / LargeNum(cost)) * 100.0, 100.0);
  TXTForm::Percent(progressPercent, percent, " %", '<');

  // With fewer sprites than locations the button keeps its present image.
  if (bttnImg && at < bttnSprite.size()) bttnImg->sprite = bttnSprite[at];
  if (quantCost) {
    NumberText buf;
    quantCost->text = std::string(
        NumberPattern::Number(buf, static_cast<double>(DataBase::LocAccess_Cost_Qu[at]), 0, NumberStyle::Device()));
  }
}

// Compares no energy itself and relies on AppointDatas() to enable the button once the price is
// reached. An unknown number returns before the event, so listeners hear only of locations that
// were opened.
void NewLocationAcces::GoToNewLocation() {
  DataBaseResearh* r = Research();
  if (!r || !locationEnter) return;
  switch (locationNum) {
    case 0:
      r->compLineResearched = true;
      locationEnter->OpenComputerLockation();
      break;
    case 1:
      r->scienseResearched = true;
      locationEnter->OpenScientists();
      break;
    case 2:
      r->reactorResearchOpen = true;
      locationEnter->OpenReactor();
      r->OpenReactor();
      break;
    case 3:
      ColliderAttempts();
      r->colliderResearchOpen = true;
      r->OpenCollider();
      locationEnter->OpenCollider();
      break;
    default:
      return;
  }
  // Raised after the flags are set, because LocationButton::CheckLockIcons() reads them to decide
  // which locks to show.
  NewLocationEvent();
}

void NewLocationAcces::GoToNewLocation_quants() {
  // Menu numbers above 3 have no case below, so they leave before a price is looked up.
  if (!InTables(locationNum) || locationNum > 3) return;
  LnObj* hub = LnObj::sin;
  DataBaseResearh* r = Research();
  if (!hub || !hub->mnPr || !r || !locationEnter) return;
  const int price = DataBase::LocAccess_Cost_Qu[static_cast<size_t>(locationNum)];
  // Checks without taking anything; the price is deducted at the end, once a case has run.
  if (!QuantPurchase::Affordable(price)) return;
  switch (locationNum) {
    case 0:
      r->compLineResearched = true;
      NewLocationEvent();
      locationEnter->OpenComputerLockation();
      Engine::Analytics::LogEvent("CompLineLocation_OpenQuants");
      break;
    case 1:
      FieldSound::Play("upparams");
      NewLocationEvent();
      // The price is handled by the caller: here it is deducted after the switch, while
      // LocationButton::ToScientistForQuants() takes it before making the same call.
      locationEnter->OpenSceinseForQuants();
      break;
    case 2:
      r->reactorResearchOpen = true;
      NewLocationEvent();
      locationEnter->OpenReactor();
      r->OpenReactor();
      Engine::Analytics::LogEvent("ReactorResearchQuants");
      break;
    case 3:
      ColliderAttempts();
      r->colliderResearchOpen = true;
      NewLocationEvent();
      r->OpenCollider();
      locationEnter->OpenCollider();
      Engine::Analytics::LogEvent("ColliderResearchQuants");
      break;
    default:
      return;
  }
  // A negative amount lowers the balance: a price of 50 is passed as -50. The default branch
  // returns earlier, so it costs nothing.
  hub->IncreaseQuants(-price);
}
