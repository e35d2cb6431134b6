/*
 * Unlocks locations by polling: Start subscribes CheckAcess to the main timer event, and each
 * raise compares the current energy with the price table in DataBase. One index links a price, an
 * unlock flag held by DataBaseResearh and lockNumber. CheckOpenPanel holds back both unlocks and
 * the reminder while another panel is up. The subscription is dropped on the first tick that finds
 * the five flags set.
 */
#include "Main_Singlton/CheckLockationAccess.h"

#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

constexpr int kModuleGenerator = 4;
// The highest atom level at which the reminder opens.
constexpr int kReminderLevel = 7;
constexpr const char* kReminderKey = "RemeberLocation";

DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
}

// The unlock flags by menu number.
std::array<bool*, 5> Flags(DataBaseResearh& r) {
  // The order must follow DataBase::LocAccess_Cost_En, since CheckAcess uses one index for both.
  // The pointers lead into r, so writing through them changes the stored flags.
  return {&r.compLineResearched, &r.scienseResearched, &r.reactorResearchOpen, &r.colliderResearchOpen,
          &r.cardGeneratorOpen};
}

bool AllOpen(DataBaseResearh& r) {
  for (bool* f : Flags(r))
    if (!*f) return false;
  return true;
}

bool Shown(const Engine::GameObject* go) { return go && go->activeSelf(); }

}  // namespace

void CheckLockationAccess::Start() {
  if (DataBaseResearh* r = Research(); r && AllOpen(*r)) return;
  EventMaster::timerMain_Event.Add(this, &CheckLockationAccess::CheckAcess);
}

void CheckLockationAccess::CheckAcess() {
  DataBaseResearh* r = Research();
  LnObj* hub = LnObj::sin;
  if (!r || !hub || !hub->mnPr) return;
  if (AllOpen(*r)) {
    EventMaster::timerMain_Event.Remove(this, &CheckLockationAccess::CheckAcess);
    return;
  }
  MnPr& mn = *hub->mnPr;
  const std::array<bool*, 5> flags = Flags(*r);
  for (int i = 0; i < static_cast<int>(flags.size()); ++i) {
    const auto at = static_cast<size_t>(i);
    // With the default prices, entries 1 and 4 cost 0, so they need no energy and wait only for a
    // free screen.
    if (!(mn.enegry_scoreNow >= LargeNum(DataBase::LocAccess_Cost_En[at]))) continue;
    if (*flags[at] || !CheckOpenPanel()) continue;
    // Set before the panel opens, because the notice reads it.
    lockNumber = i;
    // The notice shown here keeps CheckOpenPanel false for the rest of the tick.
    if (i != kModuleGenerator && OpenClosePanels::instance) OpenClosePanels::instance->OpenCheckAccesScientistPanel();
    *flags[at] = true;
    EventMaster::openNewLocation_Event.Raise();
  }

  const AllScienist* scientists = hub->allScienist;
  const int hired = scientists ? scientists->allOpenScientist : 0;
  // A hired scientist or the stored key suppresses the reminder, and a notice opened in the loop
  // above keeps it from opening on the same tick.
  if (mn.maxAtomsLVL == kReminderLevel && hired == 0 && !Engine::PlayerPrefs::HasKey(kReminderKey) &&
      CheckOpenPanel()) {
    if (OpenClosePanels::instance) OpenClosePanels::instance->OpenRemeber();
    Engine::PlayerPrefs::SetFlag(kReminderKey);
  }
}

bool CheckLockationAccess::CheckOpenPanel() {
  if (DataBaseSciens::sciensOpen) return false;
  const OpenClosePanels* ocp = OpenClosePanels::instance;
  // Without a panel object there is nothing to cover, so the answer is true.
  if (!ocp) return true;
  for (const Engine::GameObject* p : {ocp->miniGamePanel, ocp->shopPanel, ocp->shopPanel_RU, ocp->achivePanel,
                                      ocp->warningSciensePanel, ocp->checkAccesSceintistPanel})
    if (Shown(p)) return false;
  return true;
}
