#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class EnergoGunVisual;

// The event screen's main panel: MeV, the rating score, the player's name, the rating list (or
// how to enter it), the prestige timer and speed, and the upgrade beacons.
class Main_OnlineFirstPanel : public Engine::Component {
 public:
  EnergoGunVisual* gunVis = nullptr;
  Engine::Text* currentMev_Txt = nullptr;
  Engine::Text* currentRate_Txt = nullptr;
  Engine::Text* playerName_Txt = nullptr;
  Engine::GameObject* InfoRatePanel = nullptr;
  Engine::GameObject* rateScrollPanel = nullptr;
  Engine::GameObject* rateBgrLineslPanel = nullptr;
  Engine::GameObject* bttnRatePanel = nullptr;
  Engine::GameObject* scientistBeacon_GO = nullptr;
  Engine::GameObject* upGun_Beacon_GO = nullptr;
  Engine::Text* timer_Prestige_Txt = nullptr;
  Engine::Text* speed_Prestige_Txt = nullptr;
  // Switched to the rating list for good in this run.
  bool playerInRate = false;

  void AppointText_Mev();
  void AppointText_Rate();
  void RatePanel();
  void AppointPrestigeTimer(int32_t seconds);
  void AppointPrestige_Speed(float speed);

 protected:
  void OnEnable() override;
};
