#pragma once
#include "Engine/Core/Component.h"

namespace Engine {

// Clips its descendants to its own rect: the front end cuts their drawing, and taps outside the
// rect do not reach them (a scroll view's viewport carries one).
class RectMask2D : public Component {};

}  // namespace Engine
