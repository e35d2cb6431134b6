#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Sciens/TextTranslate_ScienseLearning.h"

namespace Engine {
class GameObject;
}

// The science lab's tutorial: seven step panels switched by their own controls, its texts in
// the current language, and the quants paid when it ends.
class LearningScients : public Engine::Component {
 public:
  static constexpr int32_t bonusForLearning = 2;

  // Hidden when the tutorial first starts.
  Engine::GameObject* thisGo = nullptr;
  Engine::GameObject* fisrtPanel = nullptr;
  Engine::GameObject* secondPanel = nullptr;
  Engine::GameObject* thirdPanel = nullptr;
  Engine::GameObject* fourthPanel = nullptr;
  Engine::GameObject* fifthPanel = nullptr;
  Engine::GameObject* sixtPanel = nullptr;
  Engine::GameObject* seventhPanel = nullptr;
  TextTranslate_ScienseLearning textTr;

  // The last step's control: pays the tutorial's quants and hides the last step.
  void CloseLastObj();

 protected:
  // The steps are in the current language whenever the tutorial is shown.
  void OnEnable() override;
  void Start() override;

 private:
  void Translate() { textTr.AppointTrText(); }
};
