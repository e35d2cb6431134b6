#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The six texts of the cell display panel; rewritten every second, so they follow the language.
class VisualOptionPanel_TR : public Engine::Component {
 public:
  Engine::Text* topText = nullptr;
  Engine::Text* standartText = nullptr;
  Engine::Text* standartDescriptText = nullptr;
  Engine::Text* groupText = nullptr;
  Engine::Text* groupDescript1Text = nullptr;
  Engine::Text* groupDescript2Text = nullptr;

  void AppointText();

 protected:
  void Awake() override;
};
