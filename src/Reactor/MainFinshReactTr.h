#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The final congratulation of a finished reactor.
class MainFinshReactTr : public Engine::Component {
 public:
  Engine::Text* finishreactorTr = nullptr;

  void Appoint_Translate();

 protected:
  // Written when it starts and on every language change.
  void Start() override;
};
