#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The online event screen's own switchboard of its pop-up panels (help pages, prestige, visual
// options, the low-antimatter warning and the timed boosts).
class OpenClosePanels;

class OpenClose_OnlineFirst_Panel : public Engine::Component {
 public:
  using Panel = Engine::GameObject*;

  static inline OpenClose_OnlineFirst_Panel* instance = nullptr;

  Panel hire_Gun_Scientist_LearnPanel = nullptr;
  Panel rewardContract_LearnPanel = nullptr;
  Panel rate_LearnPanel = nullptr;
  Panel bulletChosePanel_LearnPanel = nullptr;
  Panel prestige_Panel = nullptr;
  Panel prestige_offline_Panel = nullptr;
  Panel visual_Panel = nullptr;
  Panel lohProtonInfo_Panel = nullptr;
  Panel OnlineOne_5x60sec_Panel = nullptr;
  Panel visual_Type_Panel = nullptr;
  Panel animationGo = nullptr;
  // The game's switchboard, for the panels that lie on its panel layer (set by the scene).
  OpenClosePanels* panelLayer = nullptr;

  // The first switchboard to start stays the registered one.
  void StartBlock() {
    if (!instance) instance = this;
  }

  // Each of these shows its panel when hidden and hides it when shown.
  void OpenHire_Gun_ScientistLearnPanel();
  void Open_RwrdContracts_Panel();
  void Open_Rate_Panel();
  void Open_ChooseBullet_Panel();
  void Open_Prestige_Panel();
  void Open_Offline_Prestige_Panel();
  // Opening the visual options never leaves the visual-type panel on top of them.
  void Open_Visual_Panel();
  void Open_Visual_Type_Panel();
  void Open_LohProtonInfo_Panel();
  void Open_OnlineOne_5x60sec_Panel();
  // The offer of prestige for time away is on screen.
  bool IsOfflinePrestigeShown() const;

  static void ResetStatics() { instance = nullptr; }

 protected:
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
