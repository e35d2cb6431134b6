#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Shop/GiftBlock.h"
#include "Shop/GiftShopPanel.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// One variant of the shop screen (general or Russian region): its sections, the two free gifts
// and the join-or-rate offer of the first claim.
class ShopPanel : public Engine::Component {
 public:
  // A shop panel is shown (shared by both variants).
  static inline bool isOpen = false;

  std::vector<Engine::GameObject*> storeSections;
  std::vector<Engine::GameObject*> buttonGlow;  // the tab glow of each section, same indices
  GiftBlock antimater_Bonus;
  GiftBlock quants_Bonus;  // the auto-merge gift
  GiftShopPanel giftShopPanel;
  Engine::GameObject* thanksForRewiew_Panel_G0 = nullptr;
  Engine::GameObject* shopGiftAnimAM = nullptr;
  Engine::GameObject* shopGiftAnimMerge = nullptr;
  Engine::Text* amCounterValueText = nullptr;
  Engine::Text* mergeCounterValueText = nullptr;

  // Shows the given section with its glow and hides every other shown one with its glow.
  void PressStoreSections(Engine::GameObject* section);
  // Closes whichever variant is shown.
  void ClosePanel();
  void GetAtnimaterBonus();
  void GetAutoMergeBonus();
  void OpenFeedbackPanel();
  void PressToJoinUs_Telegram();
  void PressToJoinUs_Discord();
  void Press_RateUS();

  static void ResetStatics() { isOpen = false; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The claimed amount as a short animation once the offer was answered, else the gift panel.
  void ShowClaim(float amount, bool antimatter);
};
