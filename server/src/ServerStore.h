#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace NucleonServer {

// One row of an event's rating.
struct RatingRow {
  int32_t playerId = 0;
  std::string name;
  double score = 0.0;
  int32_t place = 0;  // 1 = best
};

struct RatingSlice {
  std::vector<RatingRow> rows;  // by place
  int32_t usersCount = 0;       // players with a score in the event
};

// What the request handlers keep and ask for. Ranking: score descending, ties by who reached
// the score first. Every operation is safe to call from several threads at once.
class ServerStore {
 public:
  virtual ~ServerStore() = default;

  // Schedule origin and other small settings that outlive a restart.
  virtual std::optional<int64_t> GetSetting(const std::string& key) = 0;
  virtual void PutSetting(const std::string& key, int64_t value) = 0;

  // Registers a new player or renames a known one; the player's numeric id.
  virtual int32_t RegisterPlayer(const std::string& guid, const std::string& name) = 0;
  virtual std::optional<int32_t> FindPlayer(const std::string& guid) = 0;

  // The latest value counts; an unchanged value keeps its place among equal scores.
  virtual void SetScore(int32_t playerId, int32_t eventId, double score) = 0;
  virtual std::optional<double> Score(int32_t playerId, int32_t eventId) = 0;
  // 0 when the player has no score in the event.
  virtual int32_t Place(int32_t playerId, int32_t eventId) = 0;

  // The player's own row with up to `above` better and `below` worse rows; nothing when the
  // player has no score in the event.
  virtual std::optional<RatingSlice> RowsAround(int32_t playerId, int32_t eventId, int32_t above,
                                                int32_t below) = 0;
  // Places first..last (1-based, first <= last).
  virtual RatingSlice RowsByPlace(int32_t eventId, int32_t first, int32_t last) = 0;

  // Test seeding: `count` new players (guid prefix + number, name "Player " + number) with
  // scores count, count-1, ... 1 in the event, in one write. Returns how many were added.
  virtual int32_t SeedPlayers(int32_t eventId, int32_t count) = 0;
};

}  // namespace NucleonServer
