#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The platform's games service as the game sees it: silent sign-in, the player's identity and
// named saved-game slots. Completions are delivered on the main thread (an implementation that
// works elsewhere must post them back before calling).
//
// The saved-game, score and leaderboard calls have plain defaults built on the slot calls, so a
// service that only stores slots works as a saved-game client too.
class IGamesService {
 public:
  enum class SignInStatus { Success, Canceled, InternalError };
  enum class SavedGameStatus { Success, TimeoutError, AuthenticationError, BadInputError, InternalError };
  // Where the saved-game client reads from.
  enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
  // How the service settles two versions of a slot when it is opened.
  enum class ConflictResolutionStrategy { UseLongestPlaytime, UseOriginal, UseUnmerged, UseMostRecentlySaved };
  enum class LeaderboardStart { TopScores, PlayerCentered };
  enum class LeaderboardCollection { Public, Social };
  enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };

  // An opened slot.
  struct SavedGameMetadata {
    std::string filename;
    bool isOpen = false;
  };
  // What a commit changes besides the bytes; empty changes nothing.
  struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
    std::optional<double> playedTimeSeconds;
  };
  struct LeaderboardScore {
    std::string userId;
    std::int64_t value = 0;
    // 1 for the best; -1 while unknown.
    std::int32_t rank = -1;
  };
  // The answer of a score load: valid false when it failed.
  struct LeaderboardScoreData {
    bool valid = false;
    std::vector<LeaderboardScore> scores;
    std::optional<LeaderboardScore> playerScore;
  };

  virtual ~IGamesService() = default;

  // Signs in without asking the player; done(true) once signed in.
  virtual void SignInSilently(std::function<void(bool signedIn)> done) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::string PlayerId() const = 0;
  virtual std::string DisplayName() const = 0;

  // Replaces the slot's whole contents; done(false) when nothing was stored (not signed in, or
  // the store failed).
  virtual void CommitSlot(const std::string& name, const std::vector<std::uint8_t>& bytes,
                          std::function<void(bool stored)> done) = 0;
  // The slot's contents (empty for a slot never written), or nothing when it cannot be read.
  virtual void ReadSlot(const std::string& name,
                        std::function<void(std::optional<std::vector<std::uint8_t>> bytes)> done) = 0;

  // Opens a slot (creating it when new), settling conflicting versions by the strategy.
  virtual void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                                   ConflictResolutionStrategy strategy,
                                                   std::function<void(SavedGameStatus, SavedGameMetadata)> done);
  // The bytes of an opened slot (empty for a slot never written).
  virtual void ReadBinaryData(const SavedGameMetadata& slot,
                              std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> done);
  // Replaces the bytes of an opened slot.
  virtual void CommitUpdate(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update,
                            const std::vector<std::uint8_t>& bytes,
                            std::function<void(SavedGameStatus, SavedGameMetadata)> done);

  // Submits a score to a leaderboard; done(false) when it was not taken.
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done);
  // The service's own leaderboard screen.
  virtual void ShowLeaderboardUI(const std::string& leaderboardId);
  virtual void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                          LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                          std::function<void(LeaderboardScoreData)> done);
};

// The service the game uses, reached statically; none until the front end installs one.
class GamesService {
 public:
  static void Set(std::shared_ptr<IGamesService> service);
  // nullptr while none is installed.
  static IGamesService* Current();
};

}  // namespace Engine
