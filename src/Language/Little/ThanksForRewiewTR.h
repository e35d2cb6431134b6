#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The captions of the thanks after the player leaves a review.
class ThanksForRewiewTR : public Engine::Component {
 public:
  Engine::Text* thanks_for_Rw_TR = nullptr;
  Engine::Text* descript_Thanks_TR = nullptr;
  Engine::Text* describleProblem = nullptr;

 protected:
  // Written once, when the thanks first start: they keep that moment's language.
  void Start() override;
};
