#pragma once
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <sqlite3.h>

#include <list>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "ServerStore.h"

namespace NucleonServer {

// The store in one SQLite file (WAL): every write is its own transaction, so a killed server
// loses nothing it has answered. One connection behind a mutex serves all request threads.
// Places come from an in-memory order-statistics tree per recently asked event, built from the
// file's rating index on first use and kept in step with every write: a place among 100,000
// players is then a tree walk, not a count over the event's rows.
class SqliteServerStore final : public ServerStore {
 public:
  // Throws std::runtime_error when the file cannot be opened or set up.
  explicit SqliteServerStore(const std::string& path);
  ~SqliteServerStore() override;
  SqliteServerStore(const SqliteServerStore&) = delete;
  SqliteServerStore& operator=(const SqliteServerStore&) = delete;

  std::optional<int64_t> GetSetting(const std::string& key) override;
  void PutSetting(const std::string& key, int64_t value) override;
  int32_t RegisterPlayer(const std::string& guid, const std::string& name) override;
  std::optional<int32_t> FindPlayer(const std::string& guid) override;
  void SetScore(int32_t playerId, int32_t eventId, double score) override;
  std::optional<double> Score(int32_t playerId, int32_t eventId) override;
  int32_t Place(int32_t playerId, int32_t eventId) override;
  std::optional<RatingSlice> RowsAround(int32_t playerId, int32_t eventId, int32_t above, int32_t below) override;
  RatingSlice RowsByPlace(int32_t eventId, int32_t first, int32_t last) override;
  int32_t SeedPlayers(int32_t eventId, int32_t count) override;

 private:
  struct Key {  // a player's standing in one event
    double score = 0;
    int64_t reached = 0;  // unique: equal scores rank by who reached them first
    int32_t player = 0;
  };
  struct Better {
    bool operator()(const Key& a, const Key& b) const {
      if (a.score != b.score) return a.score > b.score;
      return a.reached < b.reached;
    }
  };
  using RankTree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, Better, __gnu_pbds::rb_tree_tag,
                                    __gnu_pbds::tree_order_statistics_node_update>;
  struct EventRanking {
    RankTree order;
    std::unordered_map<int32_t, Key> byPlayer;
  };
  static constexpr size_t kRankingsKept = 3;  // the current and previous events and one more

  sqlite3_stmt* Prepare(const char* sql);  // cached by text; caller holds the lock
  void Exec(const char* sql);
  EventRanking& RankingLocked(int32_t eventId);
  std::string NameLocked(int32_t playerId);
  RatingRow RowLocked(const Key& key, int32_t place);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  std::map<std::string, sqlite3_stmt*> statements_;
  int64_t nextReached_ = 1;  // order in which scores were reached, across all events
  std::map<int32_t, EventRanking> rankings_;
  std::list<int32_t> rankingUse_;  // most recently used first
};

}  // namespace NucleonServer
