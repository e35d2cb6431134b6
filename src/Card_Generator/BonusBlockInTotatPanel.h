#pragma once
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// One row of the bonus-set panel: a kind's icon, name and summed value.
class BonusBlockInTotatPanel : public Engine::Component {
 public:
  Engine::GameObject* thisGo = nullptr;
  Engine::Image* iconImg = nullptr;
  Engine::Text* bonusName = nullptr;
  Engine::Text* bonusValue = nullptr;

  void AppointDatas(int bonusNum, float bonusValue1, std::string bonusNameTxt);
  void CloseObj();
  void ChangeTranslate(std::string bonusNameTxt);
};
