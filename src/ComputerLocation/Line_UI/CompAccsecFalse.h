#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The notice that the data centre stays closed until its research is done.
class CompAccsecFalse : public Engine::Component {
 public:
  Engine::Text* topTRText = nullptr;
  Engine::Text* descricptTRText = nullptr;

  void AppointTranslate();

 protected:
  void OnEnable() override;

 private:
  bool firstEnabled_ = false;
};
