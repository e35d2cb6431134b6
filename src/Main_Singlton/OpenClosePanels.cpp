#include "Main_Singlton/OpenClosePanels.h"

#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"

namespace {

void SetShown(Engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void SetShown(Engine::Component* c, bool on) {
  if (c && c->gameObject()) c->gameObject()->SetActive(on);
}

}  // namespace

void OpenClosePanels::ResetStatics() {
  instance = nullptr;
  achLearn = 0;
}

void OpenClosePanels::StartBlock() {
  if (!instance) instance = this;
  all_panels = {firstLearningPanel, menuPanel,         menuPanel_IOS,      shopPanel,
                shopPanel_RU,       offlinePanel,      AtomInfoPanel,      newAtomInfoPanel,
                upPanel,            upAntimaterPanel,  prestigePanel,      adsPanel,
                achivePanel,        encyclopediaPanel, baselearningPanel,  greetingsPanel,
                warningSciensePanel, ByReactorSlotPanel, rodSlotPanel,     progressBarrPanel,
                learningReactor,    gamerewiev,        legendSciensShop,   legendSciensShopCard,
                legendSciensCard,   sceinsStatusChange, miniGameMedalPanel, openNewLoactionBonusPanel,
                rewardCompPanel,    goldTranzistorsPanel, medalAbylityPanel, prestigeCompPanel,
                reactorIsFilling_Congratulated, HappyNYPanel, neironCreatePanel, onlineUpgrade,
                onlineLastEventScore, congratulatedEventEnd, onlineBonusListPanel, medal_Online_Panel,
                prizeInfo_Panel,    bonusForProgress_Panel};
  for (Panel p : all_panels) SetShown(p, false);
}

void OpenClosePanels::OpenPanels(Panel panel) {
  if (mainCanvas && mainCanvas->gameObject() && mainCanvas->gameObject()->activeSelf()) SetShown(particlesGO, false);
  SetShown(infoCanvas, true);
  infoPanelOpen = true;
  if (PanelCamera) PanelCamera->SetEnabled(true);
  SetShown(panelPanel, true);
  SetShown(panel, true);
}

void OpenClosePanels::ClosePanel(Panel panel) {
  SetShown(panel, false);
  for (Panel p : all_panels) {
    if (p && p->activeSelf()) return;
  }
  SetShown(infoCanvas, false);
  infoPanelOpen = false;
  if (PanelCamera) PanelCamera->SetEnabled(false);
  SetShown(panelPanel, false);
  SetShown(particlesGO, true);
}

void OpenClosePanels::OpenGameRwvPanel() {
  OpenPanels(gamerewiev);
  Engine::PlayerPrefs::SetString("gamerewiev", "gamerewiev");
}

void OpenClosePanels::CloseGameRwvPanel() { ClosePanel(gamerewiev); }

void OpenClosePanels::OpenMaxExzoInfoPanel() { OpenPanels(maxExzoReached); }

void OpenClosePanels::CloseMaxExzoInfoPanal() { ClosePanel(maxExzoReached); }
