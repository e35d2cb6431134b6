#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The captions of the reactor's level-all panel.
class EczoAllUPTranslate : public Engine::Component {
 public:
  Engine::Text* upAllEczo = nullptr;
  Engine::Text* noEczo = nullptr;
  Engine::Text* maxFillingReactor = nullptr;

  void Appoint_Translate();

 protected:
  // Written when the panel first starts and on every language change from then on.
  void Start() override;
};
