#pragma once
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Scene;
class Slider;
}  // namespace Engine
class LnObj;
class AntimaterCreator;
class ByAttemps;
class Carriage;
class InfoByTraps;
class UpTrapInfo;
class infoBoxAntim;
struct ColliderWiring;

// What the collider's panels and its antimatter field add to the collider screen.
struct ColliderPanels {
  // The field the antimatter particles fly in and the carriages turn round.
  Engine::GameObject* antimatterField = nullptr;
  AntimaterCreator* antimaterCreator = nullptr;
  std::vector<Carriage*> carriages;
  InfoByTraps* infoByTraps = nullptr;
  UpTrapInfo* upTrapInfo = nullptr;
  ByAttemps* byAttemps = nullptr;
  infoBoxAntim* infoBox = nullptr;
  // The screen's openers.
  Engine::Button* buyAttemptsBttn = nullptr;
  Engine::Button* boxBttn = nullptr;
  Engine::Button* carriageInfoBttn = nullptr;
  Engine::Button* learningBttn = nullptr;
  // The trap panels' and the attempts shop's own buttons.
  Engine::Button* byTrapsClose = nullptr;
  Engine::Button* upTrapsClose = nullptr;
  Engine::Button* openAllTrapsBttn = nullptr;
  Engine::Button* attemptsQuantBttn = nullptr;
};

// Builds, over the collider screen of w: the antimatter emitter with its carriages, the tap on
// every trap, the openers of the box, carriage, help and attempts panels, and the contents of
// the switchboard's panels with their captions bound to the language. Sets the hub's emitter.
ColliderPanels BuildColliderPanels(Engine::Scene& scene, LnObj& hub, const ColliderWiring& w);
