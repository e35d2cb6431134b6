#pragma once
#include <array>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// The text panel of the old step tutorial: one text per step, moved to the step's place, with a
// forward button where the step allows it and the end button at the last step.
class LeraningPanel : public Engine::Component {
 public:
  static constexpr int stepCount = 23;
  static constexpr int lastStep = stepCount - 1;
  // The place the panel takes when it is created.
  static constexpr int firstPlace = 2;

  Engine::GameObject* tr = nullptr;
  Engine::Button* forwrdBttn = nullptr;
  Engine::Button* endLearningBttn = nullptr;
  Engine::Text* text = nullptr;
  // The places the panel moves between.
  std::vector<Engine::GameObject*> trAll;
  // Place index per step (scene value; one entry more than there are steps).
  std::vector<int> numTransphrmPosition;
  // Whether the forward button shows at each step (scene value).
  std::array<bool, stepCount> buttonOpenClose{};

  // The panel of a step: its text, its place and its buttons. A step out of range is ignored.
  void AppointStep(int step);

 protected:
  void Awake() override;

 private:
  void MoveTo(int place);
};
