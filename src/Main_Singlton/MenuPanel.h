#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// The cloud part of the game menu: the save and load buttons with their confirmation
// sub-panels and progress windows. A running save or load keeps its window open and the menu's
// close buttons and its confirm button disabled until it ends.
class MenuPanel : public Engine::Component {
 public:
  Engine::GameObject* savePanel = nullptr;
  Engine::GameObject* loadPanel = nullptr;
  Engine::Button* saveBttn = nullptr;
  Engine::Button* loadBttn = nullptr;
  Engine::Button* close = nullptr;
  Engine::Button* closeSavePan = nullptr;
  Engine::Button* closeLoadPan = nullptr;
  Engine::GameObject* saveProgressWindow = nullptr;
  Engine::GameObject* loadProgressWindow = nullptr;
  Engine::Text* saveProgresstext = nullptr;
  Engine::Text* loadProgresstext = nullptr;
  Engine::Button* saveCloudBttn = nullptr;
  Engine::Button* laodCloudBttn = nullptr;

  void PressSave();
  void PressLoad();
  void StartSave();
  void EndSave();
  void StartLoad();
  void EndLoad();

 protected:
  // The buttons follow the platform and the sign-in state.
  void OnEnable() override;
  // Hides both sub-panels.
  void OnDisable() override;
};
