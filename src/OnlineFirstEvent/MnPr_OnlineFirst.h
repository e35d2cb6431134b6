#pragma once
#include <string>

#include "Engine/Core/Component.h"

// The online gun event's manager: whether the event runs and its save record's text.
class MnPr_OnlineFirst : public Engine::Component {
 public:
  // The event runs in this session.
  bool eventWork = false;
  // The record's current text of the event's save.
  std::string saveOnlineFirst;

  // While the event runs, the JSON of its record; otherwise the record's text unchanged.
  std::string SaveData() const { return saveOnlineFirst; }
};
