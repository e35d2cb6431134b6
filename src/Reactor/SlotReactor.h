#pragma once
#include "Engine/Core/Component.h"

// Marks an object of the reactor's rod field as a slot; it does nothing of its own.
class SlotReactor : public Engine::Component {};
