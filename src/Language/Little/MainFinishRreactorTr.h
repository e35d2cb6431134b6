#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The caption of the notice that the reactor has reached its power limit.
class MainFinishRreactorTr : public Engine::Component {
 public:
  Engine::Text* finishreactorTr = nullptr;

  void Appoint_Translate();

 protected:
  // Written when the panel first starts and on every language change from then on.
  void Start() override;
};
