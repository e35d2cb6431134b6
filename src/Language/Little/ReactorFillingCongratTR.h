#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The captions of the congratulation on a full reactor.
class ReactorFillingCongratTR : public Engine::Component {
 public:
  Engine::Text* congratulatedTR = nullptr;
  Engine::Text* reactorFillingTR = nullptr;
  Engine::Text* directEnergyTr = nullptr;
  Engine::Text* confirmTr = nullptr;
  Engine::Text* noConfirmTr = nullptr;

  void Appoint_Translate();

 protected:
  // Written when the panel first starts and on every language change from then on.
  void Start() override;
};
