#pragma once
#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The confirmation of a chosen reactor bonus: its picture and what it gives.
class ReactorBonusAnimationPanel : public Engine::Component {
 public:
  std::vector<std::string> allBous_Sprt;
  std::array<std::string, 6> allBous_str;
  Engine::Image* mainImg = nullptr;
  Engine::Text* bonusValTxt = nullptr;
  Engine::Text* resourseConectedTr = nullptr;

 protected:
  void OnEnable() override;
};
