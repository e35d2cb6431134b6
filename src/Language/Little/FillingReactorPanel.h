#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The reactor's filling panel: its captions in the current language, the factor the next
// reactor level brings and the filling out of 888.
class FillingReactorPanel : public Engine::Component {
 public:
  Engine::GameObject* thisGo = nullptr;
  Engine::Text* bustForNextReactor_ValTxt = nullptr;
  Engine::Text* currentFilling_ValTxt = nullptr;
  Engine::Text* currentFilling_Tr = nullptr;
  Engine::Text* fillReactorBonus = nullptr;
  Engine::Text* prestigeReactor = nullptr;

  void Appoint_Translate();
  // The progress display, only while the panel is shown.
  void ChangeReactorProgress();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void WriteProgress();
};
