/*
 * Switches between the game's locations, each a camera and canvas pair with an open flag. An Open
 * method checks access, calls CloseLocation to shut whatever the flags say is open, then sets its
 * own flag and switches its pair on. First visits are remembered by PlayerPrefs keys and may bring
 * bonuses, analytics events and the new-location event. Leaving the collider sets leftCollider_,
 * which makes a later move to the main scene, lab or reactor recalculate the atom profit once.
 */
#include "Main_Singlton/TransitionToReactor.h"

#include <string>

#include "Atoms/AllSlots.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/OpenCloseCollider.h"
#include "Collider/ParticleMan.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/NewLocationAcces.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/FirstVisitToReactor.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

using Engine::PlayerPrefs;

// Positions of these two locations in the DataBase::LocAccess_Cost_En price table.
constexpr int kComputerNum = 0;
constexpr int kScienceNum = 1;

DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
}

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

void NewLocationEvent() { EventMaster::openNewLocation_Event.Raise(); }

// Whether the energy now reaches the price at index; an index outside the table (the menu's
// number of a location without a price) reads the entered location's own price.
bool EnergyReaches(int index, int ownIndex) {
  const auto& prices = DataBase::LocAccess_Cost_En;
  const int n = static_cast<int>(prices.size());
  // With a table of n prices, 0 to n - 1 are used as given, while -1 or n falls back to ownIndex.
  // The fallback itself is not checked, so it must be a valid position.
  const int i = index >= 0 && index < n ? index : ownIndex;
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  // Without game data the price counts as not reached, so entry is refused.
  if (!mn) return false;
  return mn->enegry_scoreNow >= LargeNum(prices[static_cast<size_t>(i)]);
}

// A refused entry: the warning panel shows what the location needs; nothing else changes.
void Refuse() {
  LocationButton::access_ = false;
  if (OpenClosePanels* ocp = Panels()) ocp->OpenWarningScienePanel();
}

void SwitchOn(Engine::Camera* cam, Engine::Canvas* canvas) {
  if (cam) cam->SetEnabled(true);
  if (canvas) {
    // Both the canvas and its object are switched on, because most closings switch off both.
    canvas->SetEnabled(true);
    canvas->gameObject()->SetActive(true);
  }
}

// hideObject also deactivates the canvas object; with false only the drawing stops and the object
// stays active.
void SwitchOff(Engine::Camera* cam, Engine::Canvas* canvas, bool hideObject) {
  if (cam) cam->SetEnabled(false);
  if (canvas) {
    canvas->SetEnabled(false);
    if (hideObject) canvas->gameObject()->SetActive(false);
  }
}

}  // namespace

void TransitionToReactor::Start() {
  if (CamMain) CamMain->SetEnabled(true);
  if (CanvasMain) CanvasMain->SetEnabled(true);
  SwitchOff(CamReactor, CanvasReactor, false);
  SwitchOff(CamScientists, CanvasScientists, true);
  SwitchOff(CamCollider, CanvasCollider, false);
  SwitchOff(CamCard, CanvasCard, false);
  SwitchOff(CamOnline1, CanvasOnline1, false);
  // The flags must agree with the cameras set above, since CloseLocation decides by the flags
  // alone what to shut.
  DataBase::mainscene = true;
  DataBaseReactor::reactorOpen = false;
  DataBaseSciens::sciensOpen = false;
  DataBaseCollider::colliderOpen = false;
  DataBaseCardGenerator::locationOpen = false;
}

// ---- entering ----------------------------------------------------------------------------------

void TransitionToReactor::OpenComputerLockation() {
  DataBaseResearh* research = Research();
  const bool researched = research && research->compLineResearched;
  // A computer line that is already researched opens without looking at the energy.
  if (!researched && !EnergyReaches(NewLocationAcces::locationNum, kComputerNum)) {
    Refuse();
    return;
  }
  // Called only after the access check, so a refused entry leaves the current location on screen.
  CloseLocation();
  LocationButton::access_ = true;
  if (!PlayerPrefs::HasKey("ComputerFirstOpen")) {
    PlayerPrefs::SetFlag("ComputerFirstOpen");
    Engine::Analytics::LogEvent("CompLiacktionFirstVisit");
    // Set before the event is raised, so its listeners already see the location as researched.
    if (research) research->compLineResearched = true;
    NewLocationEvent();
  }
  if (DataBaseComputer::instance) DataBaseComputer::instance->computerLockationOpen = true;
  if (research) research->compLineResearched = true;
  SwitchOn(CamComputer, CanvasComputer);
  FieldSound::Play("button");
}

void TransitionToReactor::OpenCardLockation() {
  // This location has no price or research check: entering it is what marks it open.
  if (DataBaseResearh* research = Research()) research->cardGeneratorOpen = true;
  CloseLocation();
  LocationButton::access_ = true;
  if (!PlayerPrefs::HasKey("CardFirstOpen")) {
    PlayerPrefs::SetFlag("CardFirstOpen");
    Engine::Analytics::LogEvent("CardLokationFirstVisit");
  }
  DataBaseCardGenerator::locationOpen = true;
  SwitchOn(CamCard, CanvasCard);
  FieldSound::Play("button");
}

// With the key stored this is an ordinary entry. Without it the energy is compared with the price,
// and FirstVisitScience grants the bonus and asks for the first-visit panel.
void TransitionToReactor::OpenScientists() {
  if (PlayerPrefs::HasKey("SciensFirstOpen")) {
    CloseLocation();
    // Has to follow CloseLocation, which sets leftCollider_ when the collider was the open
    // location.
    CAlcAtomProfitBeforeCollider();
    LocationButton::access_ = true;
    DataBaseSciens::sciensOpen = true;
    SwitchOn(CamScientists, CanvasScientists);
    FieldSound::Play("button");
    ActivateLegendary();
    return;
  }
  if (!EnergyReaches(NewLocationAcces::locationNum, kScienceNum)) {
    Refuse();
    return;
  }
  FirstVisitScience();
  Engine::Analytics::LogEvent("ScienceFirstVisit");
}

void TransitionToReactor::OpenSceinseForQuants() {
  // The stored key makes a repeated call do nothing, so the first-visit bonus is not granted
  // twice. The energy price is not checked on this way in.
  if (PlayerPrefs::HasKey("SciensFirstOpen")) return;
  FirstVisitScience();
  Engine::Analytics::LogEvent("ScienceFirstVisit");
  Engine::Analytics::LogEvent("ScienceFirstVisit_Quants");
}

// Neither closes the current location nor switches on the lab's camera itself; the next
// OpenScientists call finds the key stored and does both.
void TransitionToReactor::FirstVisitScience() {
  PlayerPrefs::SetFlag("SciensFirstOpen");
  if (DataBaseResearh* research = Research()) research->scienseResearched = true;
  LnObj* hub = LnObj::sin;
  if (hub && hub->allSlots) hub->allSlots->OpenSlotUpLine();
  DataBaseSciens::sciensOpen = true;
  // The amounts are kept in members so that the sums paid and the sums passed to AppointText are
  // the same: 250 neutrinos, no quants and 200 antimatter.
  bonusNeitrino = 250;
  bonusQuants = 0;
  bonusAntimater = 200;
  if (hub) {
    hub->Neitrino_Inc(static_cast<float>(bonusNeitrino));
    hub->IncreaseQuants(bonusQuants);
    hub->Antimater_Inc(static_cast<float>(bonusAntimater));
  }
  if (openNewLocationBonus) openNewLocationBonus->AppointText(bonusNeitrino, bonusQuants, 2, bonusAntimater);
  if (OpenClosePanels* ocp = Panels()) ocp->OpenFirstVisitPanel();
  ActivateLegendary();
}

void TransitionToReactor::OpenReactor() {
  // After the first visit the key alone is enough; the research flag is not checked again.
  if (PlayerPrefs::HasKey("reactorFirstOpen")) {
    CloseLocation();
    CAlcAtomProfitBeforeCollider();
    LocationButton::access_ = true;
    DataBaseReactor::reactorOpen = true;
    SwitchOn(CamReactor, CanvasReactor);
    FieldSound::Play("button");
    if (byUransRods) byUransRods->ReactorStart();
    return;
  }
  DataBaseResearh* research = Research();
  if (!research || !research->reactorResearchOpen) {
    Refuse();
    return;
  }
  CloseLocation();
  bonusAntimater = 0;
  // The first visit pays 2500 neutrinos and 3 quants; antimatter is set to 0 so that no amount
  // left from the lab's bonus is passed on.
  bonusNeitrino = 2500;
  bonusQuants = 3;
  if (LnObj* hub = LnObj::sin) {
    hub->Neitrino_Inc(static_cast<float>(bonusNeitrino));
    hub->IncreaseQuants(bonusQuants);
  }
  if (openNewLocationBonus) openNewLocationBonus->AppointText(bonusNeitrino, bonusQuants, 1, bonusAntimater);
  if (OpenClosePanels* ocp = Panels()) ocp->OpenFirstVisitPanel();
  PlayerPrefs::SetFlag("reactorFirstOpen");
  ActivateLegendary();
  Engine::Analytics::LogEvent("ReactorFirstVisit");
  NewLocationEvent();
  // Runs after CloseLocation for the same reason as on an ordinary visit: only then is it known
  // whether the collider was just left.
  CAlcAtomProfitBeforeCollider();
  LocationButton::access_ = true;
  DataBaseReactor::reactorOpen = true;
  SwitchOn(CamReactor, CanvasReactor);
  if (byUransRods) byUransRods->ReactorStart();
}

void TransitionToReactor::OpenCollider() {
  DataBaseResearh* research = Research();
  // The research flag is checked on every visit here, not just on the first.
  if (!research || !research->colliderResearchOpen) {
    Refuse();
    return;
  }
  CloseLocation();
  // CloseCollider deactivates these objects, so each entry has to bring them back.
  for (Engine::GameObject* go : colliderGO)
    if (go) go->SetActive(true);
  LocationButton::access_ = true;
  if (!PlayerPrefs::HasKey("ColliderFirstOpen")) {
    // Stored before the help panel and the event, so this block runs on the first visit only.
    PlayerPrefs::SetFlag("ColliderFirstOpen");
    OpenCloseCollider* help = OpenCloseCollider::instance;
    if (!help && LnObj::sin) help = LnObj::sin->openCloseCollider;
    if (help) help->OpenLearningPanel();
    NewLocationEvent();
    Engine::Analytics::LogEvent("ColliderResearch");
  }
  DataBaseCollider::colliderOpen = true;
  SwitchOn(CamCollider, CanvasCollider);
  FieldSound::Play("button");
  ActivateLegendary();
}

void TransitionToReactor::OpenOnlineFisrt() {
  // Any status other than ACTIVE brings up another panel instead. The current location stays open
  // and access_ keeps its value.
  if (OnlineEventControler::curentEventStatus != "ACTIVE") {
    if (OpenClosePanels* ocp = Panels()) ocp->Open_BonusOnline_ForProgress_Panel();
    return;
  }
  CloseLocation();
  if (!PlayerPrefs::HasKey("OnlineFirstLocation")) {
    PlayerPrefs::SetFlag("OnlineFirstLocation");
    NewLocationEvent();
    Engine::Analytics::LogEvent("OnlineFirstLocation");
  }
  LocationButton::access_ = true;
  DataBaseOnlineFirst::locationOpen = true;
  SwitchOn(CamOnline1, CanvasOnline1);
  // The gun's offers stood still while the screen was closed.
  if (LnObj::sin && LnObj::sin->mnPr_Online1 && LnObj::sin->mnPr_Online1->gun &&
      LnObj::sin->mnPr_Online1->gun->upgradeGun)
    LnObj::sin->mnPr_Online1->gun->upgradeGun->Change_All_Blocks();
  FieldSound::Play("button");
}

// Takes the lab panel to open as a pointer to member function, so the three callers differ only in
// their research flag and panel. Until the lab has had its first visit the call does nothing,
// which also means OpenScientists below takes its ordinary path and cannot refuse.
void TransitionToReactor::GoToResearch(bool researched, void (OpenCloseSciensPanels::*opener)()) {
  if (!PlayerPrefs::HasKey("SciensFirstOpen")) return;
  // An opened location has no panel to show: the view stays where it is.
  if (researched) return;
  OpenCloseSciensPanels* lab = OpenCloseSciensPanels::instanse;
  if (!lab && LnObj::sin) lab = LnObj::sin->openCloseSciens;
  if (!lab) return;
  // The lab's panels live on the lab's screen.
  OpenScientists();
  (lab->*opener)();
}

void TransitionToReactor::GoToReactorResearch() {
  const DataBaseResearh* r = Research();
  GoToResearch(r && r->reactorResearchOpen, &OpenCloseSciensPanels::OpenReactorFirstPanel);
}

void TransitionToReactor::GoToColliderResearch() {
  const DataBaseResearh* r = Research();
  GoToResearch(r && r->colliderResearchOpen, &OpenCloseSciensPanels::OpenColliderFirstPanel);
}

void TransitionToReactor::GoToCompLineResearch() {
  const DataBaseResearh* r = Research();
  GoToResearch(r && r->compLineResearched, &OpenCloseSciensPanels::OpenCompLimeFirstPanel);
}

void TransitionToReactor::GoToMainScene() {
  // Also fine when the main scene is already open: it is shut here and switched on again below.
  CloseLocation();
  CAlcAtomProfitBeforeCollider();
  DataBase::mainscene = true;
  SwitchOn(CamMain, CanvasMain);
  FieldSound::Play("button");
}

// ---- closing -----------------------------------------------------------------------------------

void TransitionToReactor::CloseLocation() {
  // Every flag is tested instead of stopping at the first, so several locations marked open are
  // all shut. Callers set their own flag after this call; set earlier, it would be cleared here.
  if (DataBaseReactor::reactorOpen) CloseReactor();
  if (DataBase::mainscene) CloseMainScene();
  if (DataBaseSciens::sciensOpen) CloseScientists();
  if (DataBaseCollider::colliderOpen) CloseCollider();
  // The computer's flag belongs to an instance and is not static, so without an instance it counts
  // as closed.
  if (DataBaseComputer::instance && DataBaseComputer::instance->computerLockationOpen) CloseComputer();
  if (DataBaseCardGenerator::locationOpen) CloseCard();
  if (DataBaseOnlineFirst::locationOpen) CloseOnlineFirst();
}

void TransitionToReactor::CloseMainScene() {
  DataBase::mainscene = false;
  SwitchOff(CamMain, CanvasMain, true);
  FieldSound::Play("button");
}

void TransitionToReactor::CloseReactor() {
  DataBaseReactor::reactorOpen = false;
  SwitchOff(CamReactor, CanvasReactor, true);
  FieldSound::Play("button");
}

void TransitionToReactor::CloseScientists() {
  DataBaseSciens::sciensOpen = false;
  SwitchOff(CamScientists, CanvasScientists, true);
  FieldSound::Play("button");
}

void TransitionToReactor::CloseCollider() {
  for (Engine::GameObject* go : colliderGO)
    if (go) go->SetActive(false);
  DataBaseCollider::colliderOpen = false;
  // Remembers the departure until CAlcAtomProfitBeforeCollider uses it up; going to the card or
  // computer location in between does not clear it.
  leftCollider_ = true;
  SwitchOff(CamCollider, CanvasCollider, false);
  FieldSound::Play("button");
}

void TransitionToReactor::CloseComputer() {
  if (DataBaseComputer::instance) DataBaseComputer::instance->computerLockationOpen = false;
  SwitchOff(CamComputer, CanvasComputer, true);
  FieldSound::Play("button");
}

void TransitionToReactor::CloseCard() {
  DataBaseCardGenerator::locationOpen = false;
  SwitchOff(CamCard, CanvasCard, true);
  FieldSound::Play("button");
}

void TransitionToReactor::CloseOnlineFirst() {
  DataBaseOnlineFirst::locationOpen = false;
  SwitchOff(CamOnline1, CanvasOnline1, true);
  FieldSound::Play("button");
}

// ---- helpers -----------------------------------------------------------------------------------

void TransitionToReactor::CAlcAtomProfitBeforeCollider() {
  // Clearing the flag first limits the recalculation to one per departure from the collider,
  // however many locations are entered afterwards.
  if (!leftCollider_) return;
  leftCollider_ = false;
  if (LnObj* hub = LnObj::sin; hub && hub->particleMan) hub->particleMan->CalcNewAtomProfit();
}

void TransitionToReactor::ActivateLegendary() {
  // Called from several entries; once the object is active, further calls change nothing.
  if (legendScientistReactor && !legendScientistReactor->activeSelf()) legendScientistReactor->SetActive(true);
}
