#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "OnlineControl/ServerRecords.h"

class LeaderBoardPanel;

namespace Engine::Net {
class HttpClient;
struct HttpRequest;
struct HttpResponse;
}  // namespace Engine::Net

// The game-server client of the event's rating: uploads the rating score, registers the player
// when the server does not know the id, and fetches rating rows for the rating list. Requests go
// through the scene's HTTP client and belong to this component, so none answers after it is gone.
class GetPaleyerDatasInServer : public Engine::Component {
 public:
  static inline GetPaleyerDatasInServer* instance = nullptr;
  // Seconds left until the refresh loop uploads.
  static inline int32_t timer_Current = 0;
  static constexpr int32_t timeToRequest = 60;
  // At most one registration in this many real seconds; repeated registrations that bring no
  // delivered upload wait twice as long each time, up to kRegistrationMaxGap.
  static constexpr double kRegistrationGap = 60.0;
  static constexpr double kRegistrationMaxGap = 960.0;

  // Every request's limit; tests shorten it.
  float requestTimeoutSeconds = ServerWire::kDefaultTimeoutSeconds;

  LeaderBoardPanel* leaderBoardPanel = nullptr;
  // The event screen's rating panel (Main_OnlineFirstPanel.RatePanel), run after the rating
  // list got rows; the scene wires it.
  std::function<void()> ratePanel;

  // Sets the instance, finds the rating list and starts the refresh loop unless it runs.
  void StartBlock();

  // Upload (true) or local re-sort (false); nothing is uploaded while the player scrolls.
  void SendScoreBttn1(bool getAroundPlayers);
  void SendScoreToServer();

  void PlayerRegistration();
  void RegisterPlayer(const std::string& guid, const std::string& playerName);
  void PostRequest(const std::string& url, const std::string& json);

  void GetTopAround_Player();
  void GetTopAroundPlayer(int32_t numRequest);
  void GetTop_Around_Top(int32_t max, int32_t min, int32_t numRequest);
  static std::string FixJsonArray(std::string_view text);

  // Bound to screen controls only.
  void TOP10Playrs();
  void GetTop_Around(int32_t max, int32_t min, int32_t numRequest);
  void GetThisPlayerScore();
  void GetPlayerScore(const std::string& playerId);
  void GetRateNum();
  void GetPlayerRating();
  void UpdateTimer();

  bool refreshLoopRunning() const { return refreshLoop_.running(); }
  // A registration waits for the gate to open.
  bool registrationWaiting() const { return registrationWaiting_; }

  static void ResetStatics() {
    instance = nullptr;
    timer_Current = 0;
  }

 protected:
  void OnDestroy() override;

 private:
  Engine::Net::HttpRequest Timed(Engine::Net::HttpRequest request) const;
  Engine::Routine RefreshLoop();
  Engine::Routine WaitForRegistrationGate();
  // The earliest real time the next registration may go.
  double RegistrationGateOpensAt() const;
  void SendRegistrationNow(const std::string& guid, const std::string& playerName);
  // The client and the player's path prefix ("<mainUrl>/api/v1/<id>"); nothing (with a note
  // naming the route) when either is missing or the id is not well formed.
  Engine::Net::HttpClient* ClientFor(std::string_view route) const;
  bool PlayerPathFor(std::string_view route, std::string& prefix) const;
  // Stores the rows and refreshes the list; true when the list got rows.
  bool HandleRows(const Engine::Net::HttpResponse& r, std::string_view route, int32_t numRequest);

  Engine::RoutineHandle refreshLoop_;
  Engine::RoutineHandle gateWait_;
  bool registrationWaiting_ = false;
  std::string waitingGuid_;
  std::string waitingName_;
  // Real time the last registration went; below zero before the first.
  double lastRegistrationAt_ = -1.0;
  // Registrations sent since the last delivered upload.
  int registrationsWithoutUpload_ = 0;
};
