#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
class PrestigeCompPanel;

// The data centre's tutorial: once the first transistor prestige is possible it points the
// player to the prestige panel, keeps the panel's other choices closed until the prestige is
// placed, explains the result and ends for good ("LearningCompReady") when its last hint is
// closed.
class LearningComp : public Engine::Component {
 public:
  static constexpr const char* readyKey = "LearningCompReady";

  // The tutorial's root; its per-frame step logic runs while it is shown.
  Engine::GameObject* thisGo = nullptr;
  // The hint over the data-centre screen once a prestige is possible.
  Engine::GameObject* fisrtPrstigePanel = nullptr;
  // The hint inside the prestige panel.
  Engine::GameObject* panelInPrestigPanel = nullptr;
  // The closing explanation after the first prestige.
  Engine::GameObject* seeWhatYuoDoPanel = nullptr;
  PrestigeCompPanel* prestigePanel = nullptr;
  std::vector<Engine::Button*> allButtons;
  // 0 waiting for a prestige, 1 waiting for it to be placed, 2 closing explanation shown.
  int step = 0;

  // After a full game reset: from the first step again unless the tutorial was finished.
  void StartBlock();
  // After a cloud load: hidden for good if the loaded game had finished it.
  void LoadGame();
  // The closing explanation's control.
  void LearningEnd();
  // The prestige panel may not be left until the first prestige has been placed.
  bool HoldsPrestigePanel() const;

 protected:
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  void HideHints();
};
