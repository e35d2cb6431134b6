#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class LnObj;

// The HUD panels: the antimatter breakdown (its toggle in the header, the breakdown under it),
// the quant balance that opens the shop's quanta section (with a gift marker of the shop), the
// sort button, and the reset confirmation panel on the panel layer. Uses the hub's
// antimaterInfoPanel (created if the scene has none), giftShop and openClosePanels; sets the
// switchboard's reset_Game_WarningPanel and the merger's and creator's sorts. Call after the
// shop and the merger are built and before the loader.
void BuildHud(Engine::Scene& scene, LnObj& hub, Engine::GameObject* hudCanvas, Engine::GameObject* panelLayer);
