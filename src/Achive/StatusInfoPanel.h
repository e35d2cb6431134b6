#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class AchiveLineInInfoPanel;

// The list of all ranks with their antimatter per second and the quants of their claims.
class StatusInfoPanel : public Engine::Component {
 public:
  // One line per rank, in rank order.
  std::vector<AchiveLineInInfoPanel*> allStatusLine;
  Engine::Text* topTextTR = nullptr;
  Engine::GameObject* thisGo = nullptr;

  // Title and rank names again in the current language.
  void CheckTranslate();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};
