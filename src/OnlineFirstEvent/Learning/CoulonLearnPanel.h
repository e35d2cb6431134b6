#pragma once
#include "Engine/Core/Component.h"

// A marker on the event tutorial's panel; it carries no state of its own.
class CoulonLearnPanel : public Engine::Component {};
