#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The data centre's tutorial: shown at step 0 until it has been finished once
// ("LearningCompReady").
class LearningComp : public Engine::Component {
 public:
  static constexpr const char* readyKey = "LearningCompReady";

  Engine::GameObject* learningObj = nullptr;
  // The tutorial's three panels.
  std::vector<Engine::GameObject*> panels;
  int step = 0;

  void StartBlock();
  // After a reload: hides the tutorial and its panels once it has been finished.
  void LoadGame();
};
