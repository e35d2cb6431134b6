/*
 * Drives the look and selection of one research cell. GetDatas stores the level and its maximum,
 * then switches to the complete look once the maximum is reached; below it the look is left to
 * Closed, PartiallyClosed and OpenStatus. The static slotReserch holds the one selected cell,
 * which PressSlot sets before opening the card.
 */
#include "Sciens/Researh/SlotReserch.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Medals/DataMedals.h"
#include "Sciens/OpenCloseSciensPanels.h"

namespace {

void Show(Engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

OpenCloseSciensPanels* Panels() {
  if (OpenCloseSciensPanels::instanse) return OpenCloseSciensPanels::instanse;
  return LnObj::sin ? LnObj::sin->openCloseSciens : nullptr;
}

}  // namespace

bool SlotReserch::Shown(const Engine::GameObject* marker) { return marker && marker->activeSelf(); }

void SlotReserch::ShowCanResearch(bool can) { Show(canReaserch, can); }

// extra shifts both numbers: level 2 of 5 reads "2/5" with 0 and "3/6" with 1. A level past the
// maximum is shown as the maximum.
void SlotReserch::WriteLevel(int extra) {
  if (!lvlInfoText) return;
  const int shown = curent_lvl >= max_lvl ? max_lvl : curent_lvl;
  lvlInfoText->text = std::to_string(shown + extra) + "/" + std::to_string(max_lvl + extra);
}

void SlotReserch::GetDatas(int branchData, int lvl, int maxLvl) {
  curent_lvl = lvl;
  branch = branchData;
  max_lvl = maxLvl;
  if (lvl >= maxLvl) BlockComplete();
  WriteLevel(0);
}

void SlotReserch::GetDatas_Carriagew(int branchData, int lvl, int maxLvl) {
  curent_lvl = lvl;
  branch = branchData;
  max_lvl = maxLvl;
  if (lvl >= maxLvl) BlockComplete();
  WriteLevel(1);
}

// Relies on max_lvl from an earlier GetDatas; while it is still 0, level 0 already counts as
// complete.
void SlotReserch::ChahgeLvl(int lvl) {
  curent_lvl = lvl;
  if (lvl >= max_lvl) BlockComplete();
  WriteLevel(0);
}

void SlotReserch::ChahgeLvl_Carriagew(int lvl) {
  curent_lvl = lvl;
  if (lvl >= max_lvl) BlockComplete();
  WriteLevel(1);
}

void SlotReserch::Closed() {
  Show(thisObj, false);
  Show(blocked, false);
  Show(connectionLine, false);
  Show(complete, false);
  Show(canReaserch, false);
  workingBlock = false;
}

void SlotReserch::PartiallyClosed() {
  Show(thisObj, true);
  Show(blocked, true);
  Show(connectionLine, false);
  Show(complete, false);
  Show(canReaserch, false);
  workingBlock = false;
}

// Leaves the canReaserch mark as it was, since ShowCanResearch sets it separately.
void SlotReserch::OpenStatus() {
  Show(thisObj, true);
  Show(blocked, false);
  Show(connectionLine, true);
  Show(complete, false);
  workingBlock = true;
}

void SlotReserch::BlockComplete() {
  Show(thisObj, true);
  Show(blocked, false);
  Show(connectionLine, true);
  Show(complete, true);
  Show(canReaserch, false);
  workingBlock = false;
}

void SlotReserch::PressSlot() {
  OpenCloseSciensPanels* panels = Panels();
  // Hidden and shown again, so the card always fills itself for the cell just tapped.
  if (slotReserch && panels) panels->CloseResearchInfoPanel();
  // Set after the close and before the open, so the panel opens with this cell already selected.
  slotReserch = this;
  Show(choosenBlock, true);
  if (panels) panels->OpenResearchInfoPanel();
}

void SlotReserch::PressMedalSlot(int t) {
  const DataMedals* medals = DataMedals::instanse ? DataMedals::instanse : (LnObj::sin ? LnObj::sin->dataMedals : nullptr);
  const int received = medals ? medals->allOpenMedals : 0;
  // With 2 medals received, cells 0 and 1 open the card, cells 2 and 3 the medal panel.
  if (t < received) {
    PressSlot();
    return;
  }
  if (OpenCloseSciensPanels* panels = Panels()) panels->OpenMedalPanel(t);
}
