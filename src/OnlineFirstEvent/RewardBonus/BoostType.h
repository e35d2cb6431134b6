#pragma once
#include <cstdint>

// What an event boost multiplies.
enum class BoostType : int32_t { SpeedGun = 0, Mev = 1, Prestige = 2 };
