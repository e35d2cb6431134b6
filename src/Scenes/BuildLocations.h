#pragma once
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Scene;
}  // namespace Engine
class CheckLockationAccess;
class FirstVisitToReactor;
class LocationButton;
class NewLocationAcces;
class TransitionToReactor;
struct MainScene;

// One location menu as built: its component, its toggle and its entries by name.
struct LocationMenuWiring {
  LocationButton* menu = nullptr;
  Engine::Button* toggle = nullptr;
  // The open frame's content (shown while the frame is open).
  Engine::GameObject* entries = nullptr;
};

// What the locations' builder made, for tests.
struct LocationsWiring {
  TransitionToReactor* transition = nullptr;
  CheckLockationAccess* check = nullptr;
  // The main field's menu first, then those of the reactor, the collider, the lab, the data
  // centre, the module generator and the online event.
  std::vector<LocationMenuWiring> menus;
  // The main field's menu: a canvas of its own over the HUD, shown with the main field.
  Engine::GameObject* mainMenuCanvas = nullptr;
  Engine::GameObject* scienceRoot = nullptr;
  Engine::GameObject* dataCentreRoot = nullptr;
  Engine::GameObject* cardRoot = nullptr;
  Engine::GameObject* onlineRoot = nullptr;
  // The collider's screen content (hidden while another location is shown).
  Engine::GameObject* colliderContent = nullptr;
  NewLocationAcces* access = nullptr;
  Engine::Button* enterButton = nullptr;
  Engine::Button* buyButton = nullptr;
  // The warning panel's way to the lab's panel that opens the refused location by research.
  Engine::Button* researchButton = nullptr;
  FirstVisitToReactor* gift = nullptr;
  Engine::Button* giftButton = nullptr;
};

// The location switcher with the seven camera and canvas pairs (the lab, the data centre, the
// module generator and the online event get screens of their own), the unlock check, a location
// menu on the main field and on every location screen, and on the panel layer the access panel
// of a locked location, the unlock notice, the reminder and the first-visit gift. Needs the main
// field, the HUD, the panel layer and the reactor's and collider's screens; call before the
// loader is built.
LocationsWiring BuildLocations(Engine::Scene& scene, MainScene& main);
