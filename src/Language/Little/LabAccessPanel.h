#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The text of the notice that enough energy has unlocked a location, chosen by the location
// unlocked last.
class LabAccessPanel : public Engine::Component {
 public:
  Engine::Text* topText = nullptr;
  Engine::Text* descriptText = nullptr;
  // One picture per location number; the matching one is shown.
  std::vector<Engine::GameObject*> openLoaction;

  // Shows object num of openLoaction and hides every other; a number that is no index hides all.
  void OpenCloseObj(int num);

 protected:
  // Written each time the notice is shown.
  void OnEnable() override;
};
