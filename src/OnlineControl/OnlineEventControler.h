#pragma once
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

class GetPaleyerDatasInServer;

// The state of the current online event: its status and the seconds to its end and start.
class OnlineEventControler : public Engine::Component {
 public:
  // "ACTIVE" while the event runs, "PENDING" while the next one is awaited.
  static inline std::string curentEventStatus;
  static inline int32_t curentTimeToEnd = 0;
  static inline int32_t curentTimeToStart = 0;
  static inline int eventNumber = 0;
  // The base address that answered at start; every request is it followed by its path.
  static inline std::string mainUrl;
  // Type of the known current event ("GUN" for the gun event); empty while none is known.
  static inline std::string curentEventType;
  // Raised with the new status after each event answer and when the running event ends.
  static inline Engine::Event<std::string> startOnline_Event;

  GetPaleyerDatasInServer* server = nullptr;

  // The known current event is the gun event and it runs.
  static bool CheckOnlineStatus_Gun() { return curentEventType == "GUN" && curentEventStatus == "ACTIVE"; }

  static void ResetStatics() {
    curentEventStatus.clear();
    curentTimeToEnd = 0;
    curentTimeToStart = 0;
    eventNumber = 0;
    mainUrl.clear();
    curentEventType.clear();
  }
};
