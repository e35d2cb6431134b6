#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// The event-end panel shown while the prizes are waited for, with the wait's countdown.
class WaitRewadrForOnlinePanel : public Engine::Component {
 public:
  Engine::Text* timer_Txt = nullptr;
  Engine::Text* congratulated_tr_Txt = nullptr;
  Engine::Text* descpript_EventEnd_AwaitPrize_TR_Txt = nullptr;

  void Appoint_Translate();
  // The seconds left of the wait as minutes and seconds; empty once the wait is over.
  void AppointTimer();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
