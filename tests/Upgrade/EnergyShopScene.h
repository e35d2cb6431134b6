#pragma once
// The main field with the panel layer, the energy shop panel and its HUD button built as the
// game builds them, on the switchboard of the hub scene.
#include <cstring>
#include <string>
#include <vector>

#include "Atoms/FieldScene.h"
#include "Engine/Core/Canvas.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/Little/AtomCreateNowIMG.h"
#include "Math-Text-UI/TXTForm.h"
#include "Scenes/MainScene.h"
#include "Language/Language.h"
#include "Scenes/PanelsBuilder.h"
#include "Upgrade/UpManager.h"
#include "Upgrade/UpgradeBlock.h"

struct EnergyShopScene : FieldScene {
  MainScene main;
  UpManager* shop = nullptr;
  Engine::GameObject* hud = nullptr;

  EnergyShopScene() {
    hud = scene->CreateObject("HUD");
    hud->AddComponent<Engine::Canvas>()->matchWidthOrHeight = 1.0f;
    // The panels hand their word labels to the language component, as in the game.
    if (!hub->language) hub->language = Make<Language>("Language");
    main.hub = hub;
    main.camera = camera;
    main.hudCanvas = hud;
    BuildPanels(*scene, main);
    shop = upMoney->upManager;
    // The switchboard lists the shop once it exists, as the start-up does.
    panels->StartBlock();
  }
  ~EnergyShopScene() { TXTForm::numberFormat = 1; }

  UpgradeBlock& Creation() { return *shop->creaeTimeUpBL; }
  UpgradeBlock& AtomLevel() { return *shop->thermoSintezUpBL; }
  UpgradeBlock& TwoAtoms() { return *shop->twoAtomsUpBL; }
  UpgradeBlock& AtomPlus() { return *shop->plusAtomsUpBL; }

  void SetEnergy(LargeNum e) { mn->enegry_scoreNow = e; }
  LargeNum Energy() const { return mn->enegry_scoreNow; }
  void Refresh() { shop->CheckAllButtonAfterUP(); }
  // Opens the shop the way the HUD button does.
  void OpenShop() { hub->openClosePanels->OpenUPPanel(); }
};

inline bool SameBits(LargeNum a, LargeNum b) {
  return std::memcmp(&a.vaL, &b.vaL, sizeof(float)) == 0 && a.poW == b.poW;
}
