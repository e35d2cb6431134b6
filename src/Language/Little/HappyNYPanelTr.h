#pragma once
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The New Year panel's captions, and the message handed to it for its message box.
class HappyNYPanelTr : public Engine::Component {
 public:
  // The two alternative contents the announcement switch shows one of.
  Engine::GameObject* boxNY = nullptr;
  Engine::GameObject* boxD = nullptr;
  Engine::Text* newYearTr = nullptr;
  Engine::Text* newYeardescriptNYTr = nullptr;
  Engine::Text* messageTr = nullptr;

  void Appoint_Translate();
  // The text as it is: it comes from outside, so it is never read as markup.
  void Appoint_Message(const std::string& str);

 protected:
  void OnEnable() override { Appoint_Translate(); }
};
