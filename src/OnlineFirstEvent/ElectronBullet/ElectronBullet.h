#pragma once
#include <cstdint>
#include <string>

// One kind of bullet of the event's gun.
struct ElectronBullet {
  int32_t num = 0;
  float powerMin = 1.0f;
  float powerMax = 1.0f;
  float speedBonus = 1.0f;
  float critPower = 1.0f;
  // Main-game antimatter per atom filled.
  float impulseCost = 0.0f;
  std::string bulletSprite;
};
