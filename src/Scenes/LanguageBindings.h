#pragma once

namespace Engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace Engine
struct MainScene;
class Language;

// The texts of the main screen that come from the text table, and the settings screen with the
// language arrows and the flag (one variant for the games-service platform, one for the
// others). Built into the main scene after MainScene::Build has made the HUD.
struct LanguageBindings {
  // One settings screen variant.
  struct Settings {
    Engine::GameObject* panel = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* languageCaption = nullptr;
    Engine::Image* flag = nullptr;
    Engine::Button* previous = nullptr;
    Engine::Button* next = nullptr;
    Engine::Button* close = nullptr;
    Engine::Text* numberFormatCaption = nullptr;
    Engine::Button* scientific = nullptr;  // the number-format option 1
    Engine::Button* letters = nullptr;     // the number-format option 2
  };

  Engine::GameObject* menuCanvas = nullptr;
  Engine::Button* settingsButton = nullptr;
  Engine::Text* energyCaption = nullptr;
  Engine::Text* autoMergeCaption = nullptr;
  Settings settings;
  Settings settingsIOS;

  // Adds the captions to the HUD, builds both settings screens on a canvas of their own, wires
  // them to the hub's Language and panel switchboard, and puts the settings button on the HUD.
  static LanguageBindings Build(Engine::Scene& scene, MainScene& main);
};
