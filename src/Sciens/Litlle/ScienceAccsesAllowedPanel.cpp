/*
 * Waits on the one-second tick until the energy reaches the first location's price and no blocking
 * panel is up, then shows the lab notice once. PlayerPrefs keys carry the result between launches:
 * either key makes Done true, and MarkResearched then sets the flag in DataBaseResearh again.
 * Start subscribes just when the notice is still due, and CheckAcess unsubscribes itself once it
 * is done.
 */
#include "Sciens/Litlle/ScienceAccsesAllowedPanel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

constexpr const char* kShownKey = "ShowSceintistAccesPanel";
constexpr const char* kVisitedKey = "SciensFirstOpen";

bool Shown(const Engine::GameObject* panel) { return panel && panel->activeSelf(); }

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

}  // namespace

bool ScienceAccsesAllowedPanel::Done() {
  return Engine::PlayerPrefs::HasKey(kShownKey) || Engine::PlayerPrefs::HasKey(kVisitedKey);
}

void ScienceAccsesAllowedPanel::MarkResearched() {
  DataBaseResearh* r = DataBaseResearh::instance;
  if (!r && LnObj::sin) r = LnObj::sin->dataBaseResearh;
  if (r) r->scienseResearched = true;
}

void ScienceAccsesAllowedPanel::Start() {
  if (Done()) {
    MarkResearched();
    return;
  }
  EventMaster::timerMain_Event.Add(this, &ScienceAccsesAllowedPanel::CheckAcess);
}

void ScienceAccsesAllowedPanel::CheckAcess() {
  // The lab may be visited while the notice waits, so the keys are checked on each tick as well as
  // at start.
  if (Done()) {
    MarkResearched();
    EventMaster::timerMain_Event.Remove(this, &ScienceAccsesAllowedPanel::CheckAcess);
    return;
  }
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  OpenClosePanels* ocp = Panels();
  if (!mn || !ocp) return;
  // The data centre's price, the first location to open; the lab's own entry is free.
  if (mn->enegry_scoreNow < DataBase::LocAccess_Cost_En[0]) return;
  // Another panel is up: the notice waits for the next tick.
  for (const Engine::GameObject* blocking :
       {ocp->miniGamePanel, ocp->shopPanel, ocp->shopPanel_RU, ocp->achivePanel, ocp->warningSciensePanel})
    if (Shown(blocking)) return;
  if (DataBaseSciens::sciensOpen) return;

  ocp->OpenCheckAccesScientistPanel();
  // The key is stored before the listeners are told, so a later launch finds Done true and goes
  // straight to MarkResearched.
  Engine::PlayerPrefs::SetFlag(kShownKey);
  MarkResearched();
  EventMaster::timerMain_Event.Remove(this, &ScienceAccsesAllowedPanel::CheckAcess);
  EventMaster::openNewLocation_Event.Raise();
}
