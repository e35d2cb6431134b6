#pragma once
#include "Engine/Core/Component.h"

// The lab's hire shop of ordinary scientists.
class ShopSciens : public Engine::Component {};
