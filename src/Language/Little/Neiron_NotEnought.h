#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The caption of the AI lab's notice that no free neuron is left to assign.
class Neiron_NotEnought : public Engine::Component {
 public:
  Engine::Text* not_Enough_Neurons_AI = nullptr;

  void Appoint_Translate();

 protected:
  // Written when the notice first starts and on every language change from then on.
  void Start() override;
};
