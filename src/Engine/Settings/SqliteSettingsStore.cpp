#include "Engine/Settings/SqliteSettingsStore.h"

#include "Engine/Debug.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

namespace Engine {
namespace {

// 'NUCL' in the database header marks the file as ours.
constexpr int kApplicationId = 0x4E55434C;
constexpr int kSchemaVersion = 1;
// Long enough to ride out another process's checkpoint, short enough that a
// stuck lock does not freeze the game for long.
constexpr int kBusyTimeoutMs = 3000;

// The type tags stored beside each value; also the variant's indices.
enum Tag : int { kInt = 0, kFloat = 1, kString = 2 };
using Value = std::variant<int, float, std::string>;

// Floats are stored as their 32-bit pattern: NaN payloads, -0 and denormals
// survive, and SQLite would turn a NaN REAL into NULL.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs ("
    " key BLOB NOT NULL PRIMARY KEY,"
    " type INTEGER NOT NULL,"
    " value NOT NULL,"
    " CHECK ((type IN (0, 1) AND typeof(value) = 'integer') OR (type = 2 AND typeof(value) = 'blob')))";

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt); }
};

// Steps to the end and leaves the statement ready for its next use.
int Run(sqlite3_stmt* stmt) {
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc;
}

void BindBytes(sqlite3_stmt* stmt, int index, const std::string& bytes) {
  // data() is never null, so an empty string binds as an empty blob, not NULL.
  sqlite3_bind_blob64(stmt, index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
  const void* data = sqlite3_column_blob(stmt, column);
  const int size = sqlite3_column_bytes(stmt, column);
  if (!data || size <= 0) return std::string();
  return std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (a.index() == kFloat) {
    return std::bit_cast<std::uint32_t>(std::get<kFloat>(a)) == std::bit_cast<std::uint32_t>(std::get<kFloat>(b));
  }
  return a == b;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// rename() that refuses to replace an existing file.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // File systems without RENAME_NOREPLACE: check, then rename.
  if (Exists(to)) {
    errno = EEXIST;
    return -1;
  }
  return std::rename(from.c_str(), to.c_str());
}

void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

// Why a file could not be used: broken files are moved aside, anything else
// (locked by another process, disk full, no permission to create) is left alone.
enum class Failure { None, Broken, Unavailable };

Failure Classify(int rc, bool existed) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT: return Failure::Broken;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return existed ? Failure::Broken : Failure::Unavailable;
    case SQLITE_IOERR:
      if (existed && (rc == SQLITE_IOERR_READ || rc == SQLITE_IOERR_SHORT_READ)) return Failure::Broken;
      return Failure::Unavailable;
    default: return Failure::Unavailable;
  }
}

struct OpenError {
  Failure failure = Failure::None;
  std::string message;
};

}  // namespace

struct SqliteSettingsStore::Impl {
  std::string path;
  bool persistent = false;
  bool readOnly = false;
  std::string movedAside;

  sqlite3* db = nullptr;
  Statement upsert, erase, eraseAll, keys, begin, commit, rollback;

  mutable std::mutex mutex;
  std::unordered_map<std::string, Value> cache;
  // Set once a write has failed: the file may then differ from the cache, so
  // writes are no longer skipped when the cache already holds the value.
  bool diverged = false;
  // Logs a failing write once, not on every write while the disk stays full.
  bool failing = false;

  ~Impl() { Close(); }

  void Close() {
    for (Statement* s : {&upsert, &erase, &eraseAll, &keys, &begin, &commit, &rollback}) {
      sqlite3_finalize(s->stmt);
      s->stmt = nullptr;
    }
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  OpenError Fail(Failure failure, std::string message) {
    Close();
    cache.clear();
    return OpenError{failure, std::move(message)};
  }

  OpenError FailRc(int rc, bool existed, const std::string& what) {
    std::string message = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return Fail(Classify(rc, existed), message);
  }

  bool Exec(const char* sql, int* rcOut) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    *rcOut = rc;
    return rc == SQLITE_OK;
  }

  // Runs a statement that yields one row and returns its first column.
  bool QueryInt(const char* sql, std::int64_t* out, int* rcOut) {
    Statement s;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(s.stmt);
      if (rc == SQLITE_ROW) {
        *out = sqlite3_column_int64(s.stmt, 0);
        rc = SQLITE_OK;
      }
    }
    *rcOut = rc;
    return rc == SQLITE_OK;
  }

  bool Prepare(Statement& s, const char* sql, int* rcOut) {
    *rcOut = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s.stmt, nullptr);
    return *rcOut == SQLITE_OK;
  }

  bool PrepareAll(int* rc) {
    return Prepare(upsert,
                   "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                   " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                   rc) &&
           Prepare(erase, "DELETE FROM prefs WHERE key = ?1", rc) &&
           Prepare(eraseAll, "DELETE FROM prefs", rc) && Prepare(keys, "SELECT key FROM prefs", rc) &&
           Prepare(begin, "BEGIN IMMEDIATE", rc) && Prepare(commit, "COMMIT", rc) &&
           Prepare(rollback, "ROLLBACK", rc);
  }

  // The table, the id and the version in one transaction, so a crash while
  // making a new file leaves a file that is still seen as new.
  bool CreateSchema(int* rc) {
    if (!Exec("BEGIN IMMEDIATE", rc)) return false;
    const std::string setup = std::string(kCreateTable) + ";PRAGMA application_id = " +
                              std::to_string(kApplicationId) + ";PRAGMA user_version = " +
                              std::to_string(kSchemaVersion) + ";COMMIT";
    if (!Exec(setup.c_str(), rc)) {
      if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
    return true;
  }

  // Loads every row; the rows of an unknown form are skipped and their row ids collected.
  bool LoadCache(int* rc, std::vector<std::int64_t>* skipped) {
    Statement s;
    *rc = sqlite3_prepare_v2(db, "SELECT rowid, key, type, value FROM prefs", -1, &s.stmt, nullptr);
    if (*rc != SQLITE_OK) return false;
    while ((*rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
      const int keyStorage = sqlite3_column_type(s.stmt, 1);
      std::string key = ColumnBytes(s.stmt, 1);
      const std::int64_t tag = sqlite3_column_int64(s.stmt, 2);
      const int storage = sqlite3_column_type(s.stmt, 3);
      const std::int64_t number = sqlite3_column_int64(s.stmt, 3);
      if (keyStorage != SQLITE_BLOB && keyStorage != SQLITE_TEXT) {
        skipped->push_back(sqlite3_column_int64(s.stmt, 0));
      } else if (tag == kInt && storage == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX) {
        cache[std::move(key)] = static_cast<int>(number);
      } else if (tag == kFloat && storage == SQLITE_INTEGER && number >= 0 && number <= UINT32_MAX) {
        cache[std::move(key)] = std::bit_cast<float>(static_cast<std::uint32_t>(number));
      } else if (tag == kString && (storage == SQLITE_BLOB || storage == SQLITE_TEXT)) {
        cache[std::move(key)] = ColumnBytes(s.stmt, 3);
      } else {
        skipped->push_back(sqlite3_column_int64(s.stmt, 0));
      }
    }
    if (*rc != SQLITE_DONE) return false;
    *rc = SQLITE_OK;
    return true;
  }

  // Drops the rows that did not read, in one transaction; the rows that did are left as
  // they are. A read-only file keeps them (they are skipped again at the next open).
  void DropRows(const std::string& file, const std::vector<std::int64_t>& rows) {
    Statement drop;
    int rc = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE rowid = ?1", -1, &drop.stmt, nullptr);
    if (rc == SQLITE_OK && Exec("BEGIN IMMEDIATE", &rc)) {
      for (std::int64_t row : rows) {
        sqlite3_bind_int64(drop.stmt, 1, row);
        if ((rc = Run(drop.stmt)) != SQLITE_DONE) break;
      }
      if (rc == SQLITE_DONE) Exec("COMMIT", &rc);
      if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
      Debug::LogWarning("Settings file \"" + file + "\": cannot drop the entries of unknown form: " +
                        sqlite3_errmsg(db));
    }
  }

  // Before SQLite sees the file: it would reset a -wal file beside a main file
  // it cannot read, and the broken file is to be kept exactly as it is.
  static std::optional<std::string> NotADatabase(const std::string& file) {
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) return std::nullopt;  // new file (or a link to one)
    if (!S_ISREG(st.st_mode)) return std::string("not a regular file");
    if (st.st_size == 0) return std::nullopt;  // an empty database
    static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char header[sizeof kMagic] = {};
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::nullopt;  // let SQLite report why it cannot be opened
    const std::size_t got = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    // The smallest page is 512 bytes.
    if (st.st_size < 512 || got != sizeof header || std::memcmp(header, kMagic, sizeof kMagic) != 0) {
      return std::string("not an SQLite database");
    }
    return std::nullopt;
  }

  OpenError OpenFile(const std::string& file) {
    const bool existed = Exists(file);
    if (std::optional<std::string> reason = NotADatabase(file)) return Fail(Failure::Broken, *reason);
    int rc = sqlite3_open_v2(file.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return FailRc(rc, existed, "cannot open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Nothing is written until the file is known to be ours: a rejected file
    // is not even checkpointed when it is closed.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The first read: a damaged file fails here.
    {
      Statement check;
      rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr);
      std::string verdict;
      // Rows that break the table's constraints leave the file readable: those rows are
      // dropped below and every other row is kept.
      bool rowProblemsOnly = true;
      if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(check.stmt)) == SQLITE_ROW) {
          const std::string line = ColumnBytes(check.stmt, 0);
          if (verdict.empty()) verdict = line;
          if (line.rfind("CHECK constraint failed in prefs", 0) != 0 && line.rfind("NULL value in prefs.", 0) != 0)
            rowProblemsOnly = false;
        }
      }
      if (rc != SQLITE_DONE) return FailRc(rc, existed, "cannot read");
      if (verdict != "ok" && !rowProblemsOnly) return Fail(Failure::Broken, "integrity check failed: " + verdict);
    }

    std::int64_t applicationId = 0, version = 0, objects = 0;
    if (!QueryInt("PRAGMA application_id", &applicationId, &rc) || !QueryInt("PRAGMA user_version", &version, &rc) ||
        !QueryInt("SELECT count(*) FROM sqlite_schema", &objects, &rc)) {
      return FailRc(rc, existed, "cannot read");
    }
    const bool fresh = objects == 0 && applicationId == 0 && version == 0;
    if (!fresh) {
      if (applicationId != kApplicationId) {
        return Fail(Failure::Broken, "not a settings file of this game (application id " +
                                         std::to_string(applicationId) + ")");
      }
      if (version != kSchemaVersion) {
        return Fail(Failure::Broken, "unknown settings format version " + std::to_string(version));
      }
      Statement info;
      rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &info.stmt,
                              nullptr);
      std::vector<std::string> columns;
      if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(info.stmt)) == SQLITE_ROW) columns.push_back(ColumnBytes(info.stmt, 0));
      }
      if (rc != SQLITE_DONE) return FailRc(rc, existed, "cannot read");
      if (columns != std::vector<std::string>{"key", "type", "value"}) {
        return Fail(Failure::Broken, "the settings table is missing or has other columns");
      }
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // WAL with synchronous=FULL: a commit appends to the log and syncs it once,
    // so each write is durable when it returns, for one fsync (a rollback
    // journal needs several per commit), and a crash at any point leaves the
    // last committed state. The log is replayed by the next open.
    Statement mode;
    rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &mode.stmt, nullptr);
    std::string journal;
    if (rc == SQLITE_OK && (rc = sqlite3_step(mode.stmt)) == SQLITE_ROW) {
      journal = ColumnBytes(mode.stmt, 0);
      rc = SQLITE_OK;
    }
    sqlite3_finalize(mode.stmt);
    mode.stmt = nullptr;
    if (rc != SQLITE_OK) return FailRc(rc, existed, "cannot set up");
    if (journal != "wal") {
      Debug::LogWarning("Settings file \"" + file + "\" cannot use a write-ahead log; using journal mode \"" +
                        journal + "\"");
    }
    if (fresh && !CreateSchema(&rc)) return FailRc(rc, existed, "cannot create the settings table");

    if (!Exec("PRAGMA synchronous = FULL", &rc) || !Exec("PRAGMA journal_size_limit = 4194304", &rc)) {
      return FailRc(rc, existed, "cannot set up");
    }
    if (!PrepareAll(&rc)) return FailRc(rc, existed, "cannot prepare statements");
    std::vector<std::int64_t> skipped;
    if (!LoadCache(&rc, &skipped)) return FailRc(rc, existed, "cannot read");
    readOnly = sqlite3_db_readonly(db, "main") == 1;
    if (!skipped.empty()) {
      Debug::LogWarning("Settings file \"" + file + "\": dropped " + std::to_string(skipped.size()) +
                        " entries of unknown form and kept the others");
      if (!readOnly) DropRows(file, skipped);
    }
    return OpenError{};
  }

  void OpenMemory() {
    Close();
    cache.clear();
    persistent = false;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK && CreateSchema(&rc) && PrepareAll(&rc)) return;
    // Only out of memory gets here; the cache alone still serves the session.
    Debug::LogError(std::string("Cannot make an in-memory settings store: ") +
                    (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    Close();
  }

  void Open(const std::string& file) {
    if (file == ":memory:" || file.empty()) {
      // SQLite would take "" as a private temporary file; say so instead.
      if (file.empty()) Debug::LogWarning("No settings file given; settings are kept in memory only");
      OpenMemory();
      return;
    }
    const bool existed = Exists(file);
    OpenError error = OpenFile(file);
    if (error.failure == Failure::None) {
      persistent = true;
      if (readOnly) {
        Debug::LogError("Settings file \"" + file +
                        "\" is read-only; changes made in this session will not be saved");
      }
      return;
    }
    if (error.failure == Failure::Broken && existed) {
      std::string moveError;
      std::optional<std::string> moved = MoveAside(file, std::time(nullptr), &moveError);
      if (!moved) {
        Debug::LogError("Settings file \"" + file + "\" cannot be read (" + error.message +
                        ") and cannot be moved aside (" + moveError +
                        "); settings are kept in memory only and will not be saved");
        OpenMemory();
        return;
      }
      movedAside = *moved;
      Debug::LogError("Settings file \"" + file + "\" cannot be read (" + error.message + "); moved it to \"" +
                      movedAside + "\" and started with empty settings");
      error = OpenFile(file);
      if (error.failure == Failure::None) {
        persistent = true;
        return;
      }
    }
    Debug::LogError("Cannot open the settings file \"" + file + "\" (" + error.message +
                    "); settings are kept in memory only and will not be saved");
    OpenMemory();
  }

  void WriteFailed(const std::string& what, int rc) {
    diverged = true;
    if (failing) return;
    failing = true;
    Debug::LogError("Cannot save settings (" + what + ") to \"" + path + "\": " +
                    (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) +
                    "; changes are kept for this session only");
  }

  void WriteDone() {
    if (!failing) return;
    failing = false;
    Debug::Log("Settings are being saved again to \"" + path + "\"");
  }

  // One statement in autocommit mode is one transaction.
  void WriteValue(const std::string& key, Value value) {
    auto it = cache.find(key);
    if (!diverged && it != cache.end() && SameValue(it->second, value)) return;
    int rc = SQLITE_MISUSE;
    if (db) {
      sqlite3_stmt* s = upsert.stmt;
      BindBytes(s, 1, key);
      sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
      switch (value.index()) {
        case kInt: sqlite3_bind_int64(s, 3, std::get<kInt>(value)); break;
        case kFloat: sqlite3_bind_int64(s, 3, std::bit_cast<std::uint32_t>(std::get<kFloat>(value))); break;
        default: BindBytes(s, 3, std::get<kString>(value)); break;
      }
      rc = Run(s);
    }
    if (rc == SQLITE_DONE) WriteDone();
    else WriteFailed("key \"" + key + "\"", rc);
    if (it != cache.end()) it->second = std::move(value);
    else cache.emplace(key, std::move(value));
  }

  void EraseKey(const std::string& key) {
    auto it = cache.find(key);
    if (!diverged && it == cache.end()) return;
    int rc = SQLITE_MISUSE;
    if (db) {
      BindBytes(erase.stmt, 1, key);
      rc = Run(erase.stmt);
    }
    if (rc == SQLITE_DONE) WriteDone();
    else WriteFailed("deleting key \"" + key + "\"", rc);
    if (it != cache.end()) cache.erase(it);
  }

  void EraseAll() {
    if (!diverged && cache.empty()) return;
    const int rc = db ? Run(eraseAll.stmt) : SQLITE_MISUSE;
    if (rc == SQLITE_DONE) WriteDone();
    else WriteFailed("deleting all keys", rc);
    cache.clear();
  }

  // Several deletes, so an explicit transaction keeps them one write.
  void EraseAllExcept(const std::vector<std::string>& keep) {
    const std::unordered_set<std::string> kept(keep.begin(), keep.end());
    const bool anything = std::any_of(cache.begin(), cache.end(),
                                      [&](const auto& entry) { return !kept.count(entry.first); });
    if (!diverged && !anything) return;
    int rc = SQLITE_MISUSE;
    if (db && (rc = Run(begin.stmt)) == SQLITE_DONE) {
      std::vector<std::string> doomed;
      while ((rc = sqlite3_step(keys.stmt)) == SQLITE_ROW) {
        std::string key = ColumnBytes(keys.stmt, 0);
        if (!kept.count(key)) doomed.push_back(std::move(key));
      }
      sqlite3_reset(keys.stmt);
      for (const std::string& key : doomed) {
        if (rc != SQLITE_DONE) break;
        BindBytes(erase.stmt, 1, key);
        rc = Run(erase.stmt);
      }
      if (rc == SQLITE_DONE) rc = Run(commit.stmt);
      if (rc != SQLITE_DONE && !sqlite3_get_autocommit(db)) Run(rollback.stmt);
    }
    if (rc == SQLITE_DONE) WriteDone();
    else WriteFailed("deleting all but " + std::to_string(keep.size()) + " keys", rc);
    for (auto it = cache.begin(); it != cache.end();) {
      if (kept.count(it->first)) ++it;
      else it = cache.erase(it);
    }
  }
};

SqliteSettingsStore::SqliteSettingsStore(const std::string& path) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  impl_->Open(path);
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

bool SqliteSettingsStore::HasKey(const std::string& key) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->cache.count(key) != 0;
}

int SqliteSettingsStore::GetInt(const std::string& key, int defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->cache.find(key);
  if (it == impl_->cache.end() || it->second.index() != kInt) return defaultValue;
  return std::get<kInt>(it->second);
}

float SqliteSettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->cache.find(key);
  if (it == impl_->cache.end() || it->second.index() != kFloat) return defaultValue;
  return std::get<kFloat>(it->second);
}

std::string SqliteSettingsStore::GetString(const std::string& key, std::string defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->cache.find(key);
  if (it == impl_->cache.end() || it->second.index() != kString) return defaultValue;
  return std::get<kString>(it->second);
}

void SqliteSettingsStore::SetInt(const std::string& key, int value) {
  std::lock_guard lock(impl_->mutex);
  impl_->WriteValue(key, Value(std::in_place_index<kInt>, value));
}

void SqliteSettingsStore::SetFloat(const std::string& key, float value) {
  std::lock_guard lock(impl_->mutex);
  impl_->WriteValue(key, Value(std::in_place_index<kFloat>, value));
}

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) {
  std::lock_guard lock(impl_->mutex);
  impl_->WriteValue(key, Value(std::in_place_index<kString>, value));
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
  std::lock_guard lock(impl_->mutex);
  impl_->EraseKey(key);
}

void SqliteSettingsStore::DeleteAll() {
  std::lock_guard lock(impl_->mutex);
  impl_->EraseAll();
}

void SqliteSettingsStore::DeleteAllExcept(const std::vector<std::string>& keep) {
  std::lock_guard lock(impl_->mutex);
  impl_->EraseAllExcept(keep);
}

std::vector<std::string> SqliteSettingsStore::Keys() const {
  std::vector<std::string> keys;
  {
    std::lock_guard lock(impl_->mutex);
    keys.reserve(impl_->cache.size());
    for (const auto& entry : impl_->cache) keys.push_back(entry.first);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

const std::string& SqliteSettingsStore::Path() const { return impl_->path; }

bool SqliteSettingsStore::IsPersistent() const { return impl_->persistent; }

const std::string& SqliteSettingsStore::MovedAsidePath() const { return impl_->movedAside; }

std::string SqliteSettingsStore::BrokenName(const std::string& path, std::time_t when, int counter) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = path + ".broken-" + stamp;
  if (counter > 0) name += "-" + std::to_string(counter);
  return name;
}

std::optional<std::string> SqliteSettingsStore::MoveAside(const std::string& path, std::time_t when,
                                                          std::string* error) {
  const auto fail = [&](std::string message) -> std::optional<std::string> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  for (int counter = 0; counter < 10000; ++counter) {
    const std::string target = BrokenName(path, when, counter);
    bool taken = Exists(target);
    for (const char* side : kSideFiles) taken = taken || Exists(target + side);
    if (taken) continue;
    if (RenameNoReplace(path, target) != 0) {
      if (errno == EEXIST) continue;
      return fail("cannot rename \"" + path + "\" to \"" + target + "\": " + std::strerror(errno));
    }
    // A new file must never meet the old file's log, so every side file has to go too.
    for (const char* side : kSideFiles) {
      const std::string from = path + side;
      if (!Exists(from)) continue;
      if (RenameNoReplace(from, target + side) != 0) {
        return fail("moved \"" + path + "\" to \"" + target + "\" but cannot move \"" + from +
                    "\": " + std::strerror(errno));
      }
    }
    SyncFolderOf(path);
    return target;
  }
  return fail("no free name beside \"" + path + "\"");
}

}  // namespace Engine
