#pragma once
#include "Engine/Core/Component.h"

namespace Engine {

// What a child asks of the layout group above it, in canvas units; a negative value leaves that
// size to the child's own layout group (or 0 when it has none).
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;
};

}  // namespace Engine
