/*
 * Finds a game server that answers, then follows its event through coroutines that share static
 * state, above all thisEvent, the last answer stored. StartBlock launches discovery, discovery
 * launches the current-event poll, and the poll's answer sets the status and the countdowns. The
 * timerMain_Event tick runs those down and launches the next request at zero: the end chain after
 * an active event, the poll again after a pending one. An answer with an id that differs from
 * eventNumber goes through NewEvent first, which resets progress and asks for the previous result.
 */
#include "OnlineControl/OnlineEventControler.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/Json/Json.h"
#include "Engine/Net/HttpService.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/ServerAddress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"

using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResult;

namespace {

constexpr const char* kLog = "OnlineEventControler: ";
// The event this device keeps progress for; a settings key of its own, since the save
// record's members are fixed.
constexpr const char* kPlayedEventKey = "OnlineEventPlayed";
// A flag per event: the previous result's prize, fetched during that event, was paid.
constexpr const char* kPrizeTakenKey = "OnlinePrizeTaken_";

// Saturates instead of wrapping: 3000000000 becomes 2147483647, where a plain cast could give a
// negative number.
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// An answer counts as the server's only when it is its envelope: a JSON object whose "success"
// is a boolean and whose members read as the event answer.
bool IsEnvelope(const std::string& text) {
  std::optional<Engine::Json::Document> doc = Engine::Json::Parse(text);
  if (!doc || !doc->is_object()) return false;
  const auto it = doc->find("success");
  if (it == doc->end() || !it->is_boolean()) return false;
  // A boolean "success" is not enough: the polls read this same path as ApiResponse, so a base
  // address whose answer does not fit that record must not be chosen.
  return ServerWire::ReadAnswer<ApiResponse>(text).has_value();
}

// Speaks of the transport only. Whether the server granted the request is in the answer's own
// success member, which callers test separately.
bool Delivered(const HttpResponse& r) { return r.result == HttpResult::Success; }

std::string ErrorText(const HttpResponse& r) {
  return r.error.empty() ? std::string(Engine::Net::ToString(r.result)) : r.error;
}

// Does nothing while the event location is closed, so both the tick and the end chain can call it
// for the same event end.
void GoToMainSceneIfEventOpen() {
  if (!DataBaseOnlineFirst::locationOpen) return;
  if (LnObj::sin && LnObj::sin->transitionTo) LnObj::sin->transitionTo->GoToMainScene();
}

// The panel's own instance comes first, the hub's pointer second. The result can be null, so
// callers test it.
OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

// The previous event's result is dealt with: the current event is the one to compare with.
void PreviousEventDealtWith() {
  // Once eventNumber equals the current id, NewEvent stops asking for the previous result. With
  // eventNumber 7 and a stored event 8 it becomes 8, and the next answer for 8 launches no
  // participation request. Before the first answer there is no id to take and nothing changes.
  if (OnlineEventControler::thisEvent) OnlineEventControler::eventNumber = OnlineEventControler::thisEvent->data.id;
}

}  // namespace

// Clears memory only: the played event's settings key and the prize flags stay, so a later
// StartBlock reads the played event back from the store.
void OnlineEventControler::ResetStatics() {
  instance = nullptr;
  eventNumber = 0;
  playedEventNumber = 0;
  curentEventStatus.clear();
  curentTimeToEnd = 0;
  curentTimeToStart = 0;
  mainUrl.clear();
  thisEvent.reset();
  lastEventData = LastEvent();
  timerForGetPrize = 0;
  history_online = LastEventHistory();
}

// StartBlock lets the first component keep the instance slot, so a second one that is destroyed
// must leave the pointer alone.
void OnlineEventControler::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// The hub is asked until it yields a manager, which is then kept. Until that happens the result is
// null, and callers must allow for it.
MnPr_OnlineFirst* OnlineEventControler::Manager() {
  if (!eventManager && LnObj::sin) eventManager = LnObj::sin->mnPr_Online1;
  return eventManager;
}

// A caller cannot count on the launch: while the handle's routine runs, the new one is dropped
// without notice. Without a handle there is no such check, and each call starts a routine.
void OnlineEventControler::Launch(Engine::Routine routine, Engine::RoutineHandle* handle) {
  // One of each kind at a time: a second would only repeat the same requests.
  if (handle && handle->running()) return;
  Engine::RoutineHandle h = StartCoroutine(std::move(routine));
  if (handle) *handle = h;
}

void OnlineEventControler::StartBlock() {
  if (!instance) instance = this;
  if (!server) server = scene().FindObjectOfType<GetPaleyerDatasInServer>(true);
  started = true;
  // Addresses already set on the component win; the built-in candidates are used only when both
  // slots are empty.
  if (baseUrls[0].empty() && baseUrls[1].empty()) baseUrls = ServerAddress::Candidates();
  const Save* save = LnObj::sin ? LnObj::sin->save : nullptr;
  history_online = LastEventHistory::Load(save ? save->SVM.historyParticipations_Online : std::string());
  // Saves from before the played event was kept apart count the dealt-with event as played.
  playedEventNumber = Engine::PlayerPrefs::HasKey(kPlayedEventKey) ? Engine::PlayerPrefs::GetInt(kPlayedEventKey)
                                                                     : eventNumber;
  timerForGetPrize = prizeWaitSeconds;
  timeWithServer_timer = checkSErverTime_Timer;
  Engine::Debug::Log("OnlineEventControler: StartBlock");
  Launch(InitializeApiBase());
  // StartBlock may run again, but the tick must be added once: two subscriptions would take two
  // seconds off the countdowns per tick. Subscribing before a server is found does no harm, as
  // Timing returns until thisEvent is filled.
  if (!subscribedToEvents) {
    EventMaster::timerMain_Event.Add(this, &OnlineEventControler::Timing);
    subscribedToEvents = true;
  }
}

HttpRequest OnlineEventControler::Get(const std::string& url, float timeoutSeconds) const {
  HttpRequest r = HttpRequest::Get(url);
  r.timeoutSeconds = timeoutSeconds;
  return r;
}

Engine::Routine OnlineEventControler::Fetch(HttpRequest request, std::shared_ptr<Reply> reply) {
  Engine::Net::HttpClient* http = Engine::Net::HttpService::Client();
  // The handler holds its own reference to the reply, so the object lives until both the handler
  // and the waiting routine have let go of it.
  const auto handler = [reply](const HttpResponse& r) {
    reply->response = r;
    reply->done = true;
  };
  // A zero from Send is taken as a request that never left. The reply is filled in by hand, so
  // callers meet it as an ordinary connection failure and need no separate path.
  if (!http || http->Send(std::move(request), this, handler) == 0) {
    reply->response.result = HttpResult::ConnectionError;
    reply->response.error = "the request could not be sent";
    reply->done = true;
    co_return;
  }
  // The wait is on the flag and not on the call, so an answer delivered while Send was still
  // running is not missed.
  Engine::WaitUntil answered([reply] { return reply->done; });
  co_await answered;
}

Engine::Routine OnlineEventControler::FetchEvent(std::shared_ptr<Reply> reply, float timeoutSeconds) {
  {
    // Built before the await: the request must not be made inside the co_await expression.
    const std::string url = mainUrl + currentEvent;
    HttpRequest request = Get(url, timeoutSeconds);
    Engine::Routine fetch = Fetch(std::move(request), reply);
    co_await fetch;
  }
  // The event stays empty both for a failed delivery and for a text that cannot be read; callers
  // that need to tell the two apart ask Delivered.
  if (Delivered(reply->response)) reply->event = ServerWire::ReadAnswer<ApiResponse>(reply->response.text);
}

// ---- address discovery and the main poll -------------------------------------------------------

Engine::Routine OnlineEventControler::InitializeApiBase() {
  // A build without a real address has nothing to find: said once, not every minute.
  bool anyReal = false;
  for (const std::string& candidate : baseUrls)
    if (!candidate.empty() && !ServerAddress::IsPlaceholder(candidate)) anyReal = true;
  if (!anyReal) {
    Engine::Debug::Log(std::string(kLog) + "no game server is set for this build; online play stays off");
    co_return;
  }
  for (;;) {
    // Candidates are tried one after another and the first with a fitting answer wins, so their
    // order is their priority. When none fits, the whole list is tried again after retrySeconds.
    for (const std::string& candidate : baseUrls) {
      if (candidate.empty() || ServerAddress::IsPlaceholder(candidate)) continue;
      auto reply = std::make_shared<Reply>();
      {
        const std::string url = candidate + currentEvent;
        HttpRequest request = Get(url, eventTimeoutSeconds);
        Engine::Routine fetch = Fetch(std::move(request), reply);
        co_await fetch;
      }
      const HttpResponse& r = reply->response;
      // A refusal, with success false, is accepted here too: it still proves that the game server
      // is at this address, and the poll deals with the refusal.
      if (Delivered(r) && IsEnvelope(r.text)) {
        // Must be set before the launch, since the poll and the later requests build their
        // addresses from it. The probe's own answer is dropped; the poll asks again and handles
        // the result.
        mainUrl = candidate;
        Launch(GetEventData_Current(), &mainPoll_);
        co_return;
      }
      Engine::Debug::Log(std::string(kLog) + candidate + ": " +
                         (Delivered(r) ? std::string("the answer is not the game server's") : ErrorText(r)));
    }
    co_await Engine::WaitForSecondsRealtime(retrySeconds);
  }
}

Engine::Routine OnlineEventControler::GetEventData_Current() {
  // Repeats every retrySeconds until one answer is delivered, readable and granted, then ends. It
  // does not keep polling: the countdown set from that answer decides when it is launched again.
  for (;;) {
    auto reply = std::make_shared<Reply>();
    {
      Engine::Routine fetch = FetchEvent(reply, eventTimeoutSeconds);
      co_await fetch;
    }
    const HttpResponse& r = reply->response;
    if (!Delivered(r)) {
      Engine::Debug::Log(std::string(kLog) + "the event request failed: " + ErrorText(r));
      co_await Engine::WaitForSecondsRealtime(retrySeconds);
      continue;
    }
    const std::optional<ApiResponse>& answer = reply->event;
    if (!answer || !answer->success) {
      if (answer)
        Engine::Debug::LogWarning(std::string(kLog) + answer->message);
      else
        Engine::Debug::Log(std::string(kLog) + "the event answer cannot be read");
      co_await Engine::WaitForSecondsRealtime(retrySeconds);
      continue;
    }
    // Stored before NewEvent, because the participation routine started there reads thisEvent to
    // learn which id to settle on.
    thisEvent = *answer;
    // The order matters: NewEvent wipes the old event's progress, and CheckEventAnswer_Current
    // then starts the event. Swapped, the event would be started first and wiped afterwards.
    NewEvent(*answer);
    CheckEventAnswer_Current(*answer);
    co_return;
  }
}

void OnlineEventControler::NewEvent(const ApiResponse& answer) {
  const int32_t id = answer.data.id;
  // Two numbers are compared for two purposes. With playedEventNumber 7, eventNumber 6 and an
  // answer for 8, progress is reset, playedEventNumber becomes 8 and the previous result is asked
  // for. If the result is still open when 8 is answered again, nothing is reset, but the result is
  // asked for once more.
  if (playedEventNumber != id) {
    if (MnPr_OnlineFirst* m = Manager()) {
      m->EndEvent_ResetData();
      if (m->offlineProgressBoost) m->offlineProgressBoost->ResetData();
    }
    playedEventNumber = id;
    Engine::PlayerPrefs::SetInt(kPlayedEventKey, id);
  }
  if (eventNumber != id) Launch(CheckEventParticipation(AuthentificoationForOnline::playerId, true), &participation_);
}

void OnlineEventControler::CheckEventAnswer_Current(const ApiResponse& answer) {
  // An answer of another type leaves the status and both countdowns as they were, and raises
  // nothing.
  if (answer.data.type != gun) return;
  // Set before CalcTimers, because ApplySeconds picks its branch by this value. The event is
  // raised last, so listeners find the new countdowns in place.
  curentEventStatus = answer.data.status;
  MnPr_OnlineFirst* m = Manager();
  if (curentEventStatus == active) {
    if (m) m->StartBlock();
    if (server) server->StartBlock();
  } else if (m && m->offlineProgressBoost) {
    m->offlineProgressBoost->StartBlock();
  }
  CalcTimers(answer);
  startOnline_Event.Raise(curentEventStatus);
}

// ---- countdowns --------------------------------------------------------------------------------

namespace {

// S: the server's seconds until completion; status: the answer's own status.
void ApplySeconds(int32_t S, const std::string& status, MnPr_OnlineFirst* manager) {
  using C = OnlineEventControler;
  // The gap is how far the local countdown lags behind the server's. With 5000 left here and S at
  // 4000 it is 1000, at least minOfflineGap, so the bonus is paid for 1000 seconds. With S at 4900
  // it is 100, and the countdown is only corrected. A countdown still at 0 gives no positive gap
  // for an S of 0 or more.
  if (C::curentEventStatus == C::active) {
    // 64 bits: a countdown and an answer far apart must not wrap.
    const int64_t gap = static_cast<int64_t>(C::curentTimeToEnd) - S;
    if (gap >= C::minOfflineGap && C::thisEvent && C::thisEvent->data.type == C::gun && manager && manager->prestige)
      manager->prestige->GetOfflinePrestigeBonus(static_cast<float>(Clamp32(gap)));
    // Overwritten only after the gap was taken from the old value. It also means that the same
    // absence is not paid twice, as the next gap starts from S.
    C::curentTimeToEnd = S;
  } else if (status == C::pending) {
    // S counts to the event's completion, so the event's length comes off: 500000 gives 68000
    // seconds to the start, and 400000 gives -32000, an event already begun.
    C::curentTimeToStart = Clamp32(static_cast<int64_t>(S) - C::pendingEventLength);
  }
}

}  // namespace

void OnlineEventControler::CalcTimers(const ApiResponse& answer) {
  ApplySeconds(answer.data.secondsUntilEventCompletion, answer.data.status, Manager());
}

void OnlineEventControler::CalcTimers(const EventTimeResponse& answer) {
  const int32_t before = curentTimeToStart;
  // This answer carries seconds but no status, so the stored event's status stands in. After the
  // end countdown ran out, curentEventStatus is pending while the stored status may still be
  // active; then neither branch of ApplySeconds applies and a late resync cannot revive the
  // countdown.
  ApplySeconds(answer.data, thisEvent ? thisEvent->data.status : std::string(), Manager());
  // A resync that finds the pending event already begun would stop the start countdown short of
  // its end, and the event would never be entered in this run: it starts now instead.
  if (before > 0 && curentTimeToStart <= 0 && thisEvent && thisEvent->data.status == pending)
    Launch(GetEventData_Current(), &mainPoll_);
}

void OnlineEventControler::Timing() {
  if (!thisEvent) return;
  if (curentTimeToEnd > 0) {
    --curentTimeToEnd;
    CheckingTimeWithServer();
    // Reached once per countdown, since the outer test keeps a finished one out on later ticks.
    if (curentTimeToEnd <= 0) {
      GoToMainSceneIfEventOpen();
      // Changed locally without waiting for the server, so that listeners and
      // CheckOnlineStatus_Gun see the end at once. thisEvent keeps its old status until the next
      // answer is stored.
      curentEventStatus = pending;
      startOnline_Event.Raise(curentEventStatus);
      Launch(GetEventData_CheckingEventChange(), &endChain_);
    }
  }
  if (curentTimeToStart > 0) {
    --curentTimeToStart;
    CheckingTimeWithServer();
    if (curentTimeToStart <= 0) Launch(GetEventData_Current(), &mainPoll_);
  }
}

void OnlineEventControler::CheckingTimeWithServer() {
  if (timeWithServer_timer <= 0) return;
  // From 60, the sixtieth countdown step sends the resync and the count returns to 60. A value of
  // 0, as before StartBlock, keeps resyncs off.
  if (--timeWithServer_timer == 0) {
    Launch(GetEventTime(), &resync_);
    timeWithServer_timer = checkSErverTime_Timer;
  }
}

Engine::Routine OnlineEventControler::GetEventTime() {
  if (!thisEvent) co_return;
  auto reply = std::make_shared<Reply>();
  {
      const std::string url = mainUrl + "/api/v1/seconds-until-event-completion";
      HttpRequest request = Get(url, ServerWire::kDefaultTimeoutSeconds);
      Engine::Routine fetch = Fetch(std::move(request), reply);
      co_await fetch;
    }
  const HttpResponse& r = reply->response;
  // There is no retry: the local countdown carries on, and the next resync is due after another
  // checkSErverTime_Timer steps.
  if (!Delivered(r)) {
    Engine::Debug::LogError(std::string(kLog) + ErrorText(r));
    co_return;
  }
  std::optional<EventTimeResponse> answer = ServerWire::ReadAnswer<EventTimeResponse>(r.text);
  if (answer && answer->success) CalcTimers(*answer);
}

void OnlineEventControler::CheckTimer_ServerRequest() {
  if (!thisEvent || thisEvent->data.type != gun) return;
  MnPr_OnlineFirst* m = Manager();
  // The speed is recorded before the request goes out, because the answer can lead to
  // GetOfflinePrestigeBonus through CalcTimers.
  if (m && m->prestige) PrestigeOnlineFirst::startSpeed_Offline = m->prestige->CalcSpeed();
  Launch(GetEventTime(), &resync_);
}

bool OnlineEventControler::PrizeTaken(int32_t currentEventId) {
  // Only the key's presence counts. For current event 8 it is OnlinePrizeTaken_8, so each event
  // has its own flag.
  return Engine::PlayerPrefs::HasKey(kPrizeTakenKey + std::to_string(currentEventId));
}

void OnlineEventControler::MarkPrizeTaken(int32_t currentEventId) {
  Engine::PlayerPrefs::SetFlag(kPrizeTakenKey + std::to_string(currentEventId));
}

bool OnlineEventControler::CheckOnlineStatus_Gun() {
  // Asks curentEventStatus and not the stored event's status, which can still say active after the
  // countdown has ended.
  return thisEvent && thisEvent->data.type == gun && curentEventStatus == active;
}

// ---- the event's end ---------------------------------------------------------------------------

Engine::Routine OnlineEventControler::GetEventData_CheckingEventChange() {
  for (;;) {
    GoToMainSceneIfEventOpen();
    if (OpenClosePanels* p = Panels()) p->OpenEventEndCongratulatedPanel();
    // Uses up the shared wait in one-second steps, from prizeWaitSeconds as StartBlock set it. A
    // round repeated after a failed request finds it at zero and goes on to ask.
    while (timerForGetPrize > 0) {
      --timerForGetPrize;
      co_await Engine::WaitForSecondsRealtime(1.0f);
    }
    if (OpenClosePanels* p = Panels()) p->CloseEventEndCongratulatedPanel();

    auto reply = std::make_shared<Reply>();
    {
      Engine::Routine fetch = FetchEvent(reply, ServerWire::kDefaultTimeoutSeconds);
      co_await fetch;
    }
    const HttpResponse& r = reply->response;
    const std::optional<ApiResponse>& answer = reply->event;
    // A failed, unreadable or refused answer is asked again later: nothing else would ever
    // bring the next event in this run. A refusal carries no event, so it is not stored.
    if (!answer || !answer->success) {
      Engine::Debug::Log(std::string(kLog) + "the next event is not known yet: " +
                         (!Delivered(r) ? ErrorText(r) : answer ? answer->message : std::string("unreadable answer")));
      co_await Engine::WaitForSecondsRealtime(retrySeconds);
      continue;
    }
    thisEvent = *answer;
    // A match means that the server still names an event already dealt with, so there is nothing
    // to reset and Check_ChangeEvent takes over the asking.
    if (answer->data.id == eventNumber) {
      Launch(Check_ChangeEvent());
    } else {
      NewEvent(*answer);
      // The next event's own countdown runs at once.
      CheckEventAnswer_Current(*answer);
    }
    co_return;
  }
}

Engine::Routine OnlineEventControler::Check_ChangeEvent() {
  for (;;) {
    auto reply = std::make_shared<Reply>();
    {
      Engine::Routine fetch = FetchEvent(reply, ServerWire::kDefaultTimeoutSeconds);
      co_await fetch;
    }
    const std::optional<ApiResponse>& answer = reply->event;
    if (!answer || !answer->success) {
      co_await Engine::WaitForSecondsRealtime(retrySeconds);
      continue;
    }
    thisEvent = *answer;
    if (answer->data.id == eventNumber) {
      // The server still runs the event this device saw end: ask again until it moves on.
      if (answer->data.status == active) {
        co_await Engine::WaitForSecondsRealtime(retrySeconds);
        continue;
      }
      // The same id but no longer active, for instance pending: the answer sets the start
      // countdown and the tick launches the poll when it runs out. NewEvent is not needed, as the
      // id has not changed.
      CheckEventAnswer_Current(*answer);
      co_return;
    }
    Engine::Debug::Log(std::string(kLog) + "a new event: " + std::to_string(answer->data.id));
    NewEvent(*answer);
    CheckEventAnswer_Current(*answer);
    co_return;
  }
}

// ---- the previous event's result ---------------------------------------------------------------

Engine::Routine OnlineEventControler::CheckEventParticipation(std::string guid, bool isPreviousEvent) {
  for (;;) {
    // Only an id of the form this device makes goes into a path.
    if (!AuthentificoationForOnline::IsWellFormedId(guid)) {
      Engine::Debug::LogWarning(std::string(kLog) + "no well-formed player id; the previous event is not asked about");
      co_return;
    }
    auto reply = std::make_shared<Reply>();
    {
      const std::string url = mainUrl + "/api/v1/" + guid + "/participate?prev=" + (isPreviousEvent ? "True" : "False");
      HttpRequest request = Get(url, ServerWire::kDefaultTimeoutSeconds);
      Engine::Routine fetch = Fetch(std::move(request), reply);
      co_await fetch;
    }
    const HttpResponse& r = reply->response;
    if (!Delivered(r)) {
      Engine::Debug::Log(std::string(kLog) + "the participation request failed: " + ErrorText(r));
      co_await Engine::WaitForSecondsRealtime(participationRetrySeconds);
      // The id is read again after the wait, so one that was set or changed meanwhile is used, and
      // the check at the top of the loop covers it as well.
      guid = AuthentificoationForOnline::playerId;
      isPreviousEvent = true;
      continue;
    }
    // This status settles the matter without a look at the body.
    if (r.responseCode == 203) {
      PreviousEventDealtWith();
      co_return;
    }
    std::optional<ParticipationResponse> answer = ServerWire::ReadAnswer<ParticipationResponse>(r.text);
    // An unreadable answer settles nothing: eventNumber stays, and the next NewEvent for this
    // event asks again.
    if (!answer) {
      Engine::Debug::Log(std::string(kLog) + "the participation answer cannot be read");
      co_return;
    }
    // A refusal and an answer whose data tests false both mean no result to fetch, and both settle
    // the event. Otherwise eventNumber stays as it is while the result is fetched.
    if (!answer->success) {
      Engine::Debug::Log(std::string(kLog) + answer->message);
      PreviousEventDealtWith();
    } else if (answer->data) {
      Launch(GetPlayerInfo_LastEvent());
    } else {
      PreviousEventDealtWith();
    }
    co_return;
  }
}

Engine::Routine OnlineEventControler::GetPlayerInfo_LastEvent() {
  const std::string id = AuthentificoationForOnline::playerId;
  if (!AuthentificoationForOnline::IsWellFormedId(id)) co_return;
  auto reply = std::make_shared<Reply>();
  {
    const std::string url = mainUrl + "/api/v1/" + id + "/top?top=0&bottom=0&prev=true";
    HttpRequest request = Get(url, ServerWire::kDefaultTimeoutSeconds);
    Engine::Routine fetch = Fetch(std::move(request), reply);
    co_await fetch;
  }
  const HttpResponse& r = reply->response;
  if (!Delivered(r)) {
    Engine::Debug::Log(std::string(kLog) + "the previous result request failed: " + ErrorText(r));
    co_return;
  }
  // Runs while eventNumber still holds the earlier event's number, which the parser is given;
  // settling first would hand it the current event's id.
  std::optional<LastEvent> result = LastEvent::FromJson(r.text, eventNumber);
  if (!result) {
    // A readable answer without a row of the player: the server lists no result to collect.
    std::optional<Engine::Json::Document> doc = Engine::Json::Parse(r.text);
    // A missing success member counts as false. In that case, as after a failed request,
    // eventNumber stays and the result can be asked for again.
    if (doc && doc->is_object() && doc->value("success", false)) PreviousEventDealtWith();
    co_return;
  }
  // Paid already in an earlier run whose save did not keep the take: dealt with, not shown again.
  if (thisEvent && PrizeTaken(thisEvent->data.id)) {
    PreviousEventDealtWith();
    co_return;
  }
  // Filled before the panel opens, because the prize panel shows what is stored here.
  lastEventData = *result;
  history_online.AddEvent(*result);
  // The event is not settled here. Until eventNumber moves on, a later NewEvent fetches the result
  // again, and PrizeTaken then keeps a paid one from being shown.
  if (OpenClosePanels* p = Panels()) p->OpenLastEventPrizePanel();
}
