#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The injections line's information panel: what the line does and its current value.
class ConstBonusInfoPanel : public Engine::Component {
 public:
  Engine::Text* topTr_AI = nullptr;
  Engine::Text* descriptTr_AI = nullptr;
  Engine::Text* currentValueTr_AI = nullptr;
  Engine::Text* curVal_Text = nullptr;

  void Appoint_Translate();

 protected:
  void Start() override;
  void OnEnable() override;
};
