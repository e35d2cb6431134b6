#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The labels of the antimatter breakdown, in the current language.
class AntimaterInfoPanelTR : public Engine::Component {
 public:
  Engine::Text* topTxt = nullptr;
  Engine::Text* antimaterforMergeTxt = nullptr;
  Engine::Text* baseTxt = nullptr;
  Engine::Text* achivmentTxt = nullptr;
  Engine::Text* reserchTxt = nullptr;
  Engine::Text* reactorTxt = nullptr;
  Engine::Text* modulesTxt = nullptr;
  Engine::Text* colliderTxt = nullptr;
  Engine::Text* onlineTxt = nullptr;
  Engine::Text* complineMerTxt = nullptr;
  Engine::Text* modulesMerTxt = nullptr;
  Engine::Text* onlineMerTxt = nullptr;
  Engine::Text* inputValueTxt = nullptr;

  // Writes every label from the text table (nothing before the hub has built it).
  void AppointText();
};
