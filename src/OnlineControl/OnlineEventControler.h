#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Net/HttpClient.h"
#include "OnlineControl/LastEventHistory.h"
#include "OnlineControl/ServerRecords.h"

class GetPaleyerDatasInServer;
class MnPr_OnlineFirst;

// Follows the game server's timed event: finds a server that answers, starts the gun event or
// the lines that fill between events, counts down to the event's end and to the next start on
// the one-second tick, and at an event's end fetches the player's result and prizes.
class OnlineEventControler : public Engine::Component {
 public:
  static constexpr const char* active = "ACTIVE";
  static constexpr const char* pending = "PENDING";
  static constexpr const char* gun = "GUN";
  static constexpr const char* currentEvent = "/api/v1/event";
  static constexpr int checkSErverTime_Timer = 60;
  // A pending event is taken to start this long before it completes.
  static constexpr int64_t pendingEventLength = 432000;
  // The least time away that pays the event's offline prestige.
  static constexpr int64_t minOfflineGap = 180;
  static constexpr float eventTimeoutSeconds = 10.0f;
  static constexpr float retrySeconds = 60.0f;
  static constexpr float participationRetrySeconds = 10.0f;
  static constexpr int32_t prizeWaitSeconds = 300;

  static inline OnlineEventControler* instance = nullptr;
  // The event whose previous result has been dealt with; saved.
  static inline int32_t eventNumber = 0;
  // The event whose progress this device keeps (its save was last reset for it); saved. Kept
  // apart from eventNumber so that a result still to be collected never costs the progress of
  // the event being played.
  static inline int32_t playedEventNumber = 0;
  static inline std::string curentEventStatus;
  static inline int32_t curentTimeToEnd = 0;
  static inline int32_t curentTimeToStart = 0;
  static inline std::string mainUrl;
  // The last event answer stored; empty until the first one.
  static inline std::optional<ApiResponse> thisEvent;
  // Raised with the status after a gun answer is handled and when the end countdown runs out.
  static inline Engine::Event<std::string> startOnline_Event;
  // The player's result in the previous event, for the prize panel.
  static inline LastEvent lastEventData;
  static inline int32_t timerForGetPrize = 0;
  static inline LastEventHistory history_online;

  // Countdown steps until the next resync.
  int32_t timeWithServer_timer = 0;
  // The candidate base addresses, tried in order.
  std::array<std::string, 2> baseUrls;
  GetPaleyerDatasInServer* server = nullptr;
  // The event's manager (found through the hub when the scene did not set it).
  MnPr_OnlineFirst* eventManager = nullptr;
  // StartBlock has run in this run.
  bool started = false;

  void StartBlock();
  void CheckEventAnswer_Current(const ApiResponse& answer);
  void CalcTimers(const ApiResponse& answer);
  void CalcTimers(const EventTimeResponse& answer);
  void Timing();
  void CheckingTimeWithServer();
  void CheckTimer_ServerRequest();
  // The current event is the gun event and it runs (an event that ended since does not count).
  static bool CheckOnlineStatus_Gun();
  // The prize of the previous event's result, fetched while event currentEventId was the
  // server's, has been paid: kept in the settings store at the take, so a result fetched again
  // (the save lost the take) pays nothing.
  static bool PrizeTaken(int32_t currentEventId);
  static void MarkPrizeTaken(int32_t currentEventId);

  // Routines.
  Engine::Routine InitializeApiBase();
  Engine::Routine GetEventData_Current();
  Engine::Routine GetEventTime();
  Engine::Routine GetEventData_CheckingEventChange();
  Engine::Routine Check_ChangeEvent();
  Engine::Routine CheckEventParticipation(std::string guid, bool isPreviousEvent);
  Engine::Routine GetPlayerInfo_LastEvent();

  static void ResetStatics();

 protected:
  void OnDestroy() override;

 private:
  struct Reply {
    bool done = false;
    Engine::Net::HttpResponse response;
    // The current-event answer read from a delivered response (FetchEvent only).
    std::optional<ApiResponse> event;
  };
  // Sends the request (owned by this component) and waits for its end; a request that cannot
  // be sent ends as a connection failure.
  Engine::Routine Fetch(Engine::Net::HttpRequest request, std::shared_ptr<Reply> reply);
  Engine::Net::HttpRequest Get(const std::string& url, float timeoutSeconds) const;
  // The current-event request at mainUrl, its answer read when delivered.
  Engine::Routine FetchEvent(std::shared_ptr<Reply> reply, float timeoutSeconds);
  // A new event id: the event's save and the lines are reset for it, and the previous event's
  // result is asked for unless it has been dealt with.
  void NewEvent(const ApiResponse& answer);
  void Launch(Engine::Routine routine, Engine::RoutineHandle* handle = nullptr);
  MnPr_OnlineFirst* Manager();

  Engine::RoutineHandle mainPoll_;
  Engine::RoutineHandle endChain_;
  Engine::RoutineHandle participation_;
  Engine::RoutineHandle resync_;
  bool subscribedToEvents = false;
};
