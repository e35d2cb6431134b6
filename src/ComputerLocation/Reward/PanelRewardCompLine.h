#pragma once
#include <array>
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class RewardBlockCompLine;

// The panel of a data-centre offer: what the current offer gives, taken free or for 4 quants.
class PanelRewardCompLine : public Engine::Component {
 public:
  RewardBlockCompLine* rewardMainCompLine = nullptr;
  // The running-boost display, shown when a boost starts.
  Engine::GameObject* bonusIcon = nullptr;
  Engine::Text* top_TRTxt = nullptr;
  Engine::Text* decript_TRTxt = nullptr;
  Engine::Text* costQuant_VlTxt = nullptr;
  // The flops line, shown for the flops offers.
  Engine::GameObject* flopPointTextGO = nullptr;
  Engine::Text* flopsPointsBonus_VlTxt = nullptr;
  // The flops a flops offer pays, fixed when the panel is shown.
  double flopsPointsBonus_Value = 0;
  Engine::Button* rwrdBttn = nullptr;
  Engine::Button* quantBttn = nullptr;
  Engine::Image* mainImage = nullptr;
  // One picture per offer kind.
  std::array<std::string, 4> allSprts;

 protected:
  void Start() override;
  void OnEnable() override;
};
