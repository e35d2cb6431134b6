#pragma once
#include <vector>

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;
class AllTraps;
class BoxAntimater;
class DataBaseCollider;
class OpenCloseCollider;
class ParticleMan;
class Trap;

// The collider in the main scene.
struct ColliderWiring {
  // The collider's screen, built inactive; location switching shows it.
  Engine::GameObject* root = nullptr;
  OpenCloseCollider* openCloseCollider = nullptr;
  ParticleMan* particleMan = nullptr;
  DataBaseCollider* dataBaseCollider = nullptr;
  AllTraps* allTraps = nullptr;
  BoxAntimater* boxAntimater = nullptr;
  std::vector<Trap*> traps;
};

// Creates the collider's switchboard and shot controller under managersParent (they stay
// active, so their start runs after the loader's creation stage), its state and trap list when
// the hub has none yet, and under an inactive root the 16 traps (the one of a new game open),
// the antimatter box, the shot controls and the switchboard's panels; sets the hub's fields.
// The shot controller takes the collider's legendary seat when the lab's seats exist already.
// Call before the loader is built.
ColliderWiring BuildCollider(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent);
