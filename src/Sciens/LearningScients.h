#pragma once
#include "Engine/Core/Component.h"

// The science lab's tutorial.
class LearningScients : public Engine::Component {};
