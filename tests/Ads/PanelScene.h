#pragma once
// The reward scene with the real boosts panel and the shared HUD button built on it, as the main
// scene builds them.
#include <string>
#include <vector>

#include "Ads/AdsPanel.h"
#include "Ads/RewBlocks/AllBonusForQuant.h"
#include "Ads/RewardScene.h"
#include "Engine/Core/GameObject.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/BuildRewards.h"

struct PanelScene : RewardScene {
  Engine::GameObject* hud = nullptr;
  Engine::GameObject* layer = nullptr;
  RewardsWiring w;

  explicit PanelScene(bool withSave = false) : RewardScene(withSave) {
    hud = scene->CreateObject("HUD");
    layer = scene->CreateObject("InfoCanvas");
    w.ads = ads;
    w.doubleEnergyProfit = energy;
    w.antimaterBonus = antimatter;
    w.createTimeBonus = creation;
    w.autoMergeBonus = autoMerge;
    w.getAtomReward = atomReward;
    BuildRewardsScreens(*scene, *hub, w, hud, layer);
    // The switchboard's list now holds the boosts panel.
    panels->StartBlock();
    save->doubleEnergyProfit = energy;
    save->antimaterBonus = antimatter;
    save->createTimeBonus = creation;
  }

  Engine::GameObject* Panel() const { return panels->adsPanel; }
  Engine::GameObject* Row(const std::string& row) const { return panels->adsPanel->Find(row); }
  Engine::Button* Free(const std::string& row) const { return Row(row)->Find("Reward")->GetComponent<Engine::Button>(); }
  Engine::Button* Quant(const std::string& row) const { return Row(row)->Find("Quant")->GetComponent<Engine::Button>(); }
  Engine::GameObject* CoolDown() const { return panels->adsPanel->Find("RewardTimer"); }
  std::string CoolDownText() const { return CoolDown()->Find("Time")->GetComponent<Engine::Text>()->text; }
  Engine::GameObject* HudButton() const { return hud->Find("RewardButton"); }

  // The panel's free-reward buttons that can be pressed now.
  int FreeUsable() const {
    int n = 0;
    for (const char* row : {"DoubleEnergy", "DoubleAntimatter", "CreateTime", "AutoMerge", "GetAtom"})
      n += Free(row)->interactable ? 1 : 0;
    return n;
  }
};
