#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The offer to buy a seat's university slot for neutrinos.
class InfoByUniversitetSlot : public Engine::Component {
 public:
  Engine::Button* byBttn = nullptr;
  Engine::Text* costTxt = nullptr;

  void AppointData();
  void ByUniversitySlot();
  void ClosePanel();

 protected:
  void OnEnable() override { AppointData(); }
};
