#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The caption of the notice that the current reactor is the last one.
class FinallFilingReactorTr : public Engine::Component {
 public:
  Engine::Text* lastReactorTr = nullptr;

  void Appoint_Translate();

 protected:
  // Written when the panel first starts and on every language change from then on.
  void Start() override;
};
