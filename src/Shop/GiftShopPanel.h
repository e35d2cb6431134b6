#pragma once

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The panel a first claimed gift opens: what was taken, and an offer to join the community or
// to rate the game.
struct GiftShopPanel {
  Engine::GameObject* panel = nullptr;
  Engine::GameObject* antimater_Bonus = nullptr;
  Engine::GameObject* quant_Bonus = nullptr;
  Engine::Text* antimater_Bonus_Txt = nullptr;
  Engine::Text* quant_Bonus_Txt = nullptr;
  Engine::GameObject* joinToUs = nullptr;
  Engine::GameObject* rateUs = nullptr;

  void OpenPanel();
  // One of the two offers, with equal chance.
  void DefineObject();
  void AntimBonus(float bonus);
  void AutoMergeBonus(float bonus);
};
