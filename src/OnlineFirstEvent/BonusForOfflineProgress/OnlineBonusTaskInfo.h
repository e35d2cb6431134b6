#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The help frame of the bonus-for-progress panel: one page per line.
class OnlineBonusTaskInfo : public Engine::Component {
 public:
  Engine::GameObject* infoFrame = nullptr;
  std::vector<Engine::GameObject*> infoDescriptionArr;
  std::vector<Engine::GameObject*> animationsArr;
  std::vector<Engine::GameObject*> relocButtonsArr;

  void ActivateInfoFrame(int n);
};
