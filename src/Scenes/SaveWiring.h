#pragma once
#include <string>

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;
class SaveControler;

// The cloud-save policy's place in the main scene: a SaveControler beside the other managers,
// known to the hub. Call before the loader is built.
SaveControler* BuildSaveWiring(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managers);

// Installs this machine's games service for the session: its slots are files in
// <dataDir>/cloud.
void UseLocalGamesService(const std::string& dataDir);
