/*
 * Decides when a medal or a circle box is offered, keeps the plate in step with the medals
 * received, and passes timer ticks and presses on to the icons. CheckUPMedals opens the award
 * panel, whose button calls back into GetMedal here. From then on CheckMedals drives the icon's
 * reload and work on each timer event. UseMedal records the pressed icon in medalNumChoose, which
 * the ability panel reads.
 */
#include "Medals/MedalManag.h"

#include <algorithm>

#include "Atoms/AtomCreater.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalsIcon.h"
#include "Medals/SredingerPanel.h"

namespace {

DataMedals* Data() {
  if (DataMedals::instanse) return DataMedals::instanse;
  return LnObj::sin ? LnObj::sin->dataMedals : nullptr;
}

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

// A panel that was never built must not be opened: the switchboard would put up the darkened
// layer with nothing on it to close, and every tap would land on the backdrop.
bool Built(const OpenClosePanels* ocp, Engine::GameObject* OpenClosePanels::*panel) {
  return ocp && ocp->*panel;
}

constexpr int kLastLevel = DataBase::maxAtomLvl - 1;
constexpr int kCircle = DataBase::cyrcleLength;
constexpr int kCatchAllMedal = 0;
constexpr int kFillSlotsMedal = 1;

}  // namespace

MedalsIcon* MedalManag::Icon(int i) const {
  if (i < 0 || i >= static_cast<int>(medalsIcons_MD.size())) return nullptr;
  return medalsIcons_MD[static_cast<size_t>(i)];
}

// ticking_ remembers whether CheckMedals is subscribed, so showing the plate repeatedly adds the
// handler just once and hiding it twice removes it just once.
void MedalManag::SetPlateShown(bool on) {
  if (medals_Plate) medals_Plate->SetActive(on);
  if (on && !ticking_) {
    EventMaster::timerMain_Event.Add(this, &MedalManag::CheckMedals);
    ticking_ = true;
  } else if (!on && ticking_) {
    EventMaster::timerMain_Event.Remove(this, &MedalManag::CheckMedals);
    ticking_ = false;
  }
}

// The object listed in medalsIcon is preferred; without one, the icon's own game object is
// switched.
void MedalManag::ShowMedalObject(int i, bool on) {
  Engine::GameObject* go = nullptr;
  if (i >= 0 && i < static_cast<int>(medalsIcon.size())) go = medalsIcon[static_cast<size_t>(i)];
  if (!go) {
    if (MedalsIcon* icon = Icon(i)) go = icon->gameObject();
  }
  if (go) go->SetActive(on);
}

void MedalManag::StartBlock() {
  DataMedals* data = Data();
  if (!data) return;
  // The count comes from a save: never past the medals there are.
  const int icons = std::min(static_cast<int>(medalsIcons_MD.size()), DataMedals::medalCount);
  // A count of 7 becomes 5. With just three icons in the scene, received is then 3 while the count
  // stays 5.
  data->allOpenMedals = std::clamp(data->allOpenMedals, 0, DataMedals::medalCount);
  const int received = std::min(data->allOpenMedals, icons);
  SetPlateShown(data->allOpenMedals > 0);
  for (int i = 0; i < icons; ++i) {
    MedalsIcon* icon = Icon(i);
    if (!icon) continue;
    // Set before LoadMedals, which uses num to find the table entry and to recognise the winner
    // medal.
    icon->num = i;
    const auto k = static_cast<size_t>(i);
    if (i < received) {
      ShowMedalObject(i, true);
      if (icon->button) icon->button->interactable = true;
      data->medal_received[k] = true;
      // The icon's own fields are handed back to it, so saved values must be in them before
      // StartBlock runs.
      icon->LoadMedals(icon->reloadTimer, icon->numberUses, icon->workingTimer);
    } else {
      // A cloud copy with fewer medals must be able to award them again.
      if (icon->button) icon->button->interactable = false;
      data->medal_received[k] = false;
      ShowMedalObject(i, false);
    }
  }
}

void MedalManag::CheckUPMedals(int maxLvl) {
  DataMedals* data = Data();
  if (!data) return;
  OpenClosePanels* ocp = Panels();
  const int k = data->allOpenMedals;
  if (k >= 0 && k < DataMedals::medalCount) {
    if (data->medal_received[static_cast<size_t>(k)]) return;
    // Medal 0 is due at one circle length, medal 1 at two and medal 3 at four; medal 4 needs
    // exactly the last level.
    const bool due = (k <= 3 && maxLvl >= kCircle * k + kCircle) || (k == 4 && maxLvl == kLastLevel);
    if (due) {
      if (Built(ocp, &OpenClosePanels::medalPanel)) {
        ocp->OpenMedalPanel();
        CloseMianScene();
      }
      // A due medal holds back the box check below, even when its panel could not be opened.
      return;
    }
  }
  // Box n has the same threshold as medal n, n + 1 circle lengths, and none is offered at the last
  // level.
  if (maxLvl >= kCircle * SredingerPanel::allsredingerBox + kCircle && maxLvl < kLastLevel &&
      Built(ocp, &OpenClosePanels::sredingerPanel)) {
    ocp->OpenSredingerPanel();
    CloseMianScene();
  }
}

void MedalManag::CloseMianScene() {
  // Only a field that was running is noted. A second call while it is already off changes nothing,
  // so the note from the first call survives.
  if (DataBase::mainscene) {
    mainSceneOpen = true;
    DataBase::mainscene = false;
  }
}

void MedalManag::GetMedal() {
  DataMedals* data = Data();
  if (!data) return;
  const int i = data->allOpenMedals - 1;
  MedalsIcon* icon = Icon(i);
  if (!DataMedals::IsMedal(i) || !icon) return;
  SetPlateShown(true);
  ShowMedalObject(i, true);
  if (icon->button) icon->button->interactable = true;
  data->medal_received[static_cast<size_t>(i)] = true;
  // MedalBorn reads its uses by num: medal 1 gets 10, medal 0 gets 5.
  icon->num = i;
  icon->MedalBorn();
}

void MedalManag::CheckMedals() {
  for (MedalsIcon* icon : medalsIcons_MD) {
    if (!icon || !icon->isOpen) continue;
    // A working medal also has filling set, so testing filling first separates reloading from
    // working. A charged medal that is not working is left alone.
    if (!icon->filling) {
      icon->TimerReload();
    } else if (icon->inWorking) {
      icon->MedalWorking_On();
    }
  }
}

void MedalManag::UseMedal(MedalsIcon* medal) {
  if (!medal || !medal->isOpen) return;
  // Stored before a panel opens, because NoLoadAbility reads it as soon as it is enabled.
  medalNumChoose = medal;
  OpenClosePanels* ocp = Panels();
  // Tested first: the winner medal has just its own panel, whatever its timers say.
  if (medal->num == MedalsIcon::winnerMedal) {
    if (ocp) ocp->OpenWinnerMedalPanel();
    return;
  }
  if (medal->inWorking) return;
  if (medal->filling && medal->num == kCatchAllMedal) {
    if (ocp) ocp->OpenMiniGameMedalPanel();
    return;
  }
  if (medal->filling && medal->num == kFillSlotsMedal) {
    AtomCreater* creater = LnObj::sin ? LnObj::sin->atomCreater : nullptr;
    // Leaves before a use is taken, so a press with full slots costs nothing.
    if (AtomCreater::slotsFull || !creater) return;
    medal->UseMedal();
    creater->FillingAllSlots();
    return;
  }
  // Medals 2 and 3 start from the ability panel; any medal still reloading shows it too.
  // A panel missing from the scene opens nothing (the switchboard sees to that).
  if (ocp) ocp->OpenMedalNoLoadPanel();
}

void MedalManag::TimerChange() {
  const DataMedals* data = Data();
  if (!data) return;
  for (MedalsIcon* icon : medalsIcons_MD) {
    if (!icon || !icon->isOpen || icon->filling || !DataMedals::IsMedal(icon->num)) continue;
    const int now = data->timeReloadNow[static_cast<size_t>(icon->num)];
    // Reloads are only ever shortened: with a new limit of 675, a medal with 800 seconds left
    // drops to 675 and one with 300 left keeps 300.
    if (icon->reloadTimer > now) {
      icon->reloadTimer = now;
      icon->OnReloadTimer();
    }
  }
}

void MedalManag::ResetGame() {
  // Unsubscribes the tick before the icons are cleared.
  SetPlateShown(false);
  for (int i = 0; i < static_cast<int>(medalsIcons_MD.size()); ++i) {
    if (MedalsIcon* icon = Icon(i)) icon->ResetMedals();
    ShowMedalObject(i, false);
  }
  DataMedals::medalNeitrinoBust = 1;
}

void MedalManag::OnDestroy() {
  // The event must not keep a handler on a destroyed object.
  if (ticking_) EventMaster::timerMain_Event.Remove(this, &MedalManag::CheckMedals);
  ticking_ = false;
}
