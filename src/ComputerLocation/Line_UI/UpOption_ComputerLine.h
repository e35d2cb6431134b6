#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The data centre's level-up option: how far one press of a line's level-up button goes.
class UpOption_ComputerLine : public Engine::Component {
 public:
  // 0 one level per press, 1 up to the next milestone, 2 as many levels as can be paid.
  static inline int upOption = 0;
  Engine::Text* textMesh = nullptr;

  void AppointText();
  // The toggle's press: 0 -> 1 -> 2 -> 0.
  void ChooseUpOption();

  static void ResetStatics() { upOption = 0; }

 protected:
  void Awake() override;
};
