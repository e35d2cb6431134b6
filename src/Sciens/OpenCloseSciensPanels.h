#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The science lab's own panel switchboard: every modal panel of the lab with the shared backdrop
// and the open and close sounds; other locations reach the lab's panels through it.
class OpenCloseSciensPanels : public Engine::Component {
 public:
  static inline OpenCloseSciensPanels* instanse = nullptr;

  Engine::GameObject* shopSciensPanel = nullptr;
  Engine::GameObject* breakScientInfo = nullptr;
  Engine::GameObject* shopInfoSciensPanel = nullptr;
  Engine::GameObject* infoSciensPanel = nullptr;
  Engine::GameObject* byUniverSlotPanel = nullptr;
  // The research tree panel; while it is shown the knowledge writer refreshes its text too.
  Engine::GameObject* researchBlock = nullptr;
  Engine::GameObject* researchInfoPanel = nullptr;
  // The open-a-new-location panel; it reads ColliderInfoBlock::locationNumber when shown.
  Engine::GameObject* colliderFirstInfo = nullptr;
  Engine::GameObject* medalInfo = nullptr;
  Engine::GameObject* LearningPanel = nullptr;
  // The lab's backdrop behind its panels.
  Engine::GameObject* fakePanel = nullptr;

  void StartBlock() {
    if (!instanse) instanse = this;
  }

  void OpenShopPanel();
  void CloseShopPanel();
  void OpenInfoScienistPanel();
  void CloseInfoScienistPanel();
  void OpenInfoBreakScientPanel();
  void CloseInfoBreakScientPanel();
  void OpenInfoShopScienistPanel();
  void CloseInfoShopScienistPanel();
  void OpenResearchInfoPanel();
  void CloseResearchInfoPanel();
  void OpenResearchBlockPanel();
  void CloseResearchBlockPanel();
  void OpenLearningPanelPanel();
  void CloseLearningPanelPanel();
  void OpenUniverSlotPanel();
  void CloseUniverSlotPanel();
  // The open-a-new-location panel for a location not yet opened by research.
  void OpenColliderFirstPanel();
  void OpenReactorFirstPanel();
  void OpenCompLimeFirstPanel();
  void CloseColliderFirstPanel();
  void CloseReactorFirstPanel();
  // The medal slot info panel for medal num, or for the next medal to be opened (no sound).
  void OpenMedalPanel(int num);
  void OpenMedalPanel();
  void CloseMedalOpenPanelPanel();
  void OpenSound();
  void CloseSound();

  static void ResetStatics() { instanse = nullptr; }

 protected:
  void OnDestroy() override {
    if (instanse == this) instanse = nullptr;
  }

 private:
  void Show(Engine::GameObject* panel, bool on);
  static bool Shown(const Engine::GameObject* panel);
  void OpenLocationPanel(bool researched, int locationNumber);
};
