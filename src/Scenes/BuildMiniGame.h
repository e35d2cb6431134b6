#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;
class MiniGameManager;

// The mini game: its tap indicator with the play button beside the creation button on the HUD,
// and its own canvas (hidden until a game starts) with the walled field, the particle template
// and spawner, the score, timer and particle worth, the catch-all medal button, the result block
// and the close button; wired into the manager under managersParent ("MiniGameManager", made
// when missing), the creation button's AtomCreater and the switchboard. Call after the hub's
// AtomCreater, medal manager and switchboard exist.
MiniGameManager* BuildMiniGame(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent,
                               Engine::GameObject* hudCanvas);
