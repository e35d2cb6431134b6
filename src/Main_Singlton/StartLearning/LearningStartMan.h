#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Camera;
class GameObject;
}  // namespace Engine
class Atom;
class LeraningPanel;
class PointerX;
class Slot;

// The old step tutorial of the main field. The game no longer starts it: the hints of
// LearningMngr2 replaced it, and a call of its start only marks it as finished.
class LearningStartMan : public Engine::Component {
 public:
  static constexpr const char* endKey = "LearningEnd";

  // The step, 0 to 22.
  static inline int learningProgress = 0;
  static inline bool learningGenerateAtoms = false;

  Engine::Camera* mainCamera = nullptr;
  Engine::Camera* panelCamera = nullptr;
  Engine::GameObject* learningCanvas = nullptr;
  LeraningPanel* panel = nullptr;
  Slot* slot1 = nullptr;
  Slot* slot2 = nullptr;
  Atom* atom1 = nullptr;
  Atom* atom2 = nullptr;
  Engine::Button* createBttn = nullptr;
  Engine::Button* shopBttn = nullptr;
  Engine::Button* achiveBttn = nullptr;
  Engine::Button* antimaterBttn = nullptr;
  Engine::Button* miniGameBttn = nullptr;
  Engine::GameObject* shopPanel = nullptr;
  Engine::GameObject* achivePanel = nullptr;
  Engine::GameObject* antimaterPanel = nullptr;
  Engine::GameObject* miniGamePanel = nullptr;
  PointerX* pointer = nullptr;
  // The buttons the steps open one by one.
  std::vector<Engine::Button*> closedBttns;

  // Marks the tutorial finished and hides its panel and canvas.
  void StartBlock();
  void ResetGame();
  void OpenEndLearningPanel() {}

  static void ResetStatics() {
    learningProgress = 0;
    learningGenerateAtoms = false;
  }
};
