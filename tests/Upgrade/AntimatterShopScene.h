#pragma once
// The main field with the antimatter shop panel and its HUD button built as the game builds
// them, on the switchboard of the hub scene.
#include <string>
#include <vector>

#include "Atoms/FieldScene.h"
#include "Engine/Core/Canvas.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"
#include "Scenes/BuildAntimatterShop.h"
#include "Upgrade/UpAnimaterBlockk.h"
#include "Upgrade/UpManagAntimat.h"
#include "Upgrade/UpgForAntimater.h"

struct AntimatterShopScene : FieldScene {
  UpManagAntimat* shop = nullptr;
  Engine::GameObject* hud = nullptr;
  Engine::GameObject* layer = nullptr;

  AntimatterShopScene() {
    hud = scene->CreateObject("HUD");
    hud->AddComponent<Engine::Canvas>()->matchWidthOrHeight = 1.0f;
    layer = scene->CreateObject("InfoCanvas");
    layer->AddComponent<Engine::Canvas>()->matchWidthOrHeight = 1.0f;
    BuildAntimatterShop(*scene, *hub, hud, layer);
    shop = upAnti->upManager;
    // The switchboard lists the panel once it exists, as the start-up does.
    panels->StartBlock();
    Begin();
    Played();
  }
  ~AntimatterShopScene() { TXTForm::numberFormat = 1; }

  // The five rows in the panel's order, with the model's level and top of each.
  struct RowRef {
    const char* name;
    UpAnimaterBlockk* block;
    int* level;
    int top;
    int* count;
    float* price;
    void (UpgForAntimater::*buy)();
  };
  std::vector<RowRef> Rows() {
    UpgForAntimater& u = *upAnti;
    return {
        {"boost", shop->antimaterBoostBL, &u.antimeterBoostUP_Lv, 2500, &u.lvltoUP_antimater, &u.costUp_antimater,
         &UpgForAntimater::UpgradeAnimater_Bust},
        {"merge plus", shop->plusLvlMergeBL, &u.mergeAtomPlusUPNew_Lv, 200, &u.lvltoUP_mergeAtom,
         &u.costUp_mergeAtom, &UpgForAntimater::UpgradeAntiMergePlus},
        {"more prestige", shop->morePrestigeBL, &u.morePreatigeUP_Lv, 200, &u.lvltoUP_morePreatige,
         &u.costUp_morePreatige, &UpgForAntimater::UpgradeAntiPrestigeIncrease},
        {"weight prestige", shop->weightPrestigeBL, &u.weightPerstigeUP_Lv, 200, &u.lvltoUP_weightPerstigeUP,
         &u.costUp_weightPerstigeUP, &UpgForAntimater::UpgradeAntiWeightPrestige},
        {"offline", shop->offlineBL, &u.offlineUP_Lv, 47, &u.lvltoUP_offline, &u.costUp_offline,
         &UpgForAntimater::UpgradeOfflineTime},
    };
  }

  void SetAntimatter(float a) { mn->antimatterScore = a; }
  float Antimatter() const { return mn->antimatterScore; }
  // Opens the panel the way the HUD button does and lets the engine start it.
  void Open() {
    panels->OpenUPAntimaterPanel();
    Step(0.02);
  }
  Engine::Button* HudButton() const {
    Engine::GameObject* o = hud->Find("AntimatterShopButton");
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }

  static std::string Formatted(double v) {
    std::string s;
    TXTForm::FormStr(s, v);
    return s;
  }
};
