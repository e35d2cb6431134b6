#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The balance of antimatter, knowledge and neutrinos with the shortcuts into the shop.
class MainValuesPanel : public Engine::Component {
 public:
  Engine::Text* antimaterRestTxt = nullptr;
  Engine::Text* knowledgeRestTxt = nullptr;
  Engine::Text* pretisgeRestTxt = nullptr;

  void Knowledge_AppointText();
  void Prestige_AppointText();
  void Anitmater_AppointText();
  // Opens the shop of the player's region on section option.
  void GoToShop(std::int32_t option);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
