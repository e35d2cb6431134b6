/*
 * Builds the saved-game calls on ReadSlot and CommitSlot and gives the score and leaderboard calls
 * answers that report no success. A client opens a slot first and passes the metadata it gets to
 * the read and commit calls, which refuse one not marked open. The installed service is kept in a
 * static shared pointer.
 */
#include "Engine/Services/IGamesService.h"

#include <utility>

#include "Engine/Debug.h"

namespace Engine {
namespace {

std::shared_ptr<IGamesService>& CurrentService() {
  static std::shared_ptr<IGamesService> service;
  return service;
}

}  // namespace

void IGamesService::OpenWithAutomaticConflictResolution(const std::string& name, DataSource, ConflictResolutionStrategy,
                                                       std::function<void(SavedGameStatus, SavedGameMetadata)> done) {
  if (!done) return;
  // Sign-in is checked before the name, so an empty name while signed out reports
  // AuthenticationError. Storage is not touched, and the source and strategy are ignored.
  if (!IsSignedIn()) {
    done(SavedGameStatus::AuthenticationError, {});
    return;
  }
  if (name.empty()) {
    done(SavedGameStatus::BadInputError, {});
    return;
  }
  done(SavedGameStatus::Success, SavedGameMetadata{name, true});
}

void IGamesService::ReadBinaryData(const SavedGameMetadata& slot,
                                   std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> done) {
  if (!done) return;
  if (!slot.isOpen) {
    done(SavedGameStatus::BadInputError, {});
    return;
  }
  ReadSlot(slot.filename, [done](std::optional<std::vector<std::uint8_t>> bytes) {
    // An empty vector still counts as Success, as for a slot never written; only a missing one is
    // an error.
    if (bytes) {
      done(SavedGameStatus::Success, std::move(*bytes));
    } else {
      done(SavedGameStatus::InternalError, {});
    }
  });
}

void IGamesService::CommitUpdate(const SavedGameMetadata& slot, const SavedGameMetadataUpdate&,
                                 const std::vector<std::uint8_t>& bytes,
                                 std::function<void(SavedGameStatus, SavedGameMetadata)> done) {
  if (!slot.isOpen) {
    if (done) done(SavedGameStatus::BadInputError, slot);
    return;
  }
  // The slot is captured by value because the answer may come after the caller's metadata is gone.
  // The commit runs even without a callback.
  CommitSlot(slot.filename, bytes, [done, slot](bool stored) {
    if (done) done(stored ? SavedGameStatus::Success : SavedGameStatus::InternalError, slot);
  });
}

void IGamesService::ReportScore(std::int64_t, const std::string&, std::function<void(bool)> done) {
  if (done) done(false);
}

void IGamesService::ShowLeaderboardUI(const std::string& leaderboardId) {
  Debug::Log("Games service: this service shows no leaderboard screen (\"" + leaderboardId + "\")");
}

void IGamesService::LoadScores(const std::string&, LeaderboardStart, int, LeaderboardCollection, LeaderboardTimeSpan,
                               std::function<void(LeaderboardScoreData)> done) {
  // Default data has valid false, which tells the caller the load failed.
  if (done) done({});
}

void GamesService::Set(std::shared_ptr<IGamesService> service) { CurrentService() = std::move(service); }

// Does not pass on ownership: the pointer may stop being valid once Set replaces the service.
IGamesService* GamesService::Current() { return CurrentService().get(); }

}  // namespace Engine
