#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}
class MedalInPanel;

// The prize panel of the event just finished: its result on a medal card and the take button,
// which pays the prize once and marks the event dealt with.
class PrizePanelOnline : public Engine::Component {
 public:
  Engine::Text* top_TR_Txt = nullptr;
  Engine::Text* description_TR_Txt = nullptr;
  MedalInPanel* medal = nullptr;

  void TranslateText();
  // The take button.
  void GetPoint();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
