#pragma once
// The online event cycle in the real main scene against a small scripted HTTP server on
// loopback: the test sets each path's reply, drives frames on the manual clock and waits on the
// socket only while a request is in flight.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Net/HttpService.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/Save.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/ServerAddress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "SceneHarness.h"
#include "ScriptedHttpServer.h"

namespace EventCycleTest {

// Answers by path (with its query, else without it); an unknown path gets 404.
using ScriptedServer = ScriptedHttpServer;

// An address on loopback where nobody listens: the connection is refused.
inline std::string DeadUrl() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
}

inline std::string Event(int id, const std::string& status, int seconds, const std::string& type = "GUN",
                         bool success = true) {
  return std::string("{\"success\":") + (success ? "true" : "false") + ",\"message\":\"m\",\"data\":{\"id\":" +
         std::to_string(id) + ",\"type\":\"" + type + "\",\"status\":\"" + status +
         "\",\"startTime\":\"\",\"endTime\":\"\",\"secondsUntilEventCompletion\":" + std::to_string(seconds) + "}}";
}
inline std::string Seconds(int seconds) {
  return "{\"success\":true,\"message\":\"\",\"data\":" + std::to_string(seconds) + "}";
}
inline std::string Took(bool took, bool success = true) {
  return std::string("{\"success\":") + (success ? "true" : "false") + ",\"message\":\"m\",\"data\":" +
         (took ? "true" : "false") + "}";
}
inline std::string Result(int rating, double score, int users) {
  return "{\"success\":true,\"message\":\"\",\"data\":[{\"user\":{\"id\":5,\"name\":\"P\"},\"score\":" +
         std::to_string(score) + ",\"rating\":" + std::to_string(rating) + ",\"usersCount\":" + std::to_string(users) +
         "}]}";
}

inline constexpr const char* kPlayerId = "Ab3dEf6hIj9lMn2pQr5t";
inline constexpr const char* kEvent = "/api/v1/event";
inline constexpr const char* kSeconds = "/api/v1/seconds-until-event-completion";
inline std::string ParticipatePath() { return std::string("/api/v1/") + kPlayerId + "/participate?prev=True"; }
inline std::string ResultPath() { return std::string("/api/v1/") + kPlayerId + "/top?top=0&bottom=0&prev=true"; }

using C = OnlineEventControler;

// The main scene with the cycle pointed at the scripted server (or at the given candidates),
// the two event panels in place, and a saved game holding the record's online fields.
struct CycleScene : MainSceneHarness {
  OnlineEventControler* cycle = nullptr;
  MnPr_OnlineFirst* manager = nullptr;
  PrestigeOnlineFirst* prestige = nullptr;
  OnlineFisrt_BoostForOfflineProgress* lines = nullptr;
  Engine::GameObject* endPanel = nullptr;
  Engine::GameObject* prizePanel = nullptr;
  std::vector<std::string> raised;

  struct Saved {
    int eventNumber = 0;
    int curentTimeToEnd = 0;
    std::string saveOnlineFirst;
    std::string history;
    // The event the device kept progress for, when one is stored.
    int playedEvent = -1;
  };

  // candidates empty: both are the server's address.
  CycleScene(const std::string& serverUrl, const Saved& saved, std::vector<std::string> candidates = {}) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    SaveMain r;
    r.idPlayer = kPlayerId;
    r.playerName = "Player 7";
    r.eventNumber = saved.eventNumber;
    r.curentTimeToEnd = saved.curentTimeToEnd;
    r.saveOnlineFirst = saved.saveOnlineFirst;
    r.historyParticipations_Online = saved.history;
    Engine::PlayerPrefs::SetString("SVM", r.ToJson());
    if (saved.playedEvent >= 0) Engine::PlayerPrefs::SetInt("OnlineEventPlayed", saved.playedEvent);
    BuildMain();
    cycle = hub->onlineControler;
    manager = hub->mnPr_Online1;
    prestige = manager->prestige;
    lines = manager->offlineProgressBoost;
    manager->saveOnlineFirst = saved.saveOnlineFirst;
    if (candidates.empty()) candidates = {serverUrl, serverUrl};
    cycle->baseUrls = {candidates[0], candidates[1]};
    endPanel = scene->CreateObject("congratulatedEventEnd");
    prizePanel = scene->CreateObject("onlineLastEventScore");
    ocp->congratulatedEventEnd = endPanel;
    ocp->onlineLastEventScore = prizePanel;
    C::startOnline_Event.Add(this, "test", [this](std::string s) { raised.push_back(s); });
    Begin();
  }
  ~CycleScene() { C::startOnline_Event.Remove(this, "test"); }

  Engine::Net::HttpClient& http() { return *Engine::Net::HttpService::Client(); }

  // Frames without moving the clock until no request has been in flight for a few frames.
  void Settle() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int quiet = 0;
    while (quiet < 3 && std::chrono::steady_clock::now() < end) {
      if (http().pending() > 0) {
        quiet = 0;
        http().WaitForActivity(20);
      } else {
        ++quiet;
      }
      scene->Frame();
    }
  }
  // n ticks, each followed by the requests it started.
  void TicksSettled(int n) {
    for (int i = 0; i < n; ++i) {
      Step(1.0);
      Settle();
    }
  }
  // Real seconds pass at once (for the waits of the routines), then their requests settle.
  void Wait(double seconds) {
    Step(seconds);
    Settle();
  }
};

}  // namespace EventCycleTest
