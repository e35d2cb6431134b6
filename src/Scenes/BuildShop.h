#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// The shop: the region lookup, the gift countdowns and the shop manager under managersParent
// (with the scene's HTTP service when it has none yet), and both shop panels on the panel layer,
// general and Russian region, each with its gift and quanta sections, the free gifts, the
// highest-atom slot, the join-or-rate offer and its thank-you panel. Sets the hub's
// locationLoader, giftShop, shopManager, shopAll and shopRu and the switchboard's shopPanel and
// shopPanel_RU. Call after the panel layer is built and before the loader, so the switchboard's
// start lists both panels.
void BuildShop(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent, Engine::GameObject* panelLayer);
