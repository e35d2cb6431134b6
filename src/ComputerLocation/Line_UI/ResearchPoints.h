#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// One technology marker of the data-centre screen: not open, in progress or opened, with the
// techno points it grants and a badge while they are still to be earned this cycle.
class ResearchPoints : public Engine::Component {
 public:
  Engine::Text* quaTP = nullptr;
  Engine::GameObject* noOpen = nullptr;
  Engine::GameObject* inProgress = nullptr;
  Engine::GameObject* opened = nullptr;
  Engine::GameObject* resource_availabilityGO = nullptr;
  int technologeNum = 0;

  void NoOpen();
  void InProgress();
  void Opened();
  void AppointTextVAlue(int qua);
  void HaveResousre(bool resource_availability);
  // The press: the technology card of this technology.
  void PressBttnTechno();
};
