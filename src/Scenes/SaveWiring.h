#pragma once
#include <string>

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class GPServises;
class LnObj;
class SaveControler;

// The scene's games-service bridge, made under "Managers" the first time it is asked for.
GPServises* GamesServiceBridge(Engine::Scene& scene);

// The cloud-save policy's place in the main scene: a SaveControler beside the other managers,
// known to the hub, making its copies through the games-service bridge. Call before the loader
// is built; a second call returns the controller already built.
SaveControler* BuildSaveWiring(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managers);

// Installs this machine's games service for the session: its slots are files in
// <dataDir>/cloud.
void UseLocalGamesService(const std::string& dataDir);
