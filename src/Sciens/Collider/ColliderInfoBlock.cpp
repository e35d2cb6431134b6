/*
 * Drives the panel that opens one of three locations, chosen by locationNumber, either on reaching
 * an energy threshold or for quants. While enabled it refreshes its figures on timerMain_Event and
 * swaps the progress for the open button at 100 percent. Both ways set the location's research
 * flag, raise the new-location event, move to the location and close the lab panels; the flag
 * comes before the event, so listeners find it already set. The energy way only compares the stock
 * with the price, while the quant way deducts its price.
 */
#include "Sciens/Collider/ColliderInfoBlock.h"

#include "Atoms/FieldSound.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/ParticleMan.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Services/Analytics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Math-Text-UI/LargeNum.h"
#include "Math-Text-UI/TXTForm.h"
#include "Math-Text-UI/UiManager.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

// These values are compared with locationNumber and also index the price tables. They are not
// consecutive: 1 is no location of this panel, and Priced rejects it.
constexpr int kCompLine = 0;
constexpr int kReactor = 2;
constexpr int kCollider = 3;
// The attempts of a collider just opened.
constexpr float kColliderAttempts = 30.0f;

MnPr* Mn() { return LnObj::sin ? LnObj::sin->mnPr : nullptr; }

// The static instance goes first and the hub's pointer is the fallback. The result can still be
// null, so callers test it.
DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
}

OpenCloseSciensPanels* LabPanels() {
  if (OpenCloseSciensPanels::instanse) return OpenCloseSciensPanels::instanse;
  return LnObj::sin ? LnObj::sin->openCloseSciens : nullptr;
}

// Guards the price tables: any other number, negative ones included, must not become an index.
bool Priced(int num) { return num == kCompLine || num == kReactor || num == kCollider; }

// A language number outside the range falls back to English, so Write never indexes an entry with
// it.
int Lang() {
  return Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                               : TranslateData::english;
}

void Write(Engine::Text* t, const TranslateData::Text& entry) {
  if (t) t->text = entry[static_cast<size_t>(Lang())];
}

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void NewLocationEvent() { EventMaster::openNewLocation_Event.Raise(); }

// The collider opens with its attempts set (not added) and shown.
void ColliderAttempts() {
  DataBaseCollider* c = DataBaseCollider::instance;
  if (!c && LnObj::sin) c = LnObj::sin->dataBaseCollider;
  if (c) c->attemtQua = kColliderAttempts;
  ParticleMan* pm = LnObj::sin ? LnObj::sin->particleMan : nullptr;
  if (pm) TXTForm::FormStr(pm->attemtQuaNow2Txt, static_cast<double>(kColliderAttempts));
}

// The location panel first, then the research tree with its card.
void CloseLabPanels(bool collider) {
  OpenCloseSciensPanels* lab = LabPanels();
  if (!lab) return;
  // False covers both the reactor and the computer location, which share one closer here.
  if (collider)
    lab->CloseColliderFirstPanel();
  else
    lab->CloseReactorFirstPanel();
  lab->CloseResearchBlockPanel();
}

}  // namespace

// For a number without a price it returns false and leaves price untouched, so the value counts
// only after true.
bool ColliderInfoBlock::EnergyPrice(double& price) {
  if (!Priced(locationNumber)) return false;
  price = DataBase::LocAccess_Cost_En[static_cast<size_t>(locationNumber)];
  return true;
}

// The table is indexed without a check, so num must be one of the three location constants; the
// calls below pass nothing else. A missing hub or MnPr counts as too little energy.
bool ColliderInfoBlock::EnoughEnergy(int num) {
  const MnPr* mn = Mn();
  return mn && mn->enegry_scoreNow >= DataBase::LocAccess_Cost_En[static_cast<size_t>(num)];
}

// Takes the whole price or nothing. With a price of 50, a stock of 50 pays, while 49 opens the
// shop and returns false. After true the quants are gone, so a caller has to finish its other
// checks before calling.
bool ColliderInfoBlock::TakeQuants(int num) {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return false;
  const int price = DataBase::LocAccess_Cost_Qu[static_cast<size_t>(num)];
  if (hub->mnPr->quant < price) {
    FieldSound::Play("menuopen");
    OpenClosePanels* ocp = OpenClosePanels::instance ? OpenClosePanels::instance : hub->openClosePanels;
    if (ocp) ocp->OpenShopPanel();
    return false;
  }
  hub->IncreaseQuants(-price);
  return true;
}

void ColliderInfoBlock::OnEnable() {
  if (LnObj::sin) td = LnObj::sin->td.get();
  // The scene is searched only while the pointer is empty; a found object is kept for later
  // showings.
  if (!transitionTo) transitionTo = scene().FindObjectOfType<TransitionToReactor>(true);
  if (td) {
    // Each row ties a location's number to its picture and name, so one pass can show the matching
    // picture, hide the other two and write the name.
    const struct {
      int number;
      Engine::GameObject* picture;
      const TranslateData::Text* name;
    } places[] = {{kCompLine, compIMG, &td->copmLineResearch_TrTxt},
                  {kReactor, reactorIMG, &td->topLearn_Rct},
                  {kCollider, colliderIMG, &td->collider}};
    // Another number leaves the pictures and the name as they were.
    for (const auto& place : places) {
      if (place.number != locationNumber) continue;
      for (const auto& other : places) Show(other.picture, other.number == locationNumber);
      Write(descriptLocationTxt, *place.name);
    }
  }
  AppointsTextValue();
  CheckButtonStatus();
  if (td) {
    Write(researchTxt, td->reserchBttScn);
    Write(openNewLocationTxt, td->openCollider);
    Write(neededEnergyTrText, td->needEnergy);
  }
  EventMaster::timerMain_Event.Add(this, &ColliderInfoBlock::AppointsTextValue);
}

void ColliderInfoBlock::OnDisable() {
  // Pairs with the Add in OnEnable; without it the timer would go on refreshing a hidden panel.
  EventMaster::timerMain_Event.Remove(this, &ColliderInfoBlock::AppointsTextValue);
}

void ColliderInfoBlock::CheckButtonStatus() {
  double price = 0.0;
  const MnPr* mn = Mn();
  // The order of the tests matters: EnergyPrice fills price, and the comparison after it runs only
  // when that succeeded.
  if (researchBttn) researchBttn->interactable = mn && EnergyPrice(price) && mn->enegry_scoreNow >= price;
}

void ColliderInfoBlock::AppointsTextValue() {
  CheckButtonStatus();
  double p = 0.0;
  const MnPr* mn = Mn();
  // A number without a price has no progress to show.
  if (!mn || !EnergyPrice(p)) return;
  const LargeNum energy = mn->enegry_scoreNow;
  // The share of the price already held: 250 energy against a price of 1000 gives 25. From 100 on,
  // the method returns early and leaves the texts and the bar as they last were, since the group
  // that showed them is hidden.
  const double percent = LargeNum::ParseToDouble(energy / p * 100.0);
  if (percent >= 100.0) {
    Show(showPercentGO, false);
    Show(researchLockationGO, true);
    return;
  }
  TXTForm::FormStringTwoValue(costText, LargeNum(p), energy, 1e10);
  UiManager::FillingImage(fillingImg, energy, p);
  TXTForm::Percent(percentText, percent, " %", '<');
  // The index is valid here because EnergyPrice has already accepted locationNumber above.
  TXTForm::FormStr(costQuantsText,
                   static_cast<double>(DataBase::LocAccess_Cost_Qu[static_cast<size_t>(locationNumber)]));
  Show(showPercentGO, true);
  Show(researchLockationGO, false);
}

void ColliderInfoBlock::OpenNewLoaction() {
  switch (locationNumber) {
    case kCompLine: ResearchCopmLine(); break;
    case kReactor: ResearchReactor(); break;
    case kCollider: ResearchCollider(); break;
    default: break;
  }
}

void ColliderInfoBlock::OpenNewLocation_Quants() {
  switch (locationNumber) {
    case kCompLine: ResearchCopmLine_Quants(); break;
    case kReactor: ResearchReactor_Quants(); break;
    case kCollider: ResearchCollider_Quants(); break;
    default: break;
  }
}

void ColliderInfoBlock::ResearchCopmLine() {
  // The number is written before the checks, so a direct call moves the panel to this location
  // even when the energy falls short.
  locationNumber = kCompLine;
  DataBaseResearh* r = Research();
  if (!r || !EnoughEnergy(kCompLine)) return;
  r->compLineResearched = true;
  NewLocationEvent();
  // Without a transition object the location still counts as opened; only the move to it is left
  // out.
  if (transitionTo) transitionTo->OpenComputerLockation();
  CloseLabPanels(false);
}

void ColliderInfoBlock::ResearchReactor() {
  locationNumber = kReactor;
  DataBaseResearh* r = Research();
  if (!r || !EnoughEnergy(kReactor)) return;
  r->reactorResearchOpen = true;
  NewLocationEvent();
  if (transitionTo) transitionTo->OpenReactor();
  r->OpenReactor();
  CloseLabPanels(false);
}

void ColliderInfoBlock::ResearchCollider() {
  locationNumber = kCollider;
  DataBaseResearh* r = Research();
  if (!r || !EnoughEnergy(kCollider)) return;
  // Runs before the event and the transition, so both come after the attempts have been set to 30.
  ColliderAttempts();
  r->colliderResearchOpen = true;
  NewLocationEvent();
  // The research object opens before the transition here, the reverse of the reactor's order.
  r->OpenCollider();
  if (transitionTo) transitionTo->OpenCollider();
  CloseLabPanels(true);
  Engine::Analytics::LogEvent("ColliderResearch");
}

void ColliderInfoBlock::ResearchCopmLine_Quants() {
  locationNumber = kCompLine;
  DataBaseResearh* r = Research();
  // The research object is tested first and || stops there when it is null, so no quants are taken
  // if the opening could not be recorded.
  if (!r || !TakeQuants(kCompLine)) return;
  r->compLineResearched = true;
  NewLocationEvent();
  if (transitionTo) transitionTo->OpenComputerLockation();
  CloseLabPanels(false);
  Engine::Analytics::LogEvent("CompLineLocation_OpenQuants");
}

void ColliderInfoBlock::ResearchReactor_Quants() {
  locationNumber = kReactor;
  DataBaseResearh* r = Research();
  // Payment is the last check: nothing below returns early, so quants once taken are followed by
  // the flag, the event and the opening.
  if (!r || !TakeQuants(kReactor)) return;
  r->reactorResearchOpen = true;
  NewLocationEvent();
  if (transitionTo) transitionTo->OpenReactor();
  r->OpenReactor();
  CloseLabPanels(false);
  Engine::Analytics::LogEvent("ReactorResearchQuants");
}

void ColliderInfoBlock::ResearchCollider_Quants() {
  locationNumber = kCollider;
  DataBaseResearh* r = Research();
  // A short stock ends the call here, before the attempts are touched; setting them earlier would
  // change them without a purchase.
  if (!r || !TakeQuants(kCollider)) return;
  ColliderAttempts();
  r->colliderResearchOpen = true;
  NewLocationEvent();
  r->OpenCollider();
  if (transitionTo) transitionTo->OpenCollider();
  CloseLabPanels(true);
  Engine::Analytics::LogEvent("ColliderResearchQuants");
}
