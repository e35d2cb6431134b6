#pragma once
#include <functional>
#include <string>

#include "Engine/Services/IGamesService.h"

namespace Engine {

// The games service on this machine: one local player, always able to sign in, and each slot a
// file "<name>.slot" in a folder of the data folder; a leaderboard keeps the player's best score
// in "<id>.score" there, and has no screen of its own. A commit writes a new file and renames it
// over the old one, so a crash leaves either the old or the new contents, never a mix.
class LocalGamesService final : public IGamesService {
 public:
  // The machine has no leaderboard screen of a service: the game may show its own view of the
  // local board instead (set by the scene; the board's id is passed).
  static inline std::function<void(const std::string&)> showLeaderboardView;

  explicit LocalGamesService(std::string folder);

  void SignInSilently(std::function<void(bool signedIn)> done) override;
  bool IsSignedIn() const override { return signedIn_; }
  std::string PlayerId() const override;
  std::string DisplayName() const override;

  void CommitSlot(const std::string& name, const std::vector<std::uint8_t>& bytes,
                  std::function<void(bool stored)> done) override;
  void ReadSlot(const std::string& name,
                std::function<void(std::optional<std::vector<std::uint8_t>> bytes)> done) override;

  void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) override;
  void ShowLeaderboardUI(const std::string& leaderboardId) override;
  void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                  LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                  std::function<void(LeaderboardScoreData)> done) override;

  void SignOut() { signedIn_ = false; }
  // The file of a leaderboard's score; empty for an id that is not a plain name.
  std::string ScorePath(const std::string& leaderboardId) const;
  // The file of a slot; empty for a name that is not a plain slot name (letters, digits, '_'
  // and '-', at most 64 of them).
  std::string SlotPath(const std::string& name) const;

 private:
  // The best score kept for the leaderboard; nothing when none is kept or it cannot be read.
  std::optional<std::int64_t> StoredScore(const std::string& path) const;

  std::string folder_;
  bool signedIn_ = false;
};

}  // namespace Engine
