#pragma once
// The hub scene with the shop built on a panel layer: both shop panels, the gift countdowns and
// the region lookup, started the way the loader's second stage does.
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Debug.h"
#include "Engine/Net/HttpService.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/HubScene.h"
#include "Scenes/BuildShop.h"
#include "Shop/GiftShops.h"
#include "Shop/LocationLoader.h"
#include "Shop/ShopManager.h"
#include "Shop/ShopPanel.h"

inline void ResetShopStatics() {
  GiftShops::ResetStatics();
  ShopPanel::ResetStatics();
  LocationLoader::ResetStatics();
  ShopManager::ResetStatics();
  Engine::Net::HttpService::ResetStatics();
}

struct ShopScene : HubScene {
  Engine::GameObject* layer = nullptr;
  GiftShops* gifts = nullptr;
  ShopPanel* all = nullptr;
  ShopPanel* ru = nullptr;
  std::vector<std::string> errors;

  // savedQuant / savedAntimater: the countdowns of the saved game (withSave only).
  explicit ShopScene(bool withSave = false, int savedQuant = 0, int savedAntimater = 0) : HubScene(withSave) {
    ResetShopStatics();
    Engine::Random::InitState(7);
    Engine::Debug::SetSink([this](Engine::Debug::Level level, std::string_view line) {
      if (level == Engine::Debug::Level::Error) errors.emplace_back(line);
    });
    save->SVM.timerGitf_Quants = savedQuant;
    save->SVM.timerGitf_Anitmater = savedAntimater;
    layer = scene->CreateObject("InfoCanvas");
    BuildShop(*scene, *hub, nullptr, layer);
    gifts = hub->giftShop;
    all = hub->shopAll;
    ru = hub->shopRu;
    panels->StartBlock();
  }
  ~ShopScene() {
    Engine::Debug::SetSink({});
    scene.reset();
    ResetShopStatics();
  }

  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) EventMaster::timerMain_Event.Raise();
  }
  static Engine::Button* ButtonIn(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* o = root->Find(path);
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }
};
