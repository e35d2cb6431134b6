#pragma once
#include <functional>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The achievements panel's header: the rank number and the rows of tracks whose locations are
// open, plus the button to the medals of past online events.
class AchivePanel : public Engine::Component {
 public:
  Engine::GameObject* reactor = nullptr;
  Engine::GameObject* knowledge = nullptr;
  Engine::GameObject* generatorLvl = nullptr;
  Engine::GameObject* createdcard = nullptr;
  Engine::GameObject* compLine = nullptr;
  Engine::GameObject* colliderR = nullptr;
  Engine::Text* statusLvl_ValTxt = nullptr;
  Engine::GameObject* medalBttnGO = nullptr;
  // How many past online events the history holds; the medal button shows from one on. Unset
  // means no history yet.
  std::function<int()> pastOnlineEvents;

  // The rank number label registered by the panel when it starts.
  static inline Engine::Text* status_Val_Stat = nullptr;

  // Writes the rank number (rank + 1) into the registered label.
  static void AppointText();
  static void ResetStatics() { status_Val_Stat = nullptr; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
};
