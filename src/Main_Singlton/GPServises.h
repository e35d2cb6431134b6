#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Services/IGamesService.h"

class LeaderBoardCell;

// The bridge to the platform's games service on the games-service platform: silent sign-in,
// the player's id and name, the cloud copy of the save in the slot "MainDatas" (saved and
// loaded from the menu and by the automatic cloud save), and the one leaderboard. Its state is
// static; completions arrive on the main thread.
class GPServises : public Engine::Component {
 public:
  using Service = Engine::IGamesService;
  static constexpr const char* slotName = "MainDatas";
  static constexpr const char* noAuthorization = "No Authorization";
  // How long the last message of a save or load stays before its window closes.
  static constexpr float endDelay = 1.5f;
  static constexpr float emptySlotDelay = 2.5f;

  static inline bool auth_GooglePlayServises = false;
  // The slot could be opened right after sign-in: a copy can be offered for loading.
  static inline bool loadData = false;
  static inline std::string leaderbord_ID;
  static inline std::string idPlayer;
  static inline std::string displayName;
  static inline std::int32_t playerRank = 0;
  // The signed-in client; nullptr until the sign-in has succeeded.
  static inline Service* Platform = nullptr;

  Service::DataSource _dataSourse = Service::DataSource::ReadCacheOrNetwork;
  Service::ConflictResolutionStrategy _conflict = Service::ConflictResolutionStrategy::UseLongestPlaytime;
  // The service signed in to; the installed one (Engine::GamesService) when not set.
  Service* gamesService = nullptr;

  // The sign-in's completion.
  void ProcessAuthentication(Service::SignInStatus status);
  // Opens the slot once to tell whether a copy can be offered for loading.
  void CheckDataInfo();
  // Loads the cloud copy into the running game (the load sub-panel's confirm button).
  void LoadData();
  // Commits a copy of the game (the save sub-panel's confirm button, the automatic cloud save).
  void SaveDatas();
  // Opens "MainDatas"; false (and the callback never called) while nobody is signed in.
  bool OpenCloudSave(std::function<void(Service::SavedGameStatus, Service::SavedGameMetadata)> callback);

  void OnLoadResponse1(Service::SavedGameStatus status, const Service::SavedGameMetadata& game);
  void OnLoadResponse(Service::SavedGameStatus status, const Service::SavedGameMetadata& game);
  void LoadCallback(Service::SavedGameStatus status, const std::vector<std::uint8_t>& data);
  void OnSaveResponse(Service::SavedGameStatus status, const Service::SavedGameMetadata& game);
  void SaveCallBack(Service::SavedGameStatus status, const Service::SavedGameMetadata& game);
  void EndLoad();
  void EndSave();

  static void ReportScore(std::int64_t score);
  static void ShowLeaderboardsUI();
  static void LeaderBoardID_AppointValue();
  static void GetPlayersRank_Real(const std::string& leaderboardId, LeaderBoardCell* lbCell);
  static void GetPlayerRank(const std::string& leaderboardId, LeaderBoardCell* lbCell);

  static void ResetStatics();

 protected:
  // Signs in on the games-service platform only.
  void Start() override;

 private:
  Service* ChosenService() const;
  // Completions check it, so a late answer never reaches a destroyed bridge.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  template <class F>
  auto Guarded(F f);
};
