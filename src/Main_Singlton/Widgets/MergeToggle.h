#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The auto-merge indicator of the main field.
class MergeToggle : public Engine::Component {
 public:
  Engine::GameObject* autoMergeON = nullptr;
  Engine::GameObject* autoMergeOFF = nullptr;
  Engine::Text* manualText_TXT = nullptr;

  // Shows which of auto and manual merging is on.
  void ChangeStatus();
  void AppointTranslate();

 protected:
  void Start() override;
};
