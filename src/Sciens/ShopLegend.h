#pragma once
#include "Engine/Core/Component.h"

// The lab's shop of legendary scientists.
class ShopLegend : public Engine::Component {};
