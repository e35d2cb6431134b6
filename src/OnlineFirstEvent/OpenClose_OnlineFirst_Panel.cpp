#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"

#include "Engine/Core/GameObject.h"

namespace {

// A panel the layout left out is skipped rather than dereferenced.
void Toggle(Engine::GameObject* panel) {
  if (panel) panel->SetActive(!panel->activeSelf());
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
  if (Shown(visual_Panel) && Shown(visual_Type_Panel)) Open_Visual_Type_Panel();
}

void OpenClose_OnlineFirst_Panel::Open_Visual_Type_Panel() {
  Toggle(visual_Type_Panel);
  Toggle(animationGo);
}

void OpenClose_OnlineFirst_Panel::Open_LohProtonInfo_Panel() { Toggle(lohProtonInfo_Panel); }

void OpenClose_OnlineFirst_Panel::Open_OnlineOne_5x60sec_Panel() { Toggle(OnlineOne_5x60sec_Panel); }

bool OpenClose_OnlineFirst_Panel::IsOfflinePrestigeShown() const {
  return prestige_offline_Panel && prestige_offline_Panel->activeSelf();
}
