#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
struct MainScene;
class LearningMngr2;

// The tutorial of the main field: its manager under managersParent, its hint bubbles and hands
// on the HUD (under the panel layer, over the field), the swipe hand over the two first slots,
// one hand per achievement block and the learning prize panel on the panel layer. Also the
// screen fitting, which the layouts read when they are created. Sets the hub's
// learningManager2. Call after the HUD, the energy shop, the achievements and the panel layer
// are built, and before the loader.
LearningMngr2* BuildTutorial(Engine::Scene& scene, MainScene& main, Engine::GameObject* managersParent,
                             Engine::GameObject* panelLayer);
