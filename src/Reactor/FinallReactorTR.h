#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The notice that the current reactor is the last one.
class FinallReactorTR : public Engine::Component {
 public:
  Engine::Text* lastReactorTr = nullptr;

  void Appoint_Translate();

 protected:
  // Written when it starts and on every language change.
  void Start() override;
};
