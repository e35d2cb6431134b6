/*
 * Flips the event's pop-up panels: each Open method hides its panel if it is already showing. A
 * caller that needs a panel to stay open must check its state first, as the offline prestige offer
 * does through IsOfflinePrestigeShown. Toggle chooses between setting the object directly and
 * going through the game's switchboard.
 */
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"

#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Main_Singlton/OpenClosePanels.h"

namespace {

// A panel the layout left out is skipped rather than dereferenced. A panel on the game's panel
// layer is shown and hidden through the game's switchboard, which raises the layer under it.
void Toggle(Engine::GameObject* panel) {
  if (!panel) return;
  // The layer comes from the registered instance, so before one registers, panels are switched
  // directly.
  OpenClosePanels* layer = OpenClose_OnlineFirst_Panel::instance ? OpenClose_OnlineFirst_Panel::instance->panelLayer : nullptr;
  const bool onLayer = layer && layer->infoCanvas && panel->IsChildOf(layer->infoCanvas->gameObject());
  if (!onLayer) {
    panel->SetActive(!panel->activeSelf());
  } else if (panel->activeSelf()) {
    layer->ClosePanel(panel);
  } else {
    layer->OpenPanels(panel);
  }
}

bool Shown(const Engine::GameObject* panel) { return panel && panel->activeSelf(); }

}  // namespace

void OpenClose_OnlineFirst_Panel::OpenHire_Gun_ScientistLearnPanel() { Toggle(hire_Gun_Scientist_LearnPanel); }

void OpenClose_OnlineFirst_Panel::Open_RwrdContracts_Panel() { Toggle(rewardContract_LearnPanel); }

void OpenClose_OnlineFirst_Panel::Open_Rate_Panel() { Toggle(rate_LearnPanel); }

void OpenClose_OnlineFirst_Panel::Open_ChooseBullet_Panel() { Toggle(bulletChosePanel_LearnPanel); }

void OpenClose_OnlineFirst_Panel::Open_Prestige_Panel() { Toggle(prestige_Panel); }

void OpenClose_OnlineFirst_Panel::Open_Offline_Prestige_Panel() { Toggle(prestige_offline_Panel); }

void OpenClose_OnlineFirst_Panel::Open_Visual_Panel() {
  Toggle(visual_Panel);
  // Tested after the toggle, so it holds only when the options have just opened; the type panel,
  // being shown, is then closed by its own toggle.
  if (Shown(visual_Panel) && Shown(visual_Type_Panel)) Open_Visual_Type_Panel();
}

void OpenClose_OnlineFirst_Panel::Open_Visual_Type_Panel() {
  Toggle(visual_Type_Panel);
  // Flipped separately, so it matches the type panel only if both began in the same state.
  Toggle(animationGo);
}

void OpenClose_OnlineFirst_Panel::Open_LohProtonInfo_Panel() { Toggle(lohProtonInfo_Panel); }

void OpenClose_OnlineFirst_Panel::Open_OnlineOne_5x60sec_Panel() { Toggle(OnlineOne_5x60sec_Panel); }

bool OpenClose_OnlineFirst_Panel::IsOfflinePrestigeShown() const {
  return prestige_offline_Panel && prestige_offline_Panel->activeSelf();
}
