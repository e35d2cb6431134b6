#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The restore control of the element info panel: visible while the player has switched the
// new-element panel off (settings key "NoInfoPanelEachNewElement"); pressing it switches the
// panel on again.
class ShowFacts : public Engine::Component {
 public:
  static constexpr const char* noInfoKey = "NoInfoPanelEachNewElement";

  // The restore control and its label.
  Engine::GameObject* yesShow = nullptr;
  Engine::Text* text = nullptr;

  // The label in the current language.
  void AppointText();
  // The control is shown exactly while the key exists.
  void AppointGOStatus();
  // The press: deletes the key, hides the control, plays "button".
  void ChangeFacktsStatus();

 protected:
  // The label is written once the table exists and again on every language change, for the
  // rest of the run.
  void Start() override;
  void OnEnable() override;
};
