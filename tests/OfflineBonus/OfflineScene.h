#pragma once
// The hub scene with the reward service, the shop, the panel layer and the offline bonus built
// by its scene builder, on a manual clock. Rates are set by the test; the game starts with Begin.
#include <string>
#include <vector>

#include "Ads/Ads.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Engine/Core/Clock.h"
#include "Engine/Media/AudioEvents.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/HubScene.h"
#include "OfflineBonus/OfflineBonus.h"
#include "Scenes/BuildOfflineBonus.h"

struct OfflineScene : HubScene {
  // The manual clock's local time at the start.
  static constexpr Engine::DateTime start{2024, 1, 1, 12, 0, 0, 0};

  Ads* ads = nullptr;
  OfflineBonus* bonus = nullptr;
  Engine::GameObject* layer = nullptr;
  Engine::GameObject* shop = nullptr;

  // withAds false: no reward service in the scene.
  explicit OfflineScene(bool withAds = true) : HubScene(true) {
    Make<FieldSound>("Sounds");
    if (withAds) ads = Make<Ads>("Ads");
    layer = Panel("InfoCanvas");
    shop = Panel("shopPanel");
    panels->shopPanel = shop;
    bonus = BuildOfflineBonus(*scene, *hub, scene->CreateObject("Managers"), layer);
    // The switchboard lists the panels it keeps up, the offline panel among them.
    panels->StartBlock();

    // Round rates, so every amount is exact: 2500 energy, 1 antimatter, 1 knowledge and
    // 5 flops per second away, capped at 30 minutes.
    mn->moneySpeed = LargeNum(2.5f, 3);
    mn->antimatterSpeed = 2.0f;
    mn->antimatterOffline = 50.0f;
    mn->knowledgeSpeed = 4.0f;
    mn->knowledgeOffline = 25.0f;
    mn->offlineTime = 30;
    comp->flops_speed = 10.0;
    comp->flops_offline = 0.5f;
  }

  ~OfflineScene() {
    OfflineBonus::ResetStatics();
    GenerationPogressPanel::ResetStatics();
    Engine::AudioEvents::Clear();
  }

  // The player left this many seconds before the clock's current time.
  void LeftAgo(double seconds) { OfflineBonus::dateTime_Exit = clock->LocalNow().AddSeconds(-seconds); }

  // Starts the game and lets the first second pass, when the bonus is computed and shown (in
  // frames short enough that game time keeps up with the clock).
  void StartAndWaitForBonus() {
    Begin();
    for (int i = 0; i < 4; ++i) Step(0.25);
  }

  // What the save does when focus comes back.
  void ReturnAfter(double seconds) {
    LeftAgo(0.0);
    clock->Advance(seconds);
    bonus->CalcOfflineTime();
    bonus->StartBlock();
  }

  bool PanelShown() const { return bonus->offlinePanel && bonus->offlinePanel->activeSelf(); }
  Engine::Button* PanelButton(const std::string& name) const {
    Engine::GameObject* o = bonus->offlinePanel->Find(name);
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }

  static std::vector<std::string> Played() {
    std::vector<std::string> keys;
    for (const Engine::AudioCommand& c : Engine::AudioEvents::Drain())
      if (c.kind == Engine::AudioCommand::Kind::Play) keys.push_back(c.key);
    return keys;
  }
  static int Count(const std::vector<std::string>& keys, const std::string& key) {
    int n = 0;
    for (const std::string& k : keys) n += k == key ? 1 : 0;
    return n;
  }
};
