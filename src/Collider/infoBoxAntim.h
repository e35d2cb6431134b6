#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}
class BoxAntimater;

// The antimatter box's information panel: the generator's rate and how far the current step is
// filled.
class infoBoxAntim : public Engine::Component {
 public:
  BoxAntimater* boxAntimater = nullptr;
  Engine::Text* filingNumbers = nullptr;
  Engine::Text* antimaterProfit = nullptr;

 protected:
  void OnEnable() override;
};
