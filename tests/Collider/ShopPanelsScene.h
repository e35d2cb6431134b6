/*
 * Builds the main scene in a fixed order and leaves it on the collider's screen, ready for panel
 * tests. Store, random seed and analytics recording are set up before the scene is built, and the
 * first-open flag is written before Begin. The research flag is then set before the switch to the
 * collider, and one frame runs before the screen object is looked up. The accessors go through the
 * hub to the live components, so they hold no state of their own.
 */
#pragma once
// The game's main scene, headless, with the collider's panels and the hub's collider objects at
// hand; the collider's screen is shown, as the location switch shows it.
#include <string>

#include "Ads/Ads.h"
#include "Collider/AllTraps.h"
#include "Collider/ByAttemps.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/InfoByTraps.h"
#include "Collider/OpenCloseCollider.h"
#include "Collider/ParticleMan.h"
#include "Collider/Trap.h"
#include "Collider/UpTrapInfo.h"
#include "Collider/infoBoxAntim.h"
#include "Engine/Core/Random.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Math-Text-UI/TXTForm.h"
#include "SceneHarness.h"
#include "Sciens/Researh/DataBaseResearh.h"

struct ShopPanelsScene : MainSceneHarness {
  Engine::GameObject* shop = nullptr;
  Engine::GameObject* screen = nullptr;

  explicit ShopPanelsScene(bool withStore = false) {
    RegisterGameStatics();
    // With withStore set, the store already in use is kept, so a test can start from values it
    // saved earlier.
    if (!withStore) Engine::PlayerPrefs::UseMemoryStore();
    Engine::Random::InitState(1613);
    RecordAnalytics();
    BuildMain();
    // A scene without a shop gets an inactive placeholder, so tests can still tell from activeSelf
    // whether the shop was opened.
    if (!ocp->shopPanel) {
      ocp->shopPanel = scene->CreateObject("ShopStandIn", scene->Find("InfoCanvas"));
      ocp->shopPanel->SetActive(false);
    }
    shop = ocp->shopPanel;
    Engine::PlayerPrefs::SetFlag("ColliderFirstOpen");
    Begin();
    hub->dataBaseResearh->colliderResearchOpen = true;
    hub->transitionTo->OpenCollider();
    scene->Frame();
    screen = scene->Find("Collider/Content");
  }

  DataBaseCollider& collider() const { return *hub->dataBaseCollider; }
  OpenCloseCollider& coll() const { return *hub->openCloseCollider; }
  // The index is not checked here; callers must pass a valid trap number.
  Trap& trap(int i) const { return *hub->allTraps->all_traps[static_cast<size_t>(i)]; }
  ByAttemps& attempts() const { return *coll().byAttemptInfo->GetComponent<ByAttemps>(); }
  InfoByTraps& byTraps() const { return *coll().byTrapsInfo->GetComponent<InfoByTraps>(); }
  UpTrapInfo& upTrap() const { return *coll().upTrapsInfo->GetComponent<UpTrapInfo>(); }
  Engine::Button& ScreenButton(const std::string& path) const {
    return *screen->Find(path)->GetComponent<Engine::Button>();
  }

  // Uses the game's own number formatter, so expected texts follow its format instead of repeating
  // it.
  static std::string Shown(double v) {
    std::string s;
    TXTForm::FormStr(s, v);
    return s;
  }
};
