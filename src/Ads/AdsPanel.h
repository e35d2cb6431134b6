#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
}
class TimerInsidePanel;

// The boosts panel: while it is shown its free-reward buttons follow the shared reward's
// availability and its countdown shows the cool-down left.
class AdsPanel : public Engine::Component {
 public:
  TimerInsidePanel* timerInPanel = nullptr;
  // The panel's free-reward buttons.
  std::vector<Engine::Button*> allRwrd_Bttn;

  // Every free-reward button interactable exactly while the shared reward is available.
  void CheckBttn();
  // The countdown shown with the seconds left while the shared reward cools down, hidden
  // otherwise.
  void CountDownTimer();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
