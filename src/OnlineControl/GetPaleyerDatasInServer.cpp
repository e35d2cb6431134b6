/*
 * Runs the rating's traffic with the game server as a chain of requests in which one answer starts
 * the next step. The countdown or a button uploads the score; a delivered upload fetches the rows
 * around the player, while a player the server does not know is registered first and the upload is
 * then tried again. Registrations pass a time gate that widens until an upload gets through, which
 * keeps this cycle from spinning. Fetched rows land in static fields of LeaderBoardPanel before
 * the panels redraw. Sending needs a server address, an HTTP client and, on the player's own
 * routes, a well formed id.
 */
#include "OnlineControl/GetPaleyerDatasInServer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/HttpService.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "OnlineControl/GetPrizeForEvent/ScrollComand.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/ServerRecords.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {

using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResult;
using Auth = AuthentificoationForOnline;

constexpr std::string_view kLog = "GetPaleyerDatasInServer: ";
// Routes as the log names them.
constexpr std::string_view kSetScore = "set-score";
constexpr std::string_view kCreate = "create";
constexpr std::string_view kTopAround = "top-around";
constexpr std::string_view kTopRange = "top-range";
constexpr std::string_view kScore = "score";
constexpr std::string_view kRating = "rating";

// The envelope of the score upload's answer: only whether the server took the score.
struct UploadAnswer {
  // Stays false until an answer sets it, so a default record never reads as a delivered score.
  bool success = false;
  std::string message;
  // Hands the visitor each field together with its JSON key; the keys have to match the server's
  // spelling.
  template <class V>
  void JsonFields(V& v) {
    v("success", success);
    v("message", message);
  }
};

// Server and transport texts may echo the path; the player id never reaches the log.
std::string Scrub(std::string text) {
  const std::string& id = Auth::playerId;
  // An empty id has to leave here: find would match it at every position and the loop below would
  // insert markers without end.
  if (id.empty()) return text;
  // The search resumes 4 characters on, the length of "<id>", so the marker just written is not
  // scanned again.
  for (size_t at = text.find(id); at != std::string::npos; at = text.find(id, at + 4)) text.replace(at, id.size(), "<id>");
  return text;
}

// Builds the common shape of the log lines: route kCreate with the text "refused: x" gives
// "GetPaleyerDatasInServer: create: refused: x".
std::string Line(std::string_view route, std::string_view what) {
  std::string s(kLog);
  s += route;
  s += ": ";
  s += what;
  return s;
}

// "connection error, status 0: <error>", the id scrubbed.
std::string Failure(const HttpResponse& r) {
  std::string s = Engine::Net::ToString(r.result);
  s += ", status " + std::to_string(r.responseCode);
  if (!r.error.empty()) s += ": " + Scrub(r.error);
  return s;
}

// True for empty text as well, since all_of holds on an empty range. The upload relies on this to
// accept an answer without a body.
bool Blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}


}  // namespace

// Works on its own copy of the request. A limit of zero or below falls back to the default, so a
// request never goes out with a limit that is not positive.
HttpRequest GetPaleyerDatasInServer::Timed(HttpRequest request) const {
  request.timeoutSeconds = requestTimeoutSeconds > 0.0f ? requestTimeoutSeconds : ServerWire::kDefaultTimeoutSeconds;
  return request;
}

// Clears the static pointer only when it is this component's own; destroying a second component
// leaves the registered one in place.
void GetPaleyerDatasInServer::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Can be called again without harm to what is running: the first component stays the instance, a
// panel that is already wired is kept, and a second loop is not started. Two loops would both
// decrement the shared timer_Current and halve the interval.
void GetPaleyerDatasInServer::StartBlock() {
  if (!instance) instance = this;
  if (!leaderBoardPanel) leaderBoardPanel = scene().FindObjectOfType<LeaderBoardPanel>(true);
  if (!refreshLoop_.running()) refreshLoop_ = StartCoroutine(RefreshLoop());
}

// Counts in real seconds, so the pace does not depend on game time. The count starts at 60 and
// fires below zero, which takes 61 counted seconds; seconds that do not count leave the timer
// where it stands.
Engine::Routine GetPaleyerDatasInServer::RefreshLoop() {
  timer_Current = timeToRequest;
  for (;;) {
    // Whether this second counts is decided before the wait, as the state stood when it began.
    const bool counts = MnPr_OnlineFirst::playerInRate && OnlineEventControler::curentEventStatus != "PENDING";
    co_await Engine::WaitForSecondsRealtime(1.0f);
    if (!counts) continue;
    --timer_Current;
    if (timer_Current < 0) {
      Engine::Debug::Log(Line("refresh", "the score is sent again"));
      // While the player scrolls this call uploads nothing, yet the count below still starts over,
      // so the next attempt comes a full interval later.
      SendScoreBttn1(true);
      timer_Current = timeToRequest;
    }
  }
}

void GetPaleyerDatasInServer::UpdateTimer() { timer_Current = timeToRequest; }

// Scrolling is tested before the argument, so it holds back the upload and the full re-sort alike.
// At most the lighter RateNow_PlayerisVisual runs then, and only if the panel's check of its
// current list answers true.
void GetPaleyerDatasInServer::SendScoreBttn1(bool getAroundPlayers) {
  if (ScrollComand::userIsScrolling) {
    if (leaderBoardPanel && leaderBoardPanel->CheckCurentList_ForPLayer()) leaderBoardPanel->RateNow_PlayerisVisual();
    return;
  }
  if (getAroundPlayers) {
    SendScoreToServer();
    return;
  }
  if (leaderBoardPanel) leaderBoardPanel->RateNow();
}

// Null means the caller must stop. A missing address is an ordinary log note, as it may simply not
// be known yet, while a missing client is logged as an error.
Engine::Net::HttpClient* GetPaleyerDatasInServer::ClientFor(std::string_view route) const {
  if (OnlineEventControler::mainUrl.empty()) {
    Engine::Debug::Log(Line(route, "no server address is known yet; nothing is sent"));
    return nullptr;
  }
  Engine::Net::HttpClient* http = Engine::Net::HttpService::Client();
  if (!http) Engine::Debug::LogError(Line(route, "no HTTP client in the scene; nothing is sent"));
  return http;
}

// Writes prefix only on success. The address itself is not tested here, so callers also ask
// ClientFor before they use the prefix.
bool GetPaleyerDatasInServer::PlayerPathFor(std::string_view route, std::string& prefix) const {
  if (!Auth::IsWellFormedId(Auth::playerId)) {
    Engine::Debug::Log(Line(route, "the player id is not well formed; nothing is sent"));
    return false;
  }
  prefix = OnlineEventControler::mainUrl + "/api/v1/" + Auth::playerId;
  return true;
}

// Uploads the current score in the query of an empty form post. The answer is sorted in a fixed
// order: registration first, then transport failure, then refusal, and only what passes all three
// counts as delivered.
void GetPaleyerDatasInServer::SendScoreToServer() {
  // Static, so the callback, which runs after this method has returned, can read it without a
  // capture.
  static constexpr std::string_view route = kSetScore;
  std::string prefix;
  if (!PlayerPathFor(route, prefix)) return;
  Engine::Net::HttpClient* http = ClientFor(route);
  if (!http) return;
  const std::string url = prefix + "/set-score?value=" + ServerWire::FormatScore(MnPr_OnlineFirst::score_MevPlus);
  const auto id = http->Send(Timed(HttpRequest::PostEmptyForm(url)), this, [this](const HttpResponse& r) {
    // 203: the server does not know the id. Never registered: register whatever became of the
    // upload. Both go through the registration gate.
    if (r.responseCode == 203 || Auth::player_ServerId == 0) {
      Engine::Debug::Log(Line(route, "status " + std::to_string(r.responseCode) + "; the player registers"));
      PlayerRegistration();
      return;
    }
    // Reached only by a player who has a server number. The timer is not reset on failure, so the
    // refresh loop goes on from its present count.
    if (r.result != HttpResult::Success) {
      Engine::Debug::Log(Line(route, "failed (" + Failure(r) + ")"));
      return;
    }
    // A refusal is not a delivered score: no rows, and the loop keeps its count.
    if (!Blank(r.text)) {
      const std::optional<UploadAnswer> answer = ServerWire::ReadAnswer<UploadAnswer>(r.text);
      if (!answer) {
        Engine::Debug::LogWarning(Line(route, "the answer could not be read"));
        return;
      }
      if (!answer->success) {
        Engine::Debug::LogWarning(Line(route, "refused: " + Scrub(answer->message)));
        return;
      }
    }
    // A count of zero brings the registration gate back to its shortest gap of 60 seconds.
    registrationsWithoutUpload_ = 0;
    GetTopAroundPlayer(0);
    // Restarts the interval from this delivery, so an upload started by a button also postpones
    // the loop's next one.
    timer_Current = timeToRequest;
  });
  if (id == 0) Engine::Debug::LogError(Line(route, "the request could not start"));
}

void GetPaleyerDatasInServer::PlayerRegistration() { RegisterPlayer(Auth::playerId, Auth::playerName); }

// Minus infinity before the first registration makes the gate open at any clock value. Afterwards
// the gap follows the registrations sent since the last delivered upload: 1 gives 60 seconds, 2
// gives 120, 3 gives 240, 4 gives 480, and from 5 on it stays at 960.
double GetPaleyerDatasInServer::RegistrationGateOpensAt() const {
  if (lastRegistrationAt_ < 0.0) return -std::numeric_limits<double>::infinity();
  // The lower bound covers a count of 0 after a delivered upload, which would give -1 and a gap of
  // half the minimum.
  const int doublings = std::clamp(registrationsWithoutUpload_ - 1, 0, 30);
  const double gap = std::min(kRegistrationGap * std::ldexp(1.0, doublings), kRegistrationMaxGap);
  return lastRegistrationAt_ + gap;
}

// Sends at once when the gate is open and nothing waits; otherwise it parks the request. A call
// made during a wait overwrites the parked id and name, so several calls end in one registration
// with the latest values.
void GetPaleyerDatasInServer::RegisterPlayer(const std::string& guid, const std::string& playerName) {
  static constexpr std::string_view route = kCreate;
  if (!Auth::IsWellFormedId(guid)) {
    Engine::Debug::Log(Line(route, "the player id is not well formed; nothing is sent"));
    return;
  }
  if (registrationWaiting_ || Engine::Time::realtimeSinceStartup < RegistrationGateOpensAt()) {
    // The latest id and name go when the gate opens: a rename is sent late, never dropped.
    waitingGuid_ = guid;
    waitingName_ = playerName;
    if (!registrationWaiting_) Engine::Debug::Log(Line(route, "a registration went a short while ago; this one waits"));
    registrationWaiting_ = true;
    if (!gateWait_.running()) gateWait_ = StartCoroutine(WaitForRegistrationGate());
    return;
  }
  SendRegistrationNow(guid, playerName);
}

// The time left is worked out anew after each wait, because the cast to float or the end of a wait
// can fall slightly short of the gate.
Engine::Routine GetPaleyerDatasInServer::WaitForRegistrationGate() {
  for (double left = RegistrationGateOpensAt() - Engine::Time::realtimeSinceStartup; left > 0.0;
       left = RegistrationGateOpensAt() - Engine::Time::realtimeSinceStartup) {
    co_await Engine::WaitForSecondsRealtime(static_cast<float>(left));
  }
  // Lowered before sending, so that a later call is judged by the gate's time again and can start
  // a new wait.
  registrationWaiting_ = false;
  const std::string guid = std::exchange(waitingGuid_, {});
  const std::string name = std::exchange(waitingName_, {});
  SendRegistrationNow(guid, name);
}

// The client is checked first, so an attempt that cannot be sent neither moves the gate nor raises
// the count. Time and count are set before the answer is known: a failed or refused registration
// widens the gate too.
void GetPaleyerDatasInServer::SendRegistrationNow(const std::string& guid, const std::string& playerName) {
  if (!ClientFor(kCreate)) return;
  lastRegistrationAt_ = Engine::Time::realtimeSinceStartup;
  ++registrationsWithoutUpload_;
  CreateRequest request;
  request.guid = guid;
  request.name = playerName;
  PostRequest(OnlineEventControler::mainUrl + "/api/v1/create", ServerWire::WriteCreateRequest(request));
}

void GetPaleyerDatasInServer::PostRequest(const std::string& url, const std::string& json) {
  static constexpr std::string_view route = kCreate;
  Engine::Net::HttpClient* http = ClientFor(route);
  if (!http) return;
  const auto id = http->Send(Timed(HttpRequest::PostJson(url, json)), this, [this](const HttpResponse& r) {
    if (r.result != HttpResult::Success) {
      Engine::Debug::LogError(Line(route, "failed (" + Failure(r) + ")"));
      return;
    }
    const std::optional<ServerResponse> answer = ServerWire::ReadAnswer<ServerResponse>(r.text);
    if (!answer) {
      Engine::Debug::LogWarning(Line(route, "the answer could not be read"));
      return;
    }
    if (!answer->success) {
      Engine::Debug::LogWarning(Line(route, "refused: " + Scrub(answer->message)));
      return;
    }
    // No number is no registration: storing 0 would send the next upload straight back here.
    if (answer->data <= 0) {
      Engine::Debug::LogWarning(Line(route, "the server gave no player number; the registration waits for a later upload"));
      return;
    }
    Engine::Debug::Log(Line(route, "registered as player number " + std::to_string(answer->data)));
    Auth::AppointID_And_Player(Auth::playerId, Auth::playerName, answer->data);
    if (LnObj* hub = LnObj::sin; hub && hub->save) hub->save->SVM.player_ServerId = answer->data;
    // Takes up the upload that led here, unless the player is scrolling. Only its delivery resets
    // registrationsWithoutUpload_; the registration alone does not.
    SendScoreBttn1(true);
  });
  if (id == 0) Engine::Debug::LogError(Line(route, "the request could not start"));
}

void GetPaleyerDatasInServer::GetTopAround_Player() { GetTopAroundPlayer(0); }

// Common end of both row requests. False covers a failed transfer, an unreadable answer and a
// refusal; the first two leave the stored rows as they were. True does not require a panel to be
// present.
bool GetPaleyerDatasInServer::HandleRows(const HttpResponse& r, std::string_view route, int32_t numRequest) {
  if (r.result != HttpResult::Success) {
    Engine::Debug::LogError(Line(route, "failed (" + Failure(r) + ")"));
    return false;
  }
  const std::optional<TopPlayersResponse> answer = ServerWire::ReadAnswer<TopPlayersResponse>(FixJsonArray(r.text));
  if (!answer) {
    Engine::Debug::LogWarning(Line(route, "the answer could not be read"));
    return false;
  }
  // Stored before success is looked at: a refusal empties the rows the list keeps.
  LeaderBoardPanel::topPlay = *answer;
  LeaderBoardPanel::playerAround = answer->data;
  if (!answer->success) {
    Engine::Debug::LogWarning(Line(route, "refused: " + Scrub(answer->message)));
    return false;
  }
  if (leaderBoardPanel) leaderBoardPanel->AppointVisual(numRequest);
  if (ratePanel) ratePanel();
  return true;
}

// Needs the player's own path, unlike the range request. numRequest is not sent to the server; it
// is carried through the callback to AppointVisual.
void GetPaleyerDatasInServer::GetTopAroundPlayer(int32_t numRequest) {
  static constexpr std::string_view route = kTopAround;
  std::string prefix;
  if (!PlayerPathFor(route, prefix)) return;
  Engine::Net::HttpClient* http = ClientFor(route);
  if (!http) return;
  const auto id = http->Send(Timed(HttpRequest::Get(prefix + "/top?top=29&bottom=10")), this,
                             [this, numRequest](const HttpResponse& r) { HandleRows(r, route, numRequest); });
  if (id == 0) Engine::Debug::LogError(Line(route, "the request could not start"));
}

// Fetches a range of places and needs no player id. Each exit shown lowers
// LeaderBoardPanel::isLoading, whatever the outcome, and a new exit must do the same or the flag
// stays raised.
void GetPaleyerDatasInServer::GetTop_Around_Top(int32_t max, int32_t min, int32_t numRequest) {
  static constexpr std::string_view route = kTopRange;
  Engine::Net::HttpClient* http = ClientFor(route);
  if (!http) {
    LeaderBoardPanel::isLoading = false;
    return;
  }
  // The bounds are sorted here, so their order does not matter to callers: 39 and 0 ask for
  // from=0&to=39 just as 0 and 39 do.
  const int32_t from = std::min(max, min);
  const int32_t to = std::max(max, min);
  const std::string url =
      OnlineEventControler::mainUrl + "/api/v1/top?from=" + std::to_string(from) + "&to=" + std::to_string(to);
  const auto id = http->Send(Timed(HttpRequest::Get(url)), this, [this, numRequest, from, to](const HttpResponse& r) {
    if (HandleRows(r, route, numRequest))
      Engine::Debug::Log(Line(route, "rows " + std::to_string(from) + " to " + std::to_string(to)));
    LeaderBoardPanel::isLoading = false;
  });
  if (id == 0) {
    Engine::Debug::LogError(Line(route, "the request could not start"));
    LeaderBoardPanel::isLoading = false;
  }
}

std::string GetPaleyerDatasInServer::FixJsonArray(std::string_view text) { return ServerWire::FixJsonArray(text); }

void GetPaleyerDatasInServer::TOP10Playrs() { GetTop_Around_Top(0, 39, 1); }

void GetPaleyerDatasInServer::GetTop_Around(int32_t max, int32_t min, int32_t numRequest) {
  GetTop_Around_Top(min, max, numRequest);
}

void GetPaleyerDatasInServer::GetThisPlayerScore() { GetPlayerScore(Auth::playerId); }

// Takes any well formed id, not just the player's own. The result goes to the log alone; no field
// keeps it.
void GetPaleyerDatasInServer::GetPlayerScore(const std::string& playerId) {
  static constexpr std::string_view route = kScore;
  if (!Auth::IsWellFormedId(playerId)) {
    Engine::Debug::Log(Line(route, "the player id is not well formed; nothing is sent"));
    return;
  }
  Engine::Net::HttpClient* http = ClientFor(route);
  if (!http) return;
  const std::string url = OnlineEventControler::mainUrl + "/api/v1/" + playerId + "/score";
  const auto id = http->Send(Timed(HttpRequest::Get(url)), this, [](const HttpResponse& r) {
    if (r.result != HttpResult::Success) {
      Engine::Debug::LogError(Line(route, "failed (" + Failure(r) + ")"));
      return;
    }
    Engine::Debug::Log(Line(route, Scrub(r.text)));
    int32_t value = 0;
    const char* end = r.text.data() + r.text.size();
    // The number is logged only if the entire text is an int32_t: "120" passes, while "120 " or a
    // value out of range leaves just the raw text in the log.
    const auto [ptr, ec] = std::from_chars(r.text.data(), end, value);
    if (ec == std::errc() && ptr == end && !r.text.empty()) Engine::Debug::Log(Line(route, std::to_string(value)));
  });
  if (id == 0) Engine::Debug::LogError(Line(route, "the request could not start"));
}

void GetPaleyerDatasInServer::GetRateNum() { GetPlayerRating(); }

// Logs the raw answer without parsing it or storing a rating.
void GetPaleyerDatasInServer::GetPlayerRating() {
  static constexpr std::string_view route = kRating;
  std::string prefix;
  if (!PlayerPathFor(route, prefix)) return;
  Engine::Net::HttpClient* http = ClientFor(route);
  if (!http) return;
  const auto id = http->Send(Timed(HttpRequest::Get(prefix + "/rating")), this, [](const HttpResponse& r) {
    if (r.result != HttpResult::Success) {
      Engine::Debug::LogError(Line(route, "failed (" + Failure(r) + ")"));
      return;
    }
    Engine::Debug::Log(Line(route, Scrub(r.text)));
  });
  if (id == 0) Engine::Debug::LogError(Line(route, "the request could not start"));
}
