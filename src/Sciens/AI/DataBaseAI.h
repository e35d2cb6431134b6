#pragma once
#include "Engine/Core/Component.h"

// The static table of the AI lab: each bonus line's gain per level.
class DataBaseAI : public Engine::Component {};
