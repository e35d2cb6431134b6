#pragma once
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "OnlineControl/LastEventHistory.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class MedalInPanel;

// The medal gallery: one card per result of the history, best medal first, on cards placed in
// the panel in advance.
class MedalOnlinePanel : public Engine::Component {
 public:
  // Builds one card under the given parent (the engine has no copies of objects: the template
  // is the builder of a card).
  std::function<MedalInPanel*(Engine::GameObject* parent)> cardTemplate;
  Engine::GameObject* parentTransform = nullptr;
  // The pre-placed cards and their card components, in the same order.
  std::vector<Engine::GameObject*> medalGO;
  std::vector<MedalInPanel*> medalClass;
  Engine::Text* top_tr_txt = nullptr;

  void AppointText();
  void AppointMedal();
  void IterationMedals();

  // The history's results best first: by medal index, then by share of the players, the
  // history's order kept between equals.
  static std::vector<LastEvent> SortedResults(const std::vector<LastEvent>& events);

 protected:
  void Awake() override;
  void OnEnable() override;
};
