#pragma once

namespace Engine {
class Button;
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;
class MenuPanel;

// The cloud save and load of the settings screen: two buttons in the screen, each opening its
// confirmation sub-panel with a progress window, wired to the games-service bridge. menu is
// the settings screen, close its close button.
MenuPanel* BuildCloudMenu(Engine::Scene& scene, LnObj& hub, Engine::GameObject* menu, Engine::Button* close);
