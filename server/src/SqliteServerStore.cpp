/*
 * Stores settings, players and scores in SQLite and answers questions about places from trees held
 * in memory. Each store operation takes the mutex; the private helpers expect it to be held
 * already, and as it is not recursive they must not call the public methods. Statements come from
 * a cache and are handed back through Use. A score is written to the file first and to the tree
 * afterwards, so a failed write leaves the tree as it was.
 */
#include "SqliteServerStore.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace NucleonServer {
namespace {

// Resets and clears a cached statement when a call is done with it.
struct Use {
  sqlite3_stmt* st;
  explicit Use(sqlite3_stmt* s) : st(s) {}
  // A statement left unreset would stay open and refuse new bindings at the next call. The store's
  // methods declare Use after the lock, so this runs while the mutex is still held.
  ~Use() {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
};

}  // namespace

SqliteServerStore::SqliteServerStore(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // Unless memory ran out, SQLite hands out a handle even on failure, and it has to be closed.
    // The message is copied first because it belongs to that handle.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("cannot open database: " + why);
  }
  sqlite3_busy_timeout(db_, 5000);
  Exec("PRAGMA journal_mode=WAL");
  // FULL: a commit is on disk before the answer leaves, whatever happens to the process after.
  Exec("PRAGMA synchronous=FULL");
  // SQLite leaves foreign keys unchecked unless a connection asks for them; with them on, a score
  // for an unknown player id is refused.
  Exec("PRAGMA foreign_keys=ON");
  Exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  // AUTOINCREMENT keeps an id from being given out twice, and the ON CONFLICT(guid) upserts rely
  // on guid being UNIQUE.
  Exec("CREATE TABLE IF NOT EXISTS players(id INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT NOT NULL UNIQUE, "
       "name TEXT NOT NULL)");
  Exec("CREATE TABLE IF NOT EXISTS scores(event INTEGER NOT NULL, player INTEGER NOT NULL REFERENCES players(id), "
       "score REAL NOT NULL, reached INTEGER NOT NULL, PRIMARY KEY(event, player)) WITHOUT ROWID");
  // The rating order of an event, so places and neighbours come from a short index walk.
  Exec("CREATE INDEX IF NOT EXISTS scores_rank ON scores(event, score DESC, reached)");
  // Continues the numbering after a restart: a highest stored number of 41 gives 42, an empty
  // table gives 1. Starting lower would rank later scores ahead of older equal ones.
  sqlite3_stmt* st = Prepare("SELECT COALESCE(MAX(reached), 0) FROM scores");
  Use u(st);
  if (sqlite3_step(st) == SQLITE_ROW) nextReached_ = sqlite3_column_int64(st, 0) + 1;
}

SqliteServerStore::~SqliteServerStore() {
  // sqlite3_close refuses a connection that still has unfinalized statements, so these go first.
  for (auto& [sql, st] : statements_) sqlite3_finalize(st);
  sqlite3_close(db_);
}

void SqliteServerStore::Exec(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    const std::string why = err ? err : "unknown error";
    sqlite3_free(err);
    throw std::runtime_error("database: " + why);
  }
}

// The same SQL text gives the same statement, so two uses of one text must not overlap. The map
// owns the statements until the destructor; callers reset them but do not finalize them.
sqlite3_stmt* SqliteServerStore::Prepare(const char* sql) {
  auto it = statements_.find(sql);
  if (it != statements_.end()) return it->second;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db_));
  statements_.emplace(sql, st);
  return st;
}

std::optional<int64_t> SqliteServerStore::GetSetting(const std::string& key) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = Prepare("SELECT value FROM settings WHERE key = ?1");
  Use u(st);
  sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(st) == SQLITE_ROW) return sqlite3_column_int64(st, 0);
  return std::nullopt;
}

void SqliteServerStore::PutSetting(const std::string& key, int64_t value) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = Prepare(
      "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  Use u(st);
  sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int64(st, 2, value);
  if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
}

// DO UPDATE rather than DO NOTHING matters here: RETURNING gives a row just for an insert or
// update, so a known guid yields its existing id too.
int32_t SqliteServerStore::RegisterPlayer(const std::string& guid, const std::string& name) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = Prepare(
      "INSERT INTO players(guid, name) VALUES(?1, ?2) ON CONFLICT(guid) DO UPDATE SET name = excluded.name "
      "RETURNING id");
  Use u(st);
  sqlite3_bind_text(st, 1, guid.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(st) != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db_));
  const int64_t id = sqlite3_column_int64(st, 0);
  // The second step runs the statement to its end, where its implicit transaction commits; without
  // it a failed commit would go unnoticed.
  if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
  return static_cast<int32_t>(id);
}

std::optional<int32_t> SqliteServerStore::FindPlayer(const std::string& guid) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = Prepare("SELECT id FROM players WHERE guid = ?1");
  Use u(st);
  sqlite3_bind_text(st, 1, guid.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(st) == SQLITE_ROW) return static_cast<int32_t>(sqlite3_column_int64(st, 0));
  return std::nullopt;
}

// The ranking is loaded before the write, so old is the player's standing before this call.
void SqliteServerStore::SetScore(int32_t playerId, int32_t eventId, double score) {
  std::lock_guard lock(mutex_);
  EventRanking& ranking = RankingLocked(eventId);
  Key key{score, nextReached_, playerId};
  auto old = ranking.byPlayer.find(playerId);
  // An equal score keeps its number. With A at 50 reached 3 and B at 50 reached 4, A sending 50
  // again stays ahead; going to 60 and back to 50 gives A a new number and puts it behind B.
  if (old != ranking.byPlayer.end() && old->second.score == score) key.reached = old->second.reached;
  sqlite3_stmt* st = Prepare(
      "INSERT INTO scores(event, player, score, reached) VALUES(?1, ?2, ?3, ?4) "
      "ON CONFLICT(event, player) DO UPDATE SET score = excluded.score, reached = excluded.reached");
  {
    Use u(st);
    sqlite3_bind_int(st, 1, eventId);
    sqlite3_bind_int(st, 2, playerId);
    sqlite3_bind_double(st, 3, score);
    sqlite3_bind_int64(st, 4, key.reached);
    if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  // Moves on even when the old number was kept. Gaps are harmless, but repeats are not: keys equal
  // in score and number count as one in the tree.
  ++nextReached_;
  if (old != ranking.byPlayer.end()) {
    // The tree finds an entry by the key's value, so the old key has to be removed before it is
    // overwritten.
    ranking.order.erase(old->second);
    old->second = key;
  } else {
    ranking.byPlayer.emplace(playerId, key);
  }
  ranking.order.insert(key);
}

// Returns the event's ranking, building it from the file when it is not held. The reference lasts
// until the event is dropped, which a later call for another event can do.
SqliteServerStore::EventRanking& SqliteServerStore::RankingLocked(int32_t eventId) {
  rankingUse_.remove(eventId);
  rankingUse_.push_front(eventId);
  auto it = rankings_.find(eventId);
  if (it != rankings_.end()) return it->second;
  // Drops the least recently used event. With 1, 2 and 3 asked for in that order, a call for 4
  // makes the list 4, 3, 2, 1 and drops 1; the new event stands at the front and cannot be the one
  // removed.
  while (rankings_.size() >= kRankingsKept) {
    rankings_.erase(rankingUse_.back());
    rankingUse_.pop_back();
  }
  EventRanking& ranking = rankings_[eventId];
  try {
    sqlite3_stmt* st = Prepare("SELECT player, score, reached FROM scores WHERE event = ?1 ORDER BY score DESC, reached");
    Use u(st);
    sqlite3_bind_int(st, 1, eventId);
    int rc = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const Key key{sqlite3_column_double(st, 1), sqlite3_column_int64(st, 2),
                    static_cast<int32_t>(sqlite3_column_int64(st, 0))};
      ranking.order.insert(key);
      ranking.byPlayer.emplace(key.player, key);
    }
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
  } catch (...) {
    // A half-read ranking would give wrong places from then on, so it leaves both the map and the
    // list before the error goes on.
    rankings_.erase(eventId);
    rankingUse_.remove(eventId);
    throw;
  }
  return ranking;
}

std::string SqliteServerStore::NameLocked(int32_t playerId) {
  sqlite3_stmt* st = Prepare("SELECT name FROM players WHERE id = ?1");
  Use u(st);
  sqlite3_bind_int(st, 1, playerId);
  if (sqlite3_step(st) != SQLITE_ROW) return {};
  // The pointer is valid until the statement is reset; the returned string is built before Use
  // does that.
  const unsigned char* name = sqlite3_column_text(st, 0);
  return name ? reinterpret_cast<const char*>(name) : "";
}

RatingRow SqliteServerStore::RowLocked(const Key& key, int32_t place) {
  RatingRow r;
  r.playerId = key.player;
  r.name = NameLocked(key.player);
  r.score = key.score;
  r.place = place;
  return r;
}

std::optional<double> SqliteServerStore::Score(int32_t playerId, int32_t eventId) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = Prepare("SELECT score FROM scores WHERE event = ?1 AND player = ?2");
  Use u(st);
  sqlite3_bind_int(st, 1, eventId);
  sqlite3_bind_int(st, 2, playerId);
  if (sqlite3_step(st) != SQLITE_ROW) return std::nullopt;
  return sqlite3_column_double(st, 0);
}

int32_t SqliteServerStore::Place(int32_t playerId, int32_t eventId) {
  std::lock_guard lock(mutex_);
  EventRanking& ranking = RankingLocked(eventId);
  auto own = ranking.byPlayer.find(playerId);
  if (own == ranking.byPlayer.end()) return 0;
  // order_of_key counts the keys ranked before this one: with two better players it gives 2, and
  // the place is 3.
  return static_cast<int32_t>(ranking.order.order_of_key(own->second) + 1);
}

std::optional<RatingSlice> SqliteServerStore::RowsAround(int32_t playerId, int32_t eventId, int32_t above,
                                                         int32_t below) {
  std::lock_guard lock(mutex_);
  EventRanking& ranking = RankingLocked(eventId);
  auto own = ranking.byPlayer.find(playerId);
  if (own == ranking.byPlayer.end()) return std::nullopt;
  RatingSlice slice;
  slice.usersCount = static_cast<int32_t>(ranking.order.size());
  const int64_t index = static_cast<int64_t>(ranking.order.order_of_key(own->second));
  // Indexes count from 0 and are clamped to the rating; a negative above or below counts as 0. At
  // index 1 of 10 players with above 3 and below 2, first is 0 and last is 3, which gives places 1
  // to 4. The 64-bit sum keeps a huge below from overflowing.
  const int64_t first = std::max<int64_t>(0, index - std::max(above, 0));
  const int64_t last = std::min<int64_t>(slice.usersCount - 1, index + std::max(below, 0));
  auto it = ranking.order.find_by_order(static_cast<size_t>(first));
  for (int64_t i = first; i <= last && it != ranking.order.end(); ++i, ++it)
    slice.rows.push_back(RowLocked(*it, static_cast<int32_t>(i + 1)));
  return slice;
}

RatingSlice SqliteServerStore::RowsByPlace(int32_t eventId, int32_t first, int32_t last) {
  std::lock_guard lock(mutex_);
  EventRanking& ranking = RankingLocked(eventId);
  RatingSlice slice;
  slice.usersCount = static_cast<int32_t>(ranking.order.size());
  // A range outside the rating gives no rows but still the player count. A last place beyond the
  // end is cut: 8 to 20 among 10 players gives 8, 9 and 10.
  if (first < 1 || last < first || first > slice.usersCount) return slice;
  last = std::min(last, slice.usersCount);
  auto it = ranking.order.find_by_order(static_cast<size_t>(first - 1));
  for (int32_t place = first; place <= last && it != ranking.order.end(); ++place, ++it)
    slice.rows.push_back(RowLocked(*it, place));
  return slice;
}

// All rows go into one transaction and the in-memory state changes after the commit, so a failure
// leaves neither new rows nor a moved counter.
int32_t SqliteServerStore::SeedPlayers(int32_t eventId, int32_t count) {
  std::lock_guard lock(mutex_);
  if (count <= 0) return 0;
  Exec("BEGIN IMMEDIATE");
  try {
    // Numbers go on from earlier seedings so that guids do not repeat: after 100 players the next
    // is number 101.
    int64_t seeded = 0;
    {
      sqlite3_stmt* st = Prepare("SELECT value FROM settings WHERE key = 'seeded'");
      Use u(st);
      if (sqlite3_step(st) == SQLITE_ROW) seeded = sqlite3_column_int64(st, 0);
    }
    sqlite3_stmt* player = Prepare(
        "INSERT INTO players(guid, name) VALUES(?1, ?2) ON CONFLICT(guid) DO UPDATE SET name = excluded.name "
        "RETURNING id");
    sqlite3_stmt* score = Prepare(
        "INSERT INTO scores(event, player, score, reached) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(event, player) DO UPDATE SET score = excluded.score, reached = excluded.reached");
    for (int32_t i = 0; i < count; ++i) {
      const int64_t number = seeded + i + 1;
      char guid[32];
      std::snprintf(guid, sizeof guid, "seed%016lld", static_cast<long long>(number));
      const std::string name = "Player " + std::to_string(number % 99998 + 1);
      int64_t id = 0;
      {
        Use u(player);
        sqlite3_bind_text(player, 1, guid, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(player, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(player) != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db_));
        id = sqlite3_column_int64(player, 0);
        sqlite3_step(player);
      }
      Use u(score);
      sqlite3_bind_int(score, 1, eventId);
      sqlite3_bind_int64(score, 2, id);
      sqlite3_bind_double(score, 3, static_cast<double>(count - i));
      sqlite3_bind_int64(score, 4, nextReached_ + i);
      if (sqlite3_step(score) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    {
      sqlite3_stmt* st = Prepare(
          "INSERT INTO settings(key, value) VALUES('seeded', ?1) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
      Use u(st);
      sqlite3_bind_int64(st, 1, seeded + count);
      if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    Exec("COMMIT");
    // The held ranking lacks the new rows, so it is dropped and the next question rebuilds it from
    // the file. Its list entry goes too, which keeps list and map in step.
    nextReached_ += count;
    rankings_.erase(eventId);
    rankingUse_.remove(eventId);
  } catch (...) {
    // Called directly and not through Exec, so that a failed rollback cannot replace the error
    // being passed on.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  return count;
}

}  // namespace NucleonServer
