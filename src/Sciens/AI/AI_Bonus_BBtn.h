#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// A shortcut to a pair's bonus panel, with the pair's two values on it: 1 the energy pair, 2 the
// data-centre pair; any other number opens the pair chosen last.
class AI_Bonus_BBtn : public Engine::Component {
 public:
  int bonus_numb = 0;
  Engine::GameObject* thisGo = nullptr;
  Engine::Text* multiplierTxt = nullptr;
  Engine::Text* timeTxt = nullptr;
  Engine::GameObject* bonus_Panel_AI = nullptr;

  // Shown exactly while the AI lab is open.
  void CheckOpenStatus();
  void Appoint_Data_Text();
  void PressBttn();

 protected:
  void Awake() override;
  void OnDisable() override;
};
