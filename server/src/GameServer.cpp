/*
 * Serves the event, score and rating routes through httplib and, with test controls, the /test
 * routes that move the clock, set faults and seed players. A game route enters Run, which names it
 * for the log, applies a fault if one is due, calls the handler and sends the Answer it returns.
 * Handlers check their input first, then find the player, then read the clock and the store. A
 * per-thread stamp carries the start time and route from the pre-routing hook to the logger. Bind
 * must come before Serve, and Stop wakes held answers before it ends the connections.
 */
#include "GameServer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>

#include "FaultTable.h"
#include "InputRules.h"

namespace NucleonServer {
namespace {

using Json = nlohmann::ordered_json;

// These limits go to ParseCount, so the later casts to int32_t cannot cut a value: the largest,
// 1000000000, is below 2147483647. The refusal messages spell some of them out as text and have to
// change with them.
constexpr int64_t kMaxRowsSide = 200;      // top / bottom of the rows around a player
constexpr int64_t kMaxRowsByPlace = 200;   // rows of one by-place answer
constexpr int64_t kMaxPlace = 1000000000;  // from / to
constexpr int64_t kMaxSeed = 1000000;

// What a handler answers: an envelope (or plain text) and its status.
struct Answer {
  int status = 200;
  // Decides which of the two fields below Send writes; the other one is ignored.
  bool isText = false;
  Json body;
  std::string text;
};

// The ordered JSON type writes keys in the order they are set here: success, message, data. The
// status stays 200 even when `success` is false, unless the caller changes it.
Answer Envelope(bool success, const std::string& message, Json data) {
  Answer a;
  a.body = Json::object();
  a.body["success"] = success;
  a.body["message"] = message;
  a.body["data"] = std::move(data);
  return a;
}

// A refused request: nothing was changed.
Answer BadRequest(const std::string& message) {
  Answer a;
  a.status = 400;
  a.body = Json::object();
  a.body["success"] = false;
  a.body["message"] = message;
  return a;
}

Answer Text(int status, std::string text) {
  Answer a;
  a.status = status;
  a.isText = true;
  a.text = std::move(text);
  return a;
}

// In a gap this describes the event to come, and the seconds then count the rest of the gap plus
// the event's whole length. With origin 0, 100 s active and 20 s pending, at 110 it gives id 2,
// PENDING, start 120, end 220 and 110 seconds.
Json EventJson(const EventState& s) {
  Json d = Json::object();
  d["id"] = s.id;
  d["type"] = "GUN";
  d["status"] = s.active ? "ACTIVE" : "PENDING";
  d["startTime"] = IsoUtc(s.startTime);
  d["endTime"] = IsoUtc(s.endTime);
  d["secondsUntilEventCompletion"] = s.secondsUntilCompletion;
  return d;
}

// The total number of users belongs to the slice, yet it is repeated in each row. A slice without
// rows gives an empty array, not null.
Json RowsJson(const RatingSlice& slice) {
  Json list = Json::array();
  for (const RatingRow& r : slice.rows) {
    Json user = Json::object();
    user["id"] = r.playerId;
    user["name"] = r.name;
    Json e = Json::object();
    e["user"] = std::move(user);
    e["score"] = r.score;
    e["rating"] = r.place;
    e["usersCount"] = slice.usersCount;
    list.push_back(std::move(e));
  }
  return list;
}

// to_chars without a precision writes the shortest text that reads back as the same double,
// whatever the locale: 1500.0 becomes "1500" and 0.1 becomes "0.1".
std::string NumberText(double v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : "0";
}

// What `data` holds in an answer of this route, for refusals.
Json EmptyData(const std::string& route) {
  // Each refusal keeps the JSON type its route has on success, so a client that reads `data`
  // before `success` still finds an object, a bool, an array or a number. A route not named here
  // gets 0.
  if (route == "event") {
    Json d = Json::object();
    d["id"] = 0;
    d["type"] = "";
    d["status"] = "";
    d["startTime"] = "";
    d["endTime"] = "";
    d["secondsUntilEventCompletion"] = 0;
    return d;
  }
  if (route == "participate") return false;
  if (route == "previous" || route == "top-around" || route == "top-range") return Json::array();
  return 0;
}

// The routes with a player id in their path. Run asks this to decide whether an "unknown player"
// answer makes sense there; a new player route has to be added here.
bool IsPlayerRoute(const std::string& route) {
  return route == "participate" || route == "previous" || route == "set-score" || route == "top-around" ||
         route == "score" || route == "rating";
}

// Score and rating answer in plain text, so their 203 has an empty text body; the other routes
// send an envelope with the same status.
Answer UnknownPlayer(const std::string& route) {
  if (route == "score" || route == "rating") return Text(203, "");
  Answer a = Envelope(false, "unknown player", EmptyData(route));
  a.status = 203;
  return a;
}

std::string IsoUtcMillis() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const int64_t ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
  std::string s = IsoUtc(ms / 1000);
  char frac[8];
  std::snprintf(frac, sizeof frac, ".%03d", static_cast<int>(ms % 1000));
  // IsoUtc ends in "Z", so the fraction goes in before the last character: 7 ms turns "12:00:00Z"
  // into "12:00:00.007Z".
  s.insert(s.size() - 1, frac);
  return s;
}

// Shuts down (`how`) the accepted connections on `localPort`, or only the one from `remotePort`
// when that is not -1. httplib hands handlers no socket, so they are found among the process's
// sockets by their two ends.
int ShutDownConnections(int localPort, int remotePort, int how) {
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return 0;
  int done = 0;
  while (dirent* e = readdir(dir)) {
    char* end = nullptr;
    const long fd = std::strtol(e->d_name, &end, 10);
    // Skips "." and "..", which are not numbers.
    if (end == e->d_name || *end != '\0') continue;
    struct stat st {};
    if (fstat(static_cast<int>(fd), &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
    sockaddr_storage peer{}, local{};
    socklen_t pl = sizeof peer, ll = sizeof local;
    // A listening socket has no peer and fails here, so the server's own listener is never shut
    // down by this loop.
    if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &pl) != 0) continue;
    if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &ll) != 0) continue;
    auto port = [](const sockaddr_storage& a) {
      if (a.ss_family == AF_INET) return static_cast<int>(ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port));
      if (a.ss_family == AF_INET6) return static_cast<int>(ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port));
      return -1;
    };
    // Only shutdown is called, never close: the descriptor still belongs to httplib, and closing
    // it here could let its number be reused while a worker holds it.
    if (port(local) != localPort || (remotePort != -1 && port(peer) != remotePort)) continue;
    ::shutdown(static_cast<int>(fd), how);
    ++done;
    if (remotePort != -1) break;
  }
  closedir(dir);
  return done;
}

// The connection a request came on, closed without a word: the peer sees the server hang up.
bool HangUp(const httplib::Request& req) { return ShutDownConnections(req.local_port, req.remote_port, SHUT_RDWR) > 0; }

// The request a worker thread is serving: stamped before routing, consumed by its log line.
struct RequestStamp {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::string route = "unknown";
  // Set when DropOrFail has already written the log line, so that the logger does not write a
  // second one for the same request.
  bool logged = false;
};
// A worker thread serves one request at a time, so a stamp per thread needs no lock. LogLine reads
// the start time from it and must therefore run on the thread that served the request.
thread_local RequestStamp tStamp;

}  // namespace

struct GameServer::Impl {
  Impl(ServerStore& s, ServerClock& c, EventSchedule sch, bool tc, std::ostream& l)
      : store(s), clock(c), schedule(sch), testControls(tc), log(l) {}

  // The store, the clock and the log stream are held by reference and must outlive the server.
  ServerStore& store;
  ServerClock& clock;
  EventSchedule schedule;
  bool testControls;
  std::ostream& log;
  std::mutex logMutex;
  FaultTable faults;
  httplib::Server http;
  std::mutex stopMutex;
  std::condition_variable stopCv;
  bool stopping = false;
  int port = -1;

  void LogLine(const std::string& method, const std::string& route, int status) {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tStamp.start).count();
    Json line = Json::object();
    line["time"] = IsoUtcMillis();
    line["method"] = method;
    line["route"] = route;
    line["status"] = status;
    // Cut, not rounded, to whole microseconds: 1.23456 ms is logged as 1.234.
    line["ms"] = static_cast<double>(static_cast<int64_t>(ms * 1000)) / 1000.0;
    std::lock_guard lock(logMutex);
    log << line.dump() << '\n' << std::flush;
  }

  // false when the server is stopping
  bool WaitUnlessStopped(double seconds) {
    std::unique_lock lock(stopMutex);
    // wait_for returns the predicate's last value, so a full wait gives false and this returns
    // true. The predicate is also tested before sleeping, so a request that arrives after Stop
    // does not wait, and a stray wake-up does not end the delay early.
    return !stopCv.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return stopping; });
  }

  void Send(const Answer& a, httplib::Response& res) {
    res.status = a.status;
    if (a.isText) res.set_content(a.text, "text/plain; charset=utf-8");
    else res.set_content(a.body.dump(), "application/json; charset=utf-8");
  }

  // No answer at all; should the connection not be found, a bare 503 is the nearest thing.
  void DropOrFail(const httplib::Request& req, httplib::Response& res) {
    // The hang-up is logged with status 0, as no status reaches the peer. The 503 below is still
    // set on that path, but the connection is already shut down in both directions.
    if (HangUp(req)) {
      LogLine(req.method, tStamp.route, 0);
      tStamp.logged = true;
    }
    res.status = 503;
  }

  // Runs a route's handler with the faults a test set on it.
  template <class F>
  void Run(const std::string& route, const httplib::Request& req, httplib::Response& res, F&& handler) {
    // Set before any fault acts, because the log line and DropOrFail take the route name from the
    // stamp.
    tStamp.route = route;
    Fault fault;
    // Without test controls the table is not even asked. `fault` is filled only when Take returns
    // true; its default kind is Http500, so the later checks test `faulted` as well.
    const bool faulted = testControls && faults.Take(route, fault);
    if (faulted) {
      switch (fault.kind) {
        case FaultKind::Drop:
          DropOrFail(req, res);
          return;
        case FaultKind::Delay:
          if (!WaitUnlessStopped(fault.delaySeconds)) {  // stopping: the held answer is dropped
            DropOrFail(req, res);
            return;
          }
          // The handler runs after the wait, so a delayed answer shows the clock and the scores as
          // they are at the end of the delay, and a delayed set-score stores only then.
          break;
        case FaultKind::Http500:
          // Sent as JSON on every route, also on score and rating, which otherwise answer in plain
          // text.
          Send(Envelope(false, "internal error", EmptyData(route)), res);
          res.status = 500;
          return;
        case FaultKind::NotJson:
          res.status = 200;
          res.set_content("<html><body>Service temporarily unavailable</body></html>", "text/html");
          return;
        case FaultKind::SuccessFalse:
          Send(Envelope(false, "refused for a test", EmptyData(route)), res);
          return;
        case FaultKind::Status203:
          // A player route answers here without running its handler, so a faulted set-score stores
          // nothing. Other routes have no player to miss: their handler runs, and the status is
          // changed afterwards.
          if (IsPlayerRoute(route)) {
            Send(UnknownPlayer(route), res);
            return;
          }
          break;
        case FaultKind::LoneObject:
          break;
      }
    }
    Answer a;
    try {
      a = handler();
    } catch (const std::exception&) {
      // An exception from the store or from building the JSON becomes an ordinary 500 envelope, so
      // it is sent and logged like other answers.
      a = Envelope(false, "internal error", EmptyData(route));
      a.status = 500;
    }
    // Only a 200 is changed; a refusal with 400 keeps its status.
    if (faulted && fault.kind == FaultKind::Status203 && a.status == 200) a.status = 203;
    if (faulted && fault.kind == FaultKind::LoneObject && !a.isText && a.body.is_object() &&
        a.body.contains("data") && a.body["data"].is_array()) {
      // An answer [a, b] becomes a alone, and an empty list becomes {}. Routes whose `data` is not
      // an array answer as usual, though the request has been counted against the fault. The
      // element is copied out first because the assignment below destroys the array that holds it.
      Json lone = a.body["data"].empty() ? Json::object() : a.body["data"][0];
      a.body["data"] = std::move(lone);
    }
    Send(a, res);
  }

  EventState Now() { return schedule.At(clock.Now()); }

  // The player named in the path, checked; 400 or 203 answers when it is not usable.
  std::optional<Answer> PlayerFromPath(const std::string& route, const httplib::Request& req, int32_t& playerId) {
    // A filled result is the refusal to send; nullopt means that `playerId` has been set. The form
    // of the id is checked before the store is asked, so a malformed id gives 400 and a
    // well-formed but unknown one 203.
    const std::string id = req.matches.size() > 1 ? req.matches[1].str() : std::string();
    if (!IsPlayerId(id)) return BadRequest("the player id must be 20 letters and digits");
    auto found = store.FindPlayer(id);
    if (!found) return UnknownPlayer(route);
    playerId = *found;
    return std::nullopt;
  }

  // Only these four spellings count. "TRUE", "1" or an empty value give nullopt, which callers
  // turn into a 400 instead of reading it as false.
  static std::optional<bool> Flag(const std::string& v) {
    if (v == "True" || v == "true") return true;
    if (v == "False" || v == "false") return false;
    return std::nullopt;
  }

  void Routes() {
    http.set_payload_max_length(64 * 1024);
    // Headers and body leave in separate writes; without this a kept-alive connection waits
    // for the peer's delayed acknowledgement on every answer.
    http.set_tcp_nodelay(true);
    http.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
      tStamp = RequestStamp{std::chrono::steady_clock::now(), "unknown", false};
      // A request with neither length nor chunked coding has no body (RFC 9112 6.3); httplib
      // would wait for one until its read time-out. The request is httplib's own, not const.
      if (!req.has_header("Content-Length") && !req.has_header("Transfer-Encoding"))
        const_cast<httplib::Request&>(req).set_header("Content-Length", "0");
      return httplib::Server::HandlerResponse::Unhandled;
    });
    http.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
      if (!tStamp.logged) LogLine(req.method, tStamp.route, res.status);
      // A request httplib refuses before routing finds a fresh stamp, not this one's.
      tStamp = RequestStamp{};
    });
    http.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
      // Answers that already have a body, such as the 400 and 500 envelopes, are kept. Only errors
      // without one, for example a path that matches no route, get this JSON.
      if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
      Json body = Json::object();
      body["success"] = false;
      body["message"] = res.status == 404 ? "not found" : "request not served";
      res.set_content(body.dump(), "application/json; charset=utf-8");
      return httplib::Server::HandlerResponse::Handled;
    }));

    http.Get("/api/v1/event", [this](const httplib::Request& req, httplib::Response& res) {
      Run("event", req, res, [&] { return Envelope(true, "", EventJson(Now())); });
    });
    http.Get("/api/v1/seconds-until-event-completion", [this](const httplib::Request& req, httplib::Response& res) {
      Run("seconds", req, res, [&] { return Envelope(true, "", Now().secondsUntilCompletion); });
    });
    http.Post("/api/v1/create", [this](const httplib::Request& req, httplib::Response& res) {
      Run("create", req, res, [&] {
        // With exceptions turned off, broken JSON comes back as a discarded value and gives a 400;
        // a throw would end in Run as a 500.
        const Json body = Json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) return BadRequest("the body must be a JSON object");
        auto guid = body.find("guid");
        auto name = body.find("name");
        if (guid == body.end() || !guid->is_string() || !IsPlayerId(guid->get<std::string>()))
          return BadRequest("guid must be 20 letters and digits");
        if (name == body.end() || !name->is_string()) return BadRequest("name must be a string");
        auto accepted = AcceptName(name->get<std::string>());
        if (!accepted) return BadRequest("name not allowed");
        // The name AcceptName returned is stored, with its outer white space gone, not the text
        // that was sent.
        return Envelope(true, "", store.RegisterPlayer(guid->get<std::string>(), *accepted));
      });
    });
    http.Get(R"(/api/v1/([^/]+)/participate)", [this](const httplib::Request& req, httplib::Response& res) {
      Run("participate", req, res, [&] {
        const auto q = ParseQuery(req.target);
        auto prev = q.count("prev") ? Flag(q.at("prev")) : std::nullopt;
        if (!prev) return BadRequest("prev must be True or False");
        int32_t player = 0;
        if (auto refused = PlayerFromPath("participate", req, player)) return *refused;
        const EventState s = Now();
        // In the gap after event 3 the schedule already names event 4, so "current" means the one
        // to come and "previous" the one that just ended. During event 1 the previous number is 0,
        // which is no event; the check below then answers false without asking the store.
        const int32_t event = *prev ? s.previousEvent() : s.currentEvent();
        const bool took = event >= 1 && store.Score(player, event).has_value();
        return Envelope(true, "", took);
      });
    });
    http.Post(R"(/api/v1/([^/]+)/set-score)", [this](const httplib::Request& req, httplib::Response& res) {
      Run("set-score", req, res, [&] {
        const auto q = ParseQuery(req.target);
        auto value = q.count("value") ? ParseScore(q.at("value")) : std::nullopt;
        if (!value) return BadRequest("value must be a finite number");
        int32_t player = 0;
        if (auto refused = PlayerFromPath("set-score", req, player)) return *refused;
        const EventState s = Now();
        // `active` and `id` come from the same clock reading, so a score cannot be filed under an
        // event that started between two readings. A score sent in a gap is refused with status
        // 200 and `success` false, and nothing is stored.
        if (!s.active) return Envelope(false, "no event is running", 0);
        store.SetScore(player, s.id, *value);
        return Envelope(true, "", *value);
      });
    });
    http.Get(R"(/api/v1/([^/]+)/top)", [this](const httplib::Request& req, httplib::Response& res) {
      const auto q = ParseQuery(req.target);
      std::optional<bool> prev = false;
      if (q.count("prev")) prev = Flag(q.at("prev"));
      // One path serves two fault and log names, so `prev` has to be read before Run is called. A
      // missing `prev` means false. A malformed one counts as "top-around" here and is refused
      // inside the handler, which keeps faults and logging working for it.
      const std::string route = prev.value_or(false) ? "previous" : "top-around";
      Run(route, req, res, [&] {
        if (!prev) return BadRequest("prev must be true or false");
        auto top = q.count("top") ? ParseCount(q.at("top"), kMaxRowsSide) : std::nullopt;
        auto bottom = q.count("bottom") ? ParseCount(q.at("bottom"), kMaxRowsSide) : std::nullopt;
        if (!top || !bottom) return BadRequest("top and bottom must be whole numbers from 0 to 200");
        int32_t player = 0;
        if (auto refused = PlayerFromPath(route, req, player)) return *refused;
        const EventState s = Now();
        const int32_t event = *prev ? s.previousEvent() : s.currentEvent();
        std::optional<RatingSlice> slice;
        if (event >= 1)
          slice = store.RowsAround(player, event, static_cast<int32_t>(*top), static_cast<int32_t>(*bottom));
        return Envelope(true, "", slice ? RowsJson(*slice) : Json::array());
      });
    });
    http.Get("/api/v1/top", [this](const httplib::Request& req, httplib::Response& res) {
      Run("top-range", req, res, [&] {
        const auto q = ParseQuery(req.target);
        auto from = q.count("from") ? ParseCount(q.at("from"), kMaxPlace) : std::nullopt;
        auto to = q.count("to") ? ParseCount(q.at("to"), kMaxPlace) : std::nullopt;
        if (!from || !to) return BadRequest("from and to must be whole numbers from 0 to 1000000000");
        if (*from > *to) return BadRequest("from must not be above to");
        // Places start at 1, so a `from` of 0 is read as 1, and a long range is cut without an
        // error. From 0 to 500 gives places 1 to 200; from 950 to 1200 gives 950 to 1149; from 0
        // to 0 leaves last below first and gives an empty list.
        const int64_t first = std::max<int64_t>(*from, 1);
        const int64_t last = std::min<int64_t>(*to, first + kMaxRowsByPlace - 1);
        if (last < first) return Envelope(true, "", Json::array());
        const RatingSlice slice =
            store.RowsByPlace(Now().currentEvent(), static_cast<int32_t>(first), static_cast<int32_t>(last));
        return Envelope(true, "", RowsJson(slice));
      });
    });
    http.Get(R"(/api/v1/([^/]+)/score)", [this](const httplib::Request& req, httplib::Response& res) {
      Run("score", req, res, [&] {
        int32_t player = 0;
        if (auto refused = PlayerFromPath("score", req, player)) return *refused;
        auto score = store.Score(player, Now().currentEvent());
        // A known player without a score in this event gets "0" with status 200, which differs
        // from the empty 203 for an unknown player.
        return Text(200, NumberText(score.value_or(0.0)));
      });
    });
    http.Get(R"(/api/v1/([^/]+)/rating)", [this](const httplib::Request& req, httplib::Response& res) {
      Run("rating", req, res, [&] {
        int32_t player = 0;
        if (auto refused = PlayerFromPath("rating", req, player)) return *refused;
        return Text(200, std::to_string(store.Place(player, Now().currentEvent())));
      });
    });

    // The routes below exist only with test controls; otherwise their paths are answered as not
    // found. They send directly and not through Run, so a fault on "all" cannot keep a test from
    // clearing it or from moving the clock.
    if (!testControls) return;
    auto clockAnswer = [this] {
      Answer a;
      a.body = Json::object();
      a.body["now"] = clock.Now();
      return a;
    };
    http.Get("/test/clock", [this, clockAnswer](const httplib::Request&, httplib::Response& res) {
      tStamp.route = "test-clock";
      Send(clockAnswer(), res);
    });
    http.Post("/test/clock", [this, clockAnswer](const httplib::Request& req, httplib::Response& res) {
      tStamp.route = "test-clock";
      const auto q = ParseQuery(req.target);
      if (q.count("set")) {
        auto t = ParseCount(q.at("set"), 100000000000LL);
        if (!t) return Send(BadRequest("set must be a Unix time"), res);
        clock.Set(*t);
      } else if (q.count("advance")) {
        std::string v = q.at("advance");
        // ParseCount takes digits only, so the sign is removed first and put back afterwards:
        // "-60" moves the clock back by 60 seconds. When `set` is present, `advance` is ignored.
        const bool back = !v.empty() && v[0] == '-';
        auto n = ParseCount(back ? v.substr(1) : v, 100000000000LL);
        if (!n) return Send(BadRequest("advance must be a whole number of seconds"), res);
        clock.Advance(back ? -*n : *n);
      } else {
        return Send(BadRequest("set or advance is needed"), res);
      }
      // A restarted test server goes on at the time the test last gave it.
      store.PutSetting("test_clock", clock.Now());
      Send(clockAnswer(), res);
    });
    http.Post("/test/fault", [this](const httplib::Request& req, httplib::Response& res) {
      tStamp.route = "test-fault";
      const auto q = ParseQuery(req.target);
      const std::string endpoint = q.count("endpoint") ? q.at("endpoint") : "";
      const std::string kind = q.count("kind") ? q.at("kind") : "";
      if (!IsFaultEndpoint(endpoint)) return Send(BadRequest("unknown endpoint"), res);
      if (kind == "none") {
        faults.Clear(endpoint);
        return Send(Envelope(true, "", true), res);
      }
      auto k = FaultKindNamed(kind);
      if (!k) return Send(BadRequest("unknown kind"), res);
      Fault f;
      f.kind = *k;
      // Without `count` the fault keeps its default of -1 and stays until it is cleared.
      if (q.count("count")) {
        auto n = ParseCount(q.at("count"), 1000000);
        if (!n) return Send(BadRequest("count must be a whole number"), res);
        f.remaining = static_cast<int>(*n);
      }
      if (q.count("delay")) {
        // Read as a score so that fractions such as 0.5 are accepted. A bad delay is refused for
        // every kind, even those that do not use it.
        auto d = ParseScore(q.at("delay"));
        if (!d || *d < 0 || *d > 3600) return Send(BadRequest("delay must be seconds from 0 to 3600"), res);
        f.delaySeconds = *d;
      }
      // A count of 0 asks for no faulted requests. It has to clear the entry, as Take counts down
      // only values above 0 and would repeat a stored 0 without end.
      if (f.remaining == 0) faults.Clear(endpoint);
      else faults.Set(endpoint, f);
      Send(Envelope(true, "", true), res);
    });
    http.Post("/test/players", [this](const httplib::Request& req, httplib::Response& res) {
      tStamp.route = "test-players";
      const auto q = ParseQuery(req.target);
      auto n = q.count("count") ? ParseCount(q.at("count"), kMaxSeed) : std::nullopt;
      if (!n) return Send(BadRequest("count must be a whole number from 0 to 1000000"), res);
      // This route does not pass through Run, so it turns exceptions into a 500 itself.
      try {
        Send(Envelope(true, "", store.SeedPlayers(Now().currentEvent(), static_cast<int32_t>(*n))), res);
      } catch (const std::exception&) {
        Answer a = Envelope(false, "internal error", 0);
        a.status = 500;
        Send(a, res);
      }
    });
  }
};

GameServer::GameServer(ServerStore& store, ServerClock& clock, EventSchedule schedule, bool testControls,
                       std::ostream& log)
    : impl_(std::make_unique<Impl>(store, clock, schedule, testControls, log)) {
  impl_->Routes();
}

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
GameServer::~GameServer() = default;

int GameServer::Bind(const std::string& host, int port) {
  // The port is kept because Stop finds the server's connections by it. A failed bind leaves -1,
  // and Stop then looks for none.
  if (port == 0) impl_->port = impl_->http.bind_to_any_port(host);
  else impl_->port = impl_->http.bind_to_port(host, port) ? port : -1;
  return impl_->port;
}

bool GameServer::Serve() { return impl_->http.listen_after_bind(); }

void GameServer::Stop() {
  {
    // The flag is set under the mutex the waiting workers use, so none can test it, miss the
    // notification and sleep on. Without this step a worker inside a long delay would hold up the
    // end of Serve.
    std::lock_guard lock(impl_->stopMutex);
    impl_->stopping = true;
  }
  impl_->stopCv.notify_all();
  impl_->http.stop();
  // Idle keep-alive connections would hold their workers for the keep-alive time; reading
  // ends for them now, while answers already under way still go out.
  if (impl_->port > 0) ShutDownConnections(impl_->port, -1, SHUT_RD);
}

}  // namespace NucleonServer
