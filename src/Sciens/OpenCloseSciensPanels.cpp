/*
 * Switches the lab's modal panels on and off, as a rule together with the shared backdrop
 * fakePanel and a sound. Panels that show details of a selection take it from static fields, such
 * as ColliderInfoBlock::locationNumber and MedalOffOPen::medalNum, which are written before the
 * panel is activated. A close method for an outer panel also closes the detail panel that belongs
 * to it, so that none stays behind without its backdrop.
 */
#include "Sciens/OpenCloseSciensPanels.h"

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Main_Singlton/LnObj.h"
#include "Medals/DataMedals.h"
#include "Sciens/Collider/ColliderInfoBlock.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/MedalOffOPen.h"
#include "Sciens/Researh/SlotReserch.h"

namespace {

const DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
}

}  // namespace

// Panels that are not assigned are skipped, so the methods below can run with part of the fields
// empty.
void OpenCloseSciensPanels::Show(Engine::GameObject* panel, bool on) {
  if (panel) panel->SetActive(on);
}

bool OpenCloseSciensPanels::Shown(const Engine::GameObject* panel) { return panel && panel->activeSelf(); }

void OpenCloseSciensPanels::OpenSound() { FieldSound::Play("menuopen"); }

void OpenCloseSciensPanels::CloseSound() { FieldSound::Play("button"); }

void OpenCloseSciensPanels::OpenShopPanel() {
  Show(shopSciensPanel, true);
  Show(fakePanel, true);
  OpenSound();
}

// The info panel opened from the shop goes too, before the backdrop they share is switched off.
void OpenCloseSciensPanels::CloseShopPanel() {
  Show(shopSciensPanel, false);
  CloseInfoShopScienistPanel();
  Show(fakePanel, false);
  CloseSound();
}

void OpenCloseSciensPanels::OpenInfoScienistPanel() {
  Show(infoSciensPanel, true);
  Show(fakePanel, true);
  OpenSound();
}

void OpenCloseSciensPanels::CloseInfoScienistPanel() {
  Show(infoSciensPanel, false);
  Show(breakScientInfo, false);
  Show(fakePanel, false);
  CloseSound();
}

void OpenCloseSciensPanels::OpenInfoBreakScientPanel() {
  Show(breakScientInfo, true);
  Show(fakePanel, true);
  OpenSound();
}

void OpenCloseSciensPanels::CloseInfoBreakScientPanel() {
  Show(breakScientInfo, false);
  Show(fakePanel, false);
  CloseSound();
}

// The backdrop is left alone here and in the matching close method: it belongs to the shop panel
// underneath, which switches it itself.
void OpenCloseSciensPanels::OpenInfoShopScienistPanel() {
  Show(shopInfoSciensPanel, true);
  OpenSound();
}

void OpenCloseSciensPanels::CloseInfoShopScienistPanel() {
  Show(shopInfoSciensPanel, false);
  CloseSound();
}

// The research info and the new-location panel replace each other; OpenLocationPanel does the
// reverse.
void OpenCloseSciensPanels::OpenResearchInfoPanel() {
  if (Shown(colliderFirstInfo)) Show(colliderFirstInfo, false);
  Show(researchInfoPanel, true);
  FieldSound::Play("chosencell");
}

void OpenCloseSciensPanels::CloseResearchInfoPanel() {
  Show(researchInfoPanel, false);
  // Closing the info also drops the selected cell. Its highlight is switched off first, because
  // the static pointer is the way to reach it.
  if (SlotReserch* chosen = SlotReserch::slotReserch) {
    if (chosen->choosenBlock) chosen->choosenBlock->SetActive(false);
    SlotReserch::slotReserch = nullptr;
  }
  CloseSound();
}

void OpenCloseSciensPanels::OpenResearchBlockPanel() {
  Show(researchBlock, true);
  Show(fakePanel, true);
  OpenSound();
}

void OpenCloseSciensPanels::CloseResearchBlockPanel() {
  Show(researchBlock, false);
  // Goes through the full close method and not just Show, so the selected cell is released along
  // with the tree.
  CloseResearchInfoPanel();
  Show(fakePanel, false);
  CloseSound();
}

void OpenCloseSciensPanels::OpenLearningPanelPanel() {
  Show(LearningPanel, true);
  Show(fakePanel, true);
  OpenSound();
}

void OpenCloseSciensPanels::CloseLearningPanelPanel() {
  Show(LearningPanel, false);
  Show(fakePanel, false);
  CloseSound();
}

void OpenCloseSciensPanels::OpenUniverSlotPanel() {
  Show(byUniverSlotPanel, true);
  Show(fakePanel, true);
  OpenSound();
}

void OpenCloseSciensPanels::CloseUniverSlotPanel() {
  Show(byUniverSlotPanel, false);
  Show(fakePanel, false);
  CloseSound();
}

void OpenCloseSciensPanels::OpenLocationPanel(bool researched, int locationNumber) {
  if (researched) return;
  // Must be set before the panel is activated below, because the panel reads it when shown.
  ColliderInfoBlock::locationNumber = locationNumber;
  if (Shown(researchInfoPanel)) Show(researchInfoPanel, false);
  // Shown afresh, so the panel reads the new location number.
  if (Shown(colliderFirstInfo)) Show(colliderFirstInfo, false);
  Show(colliderFirstInfo, true);
  Show(fakePanel, true);
  OpenSound();
}

void OpenCloseSciensPanels::OpenColliderFirstPanel() {
  const DataBaseResearh* r = Research();
  // Without research data the location counts as not researched, so the panel opens.
  OpenLocationPanel(r && r->colliderResearchOpen, 3);
}

void OpenCloseSciensPanels::OpenReactorFirstPanel() {
  const DataBaseResearh* r = Research();
  OpenLocationPanel(r && r->reactorResearchOpen, 2);
}

void OpenCloseSciensPanels::OpenCompLimeFirstPanel() {
  const DataBaseResearh* r = Research();
  OpenLocationPanel(r && r->compLineResearched, 0);
}

void OpenCloseSciensPanels::CloseColliderFirstPanel() {
  Show(colliderFirstInfo, false);
  Show(fakePanel, false);
  CloseSound();
}

// Both locations use the one colliderFirstInfo panel, told apart by locationNumber.
void OpenCloseSciensPanels::CloseReactorFirstPanel() { CloseColliderFirstPanel(); }

void OpenCloseSciensPanels::OpenMedalPanel(int num) {
  MedalOffOPen::medalNum = num;
  Show(medalInfo, true);
  Show(fakePanel, true);
  OpenSound();
}

void OpenCloseSciensPanels::OpenMedalPanel() {
  const DataMedals* medals = DataMedals::instanse ? DataMedals::instanse : (LnObj::sin ? LnObj::sin->dataMedals : nullptr);
  // Medals are numbered from 0, so the count of open medals is also the number of the next one:
  // with 4 open, medal 4 is shown.
  MedalOffOPen::medalNum = medals ? medals->allOpenMedals : 0;
  Show(medalInfo, true);
  Show(fakePanel, true);
}

void OpenCloseSciensPanels::CloseMedalOpenPanelPanel() {
  Show(medalInfo, false);
  Show(fakePanel, false);
  CloseSound();
}
