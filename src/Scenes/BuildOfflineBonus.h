#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;
class OfflineBonus;

// The offline bonus: its component under managersParent and its panel on the panel layer (time
// away, the four amounts, free and one-quant doubling, collecting; the close button collects
// too, so Escape never loses a bonus). Sets the switchboard's offlinePanel and the language's
// offline-panel labels. Call after the panel layer is built and before the loader, so the
// switchboard's start lists the panel. The caller hands the result to the save.
OfflineBonus* BuildOfflineBonus(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent,
                                Engine::GameObject* panelLayer);
