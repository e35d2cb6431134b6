/*
 * Keeps shared documents as JSON text in one SQLite table, each row with a revision that grows by
 * one at every write. Get, Set, Update and Increment do their database work inside the call and
 * queue the outcome. PollCompletions hands the queue out later, then tells listeners about this
 * store's own writes; Poll also looks for those of other processes. The three writers share
 * Transaction, which reads, changes and writes under one lock. A listener is called when the
 * stored revision differs from the one it was last given. When the file cannot be used, the store
 * falls back to memory.
 */
#include "Engine/Cloud/SqliteDocumentStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Debug.h"

namespace Engine::Cloud {

namespace {

// Writers of other processes hold the file only for one short transaction.
constexpr int kBusyTimeoutMs = 10000;

// Finalizes its statement at the end of the scope, on the error returns too. Finalizing null does
// nothing, so a failed prepare needs no extra care. Copying is barred because two owners would
// finalize the same statement twice.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt); }
};

std::string ErrorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "no database"; }

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// What the file holds of one document.
struct Stored {
  std::int64_t revision = 0;  // 0: no such document
  Fields fields = Fields::object();
};

// An empty string means the reference can be used; otherwise it is the error text.
std::string Check(const DocumentReference& ref) {
  if (ref.collection.empty() || ref.id.empty()) return "a document needs a collection and an id";
  return {};
}

}  // namespace

// The state shared by the calls and the polls: the connection, the queued completions, the
// listeners and the flags that say why a delivery is due.
struct SqliteDocumentStore::Impl {
  sqlite3* db = nullptr;
  bool persistent = false;
  std::vector<std::function<void()>> due;
  struct Listener {
    DocumentReference ref;
    std::function<void(const DocumentSnapshot&)> onChange;
    std::int64_t seen = -1;  // the revision last delivered; -1 before the first delivery
  };
  // Ordered by token, and tokens only grow, so listeners are served in the order they were added.
  std::map<std::uint64_t, Listener> listeners;
  // Starts at 1 because 0 marks an empty ListenerRegistration.
  std::uint64_t nextToken = 1;
  std::int64_t dataVersion = -1;
  // SQLite's data version does not move for commits of the same connection, so this store's writes
  // need a flag of their own.
  bool ownWrite = false;
  bool firstDue = false;  // a listener waits for its first delivery

  bool Open(const std::string& path) {
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use one
    // store at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) return Fail(path);
    sqlite3_extended_result_codes(db, 1);
    // Set before the first statements run, since those can already meet another process's lock.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Readers and a writer of other processes do not wait for each other.
    if (path != ":memory:" && !Exec(db, "PRAGMA journal_mode = WAL")) return Fail(path);
    if (!Exec(db,
              "CREATE TABLE IF NOT EXISTS documents ("
              " collection TEXT NOT NULL, id TEXT NOT NULL, fields TEXT NOT NULL,"
              " revision INTEGER NOT NULL, PRIMARY KEY (collection, id))"))
      return Fail(path);
    return true;
  }

  // The message is read before closing because it belongs to the handle, which has to be closed
  // even after a failed open. The null left in db is what makes the constructor turn to memory.
  bool Fail(const std::string& path) {
    Engine::Debug::LogError("Cloud documents: cannot use " + path + " (" + ErrorOf(db) +
                            "); the documents stay in memory");
    sqlite3_close(db);
    db = nullptr;
    return false;
  }

  // Three outcomes: nullopt with error set when the query failed, revision 0 when there is no such
  // row, otherwise the stored document. A missing row is not an error here; each caller decides
  // what it means.
  std::optional<Stored> Read(const DocumentReference& ref, std::string* error) {
    Statement s;
    if (sqlite3_prepare_v2(db, "SELECT revision, fields FROM documents WHERE collection = ?1 AND id = ?2", -1,
                           &s.stmt, nullptr) != SQLITE_OK) {
      *error = ErrorOf(db);
      return std::nullopt;
    }
    sqlite3_bind_text(s.stmt, 1, ref.collection.data(), static_cast<int>(ref.collection.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s.stmt, 2, ref.id.data(), static_cast<int>(ref.id.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s.stmt);
    Stored out;
    if (rc == SQLITE_DONE) return out;
    if (rc != SQLITE_ROW) {
      *error = ErrorOf(db);
      return std::nullopt;
    }
    out.revision = sqlite3_column_int64(s.stmt, 0);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 1));
    // With exceptions off, bad text parses to a discarded value, which is not an object. The
    // fields then stay empty while the revision is kept.
    Fields parsed = Fields::parse(text ? text : "", nullptr, false);
    if (parsed.is_object()) {
      out.fields = std::move(parsed);
    } else {
      Engine::Debug::LogWarning("Cloud documents: " + ref.collection + "/" + ref.id +
                                " holds no readable fields; it reads as empty");
    }
    return out;
  }

  // Inserts the row or overwrites it, whichever applies. The caller chooses the revision and holds
  // the transaction.
  bool Write(const DocumentReference& ref, const Fields& fields, std::int64_t revision, std::string* error) {
    Statement s;
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO documents (collection, id, fields, revision) VALUES (?1, ?2, ?3, ?4)"
                           " ON CONFLICT (collection, id) DO UPDATE SET fields = ?3, revision = ?4",
                           -1, &s.stmt, nullptr) != SQLITE_OK) {
      *error = ErrorOf(db);
      return false;
    }
    const std::string text = fields.dump();
    sqlite3_bind_text(s.stmt, 1, ref.collection.data(), static_cast<int>(ref.collection.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s.stmt, 2, ref.id.data(), static_cast<int>(ref.id.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s.stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s.stmt, 4, revision);
    if (sqlite3_step(s.stmt) != SQLITE_DONE) {
      *error = ErrorOf(db);
      return false;
    }
    return true;
  }

  // Runs change(stored, fields to write, error) inside one write transaction; change returns
  // false to write nothing.
  template <class Change>
  std::string Transaction(const DocumentReference& ref, Change&& change) {
    if (std::string bad = Check(ref); !bad.empty()) return bad;
    // IMMEDIATE takes the write lock before the read, so no other process can commit between Read
    // and Write, and the revision stays the one that was read.
    if (!Exec(db, "BEGIN IMMEDIATE")) return ErrorOf(db);
    std::string error;
    std::optional<Stored> now = Read(ref, &error);
    Fields next;
    // Each step runs only if the one before succeeded, and a failed COMMIT also falls through to
    // the rollback. A new document goes from revision 0 to 1.
    if (now && change(*now, next, error) && Write(ref, next, now->revision + 1, &error) && Exec(db, "COMMIT")) {
      ownWrite = true;
      return {};
    }
    // Read, Write or change may have given a reason already. The database's own message has to be
    // taken before ROLLBACK, which replaces it.
    if (error.empty()) error = ErrorOf(db);
    Exec(db, "ROLLBACK");
    return error;
  }

  // Prepared once: it is asked for on every look at other processes' changes.
  Statement dataVersionStmt;
  std::int64_t DataVersion() {
    if (!dataVersionStmt.stmt &&
        sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &dataVersionStmt.stmt, nullptr) != SQLITE_OK)
      return -1;
    const std::int64_t v = sqlite3_step(dataVersionStmt.stmt) == SQLITE_ROW ? sqlite3_column_int64(dataVersionStmt.stmt, 0) : -1;
    // Without the reset the next step would go on from this row instead of running the query
    // afresh.
    sqlite3_reset(dataVersionStmt.stmt);
    return v;
  }

  // Other processes' changes are seen through the file's data version, which costs a query;
  // this store's own writes and new listeners need none.
  void DeliverChanges(bool lookAtOthers) {
    if (listeners.empty()) return;
    if (!lookAtOthers && !ownWrite && !firstDue) return;
    const std::int64_t version = DataVersion();
    // A waiting first delivery or an own write goes on even when the version stands still.
    if (!firstDue && !ownWrite && version == dataVersion) return;
    dataVersion = version;
    // Cleared before the callbacks run, so a write or a new listener made inside one sets its flag
    // again and is served on a later poll.
    ownWrite = false;
    firstDue = false;
    // The tokens are copied because callbacks may add or remove listeners while the loop runs.
    std::vector<std::uint64_t> tokens;
    for (const auto& [token, l] : listeners) tokens.push_back(token);
    for (std::uint64_t token : tokens) {
      auto it = listeners.find(token);
      if (it == listeners.end()) continue;  // removed by an earlier callback
      std::string error;
      std::optional<Stored> now = Read(it->second.ref, &error);
      if (!now) {
        Engine::Debug::LogWarning("Cloud documents: a listened document cannot be read: " + error);
        continue;
      }
      // A missing document has revision 0 and seen starts at -1, so the first delivery comes even
      // for a missing one. Writes between two deliveries arrive as one call with the latest state:
      // going from revision 3 to 6 calls back once.
      if (now->revision == it->second.seen) continue;
      // Set before the callback, which may erase this very entry and leave the iterator invalid.
      it->second.seen = now->revision;
      DocumentSnapshot snap{now->revision > 0, it->second.ref.id, std::move(now->fields)};
      auto onChange = it->second.onChange;  // the callback may remove its own registration
      if (onChange) onChange(snap);
    }
  }
};

SqliteDocumentStore::SqliteDocumentStore(const std::string& path) : impl_(std::make_unique<Impl>()) {
  // For ":memory:" this Open is skipped and db stays null, so the next line opens it; a file that
  // failed to open takes the same way. Only a file that did open counts as persistent.
  impl_->persistent = path != ":memory:" && impl_->Open(path);
  if (!impl_->db && !impl_->Open(":memory:")) Engine::Debug::LogError("Cloud documents: no store at all");
  // Registrations hold this function weakly, so its raw pointer to the listeners is reached only
  // while the store keeps it alive.
  remover_ = std::make_shared<std::function<void(std::uint64_t)>>(
      [impl = impl_.get()](std::uint64_t token) { impl->listeners.erase(token); });
}

SqliteDocumentStore::~SqliteDocumentStore() {
  // Cuts off the registrations first, so a later Remove finds nothing to call. The statement must
  // go before sqlite3_close, which refuses a connection with live statements, and the null keeps
  // its destructor from finalizing it again.
  remover_.reset();
  sqlite3_finalize(impl_->dataVersionStmt.stmt);
  impl_->dataVersionStmt.stmt = nullptr;
  sqlite3_close(impl_->db);
}

bool SqliteDocumentStore::IsPersistent() const { return impl_->persistent; }

// Reads at once and queues the result, so a write made after this call but before the poll does
// not show in it. A missing document is a success with exists false.
void SqliteDocumentStore::Get(const DocumentReference& ref, std::function<void(const ReadResult&)> done) {
  ReadResult r;
  if (r.error = Check(ref); r.error.empty()) {
    std::optional<Stored> now = impl_->Read(ref, &r.error);
    if (now) {
      r.ok = true;
      r.snapshot = DocumentSnapshot{now->revision > 0, ref.id, std::move(now->fields)};
    }
  }
  if (done) impl_->due.push_back([done = std::move(done), r = std::move(r)] { done(r); });
}

// Ignores the stored fields, but the revision still goes on from the stored one, so listeners
// notice the replacement.
void SqliteDocumentStore::Set(const DocumentReference& ref, Fields fields, std::function<void(const WriteResult&)> done) {
  std::string error = fields.is_object() ? impl_->Transaction(ref,
                                                              [&](const Stored&, Fields& next, std::string&) {
                                                                next = std::move(fields);
                                                                return true;
                                                              })
                                         : "the fields must be an object";
  if (done) impl_->due.push_back([done = std::move(done), r = WriteResult{error.empty(), error}] { done(r); });
}

void SqliteDocumentStore::Update(const DocumentReference& ref, Fields fields,
                                 std::function<void(const WriteResult&)> done) {
  std::string error = fields.is_object() ? impl_->Transaction(ref,
                                                              [&](const Stored& now, Fields& next, std::string& why) {
                                                                // Returning false makes Transaction roll back and
                                                                // pass this reason on as the error.
                                                                if (now.revision == 0) {
                                                                  why = "no document " + ref.collection + "/" + ref.id;
                                                                  return false;
                                                                }
                                                                next = now.fields;
                                                                // Lays the new fields over the stored ones at the
                                                                // top level: a = 1, b = 2 updated with b = 3 gives a
                                                                // = 1, b = 3. A nested object is replaced as a
                                                                // whole, not merged.
                                                                for (auto& [k, v] : fields.items()) next[k] = v;
                                                                return true;
                                                              })
                                         : "the fields must be an object";
  if (done) impl_->due.push_back([done = std::move(done), r = WriteResult{error.empty(), error}] { done(r); });
}

void SqliteDocumentStore::Increment(const DocumentReference& ref, const std::string& field, Fields delta,
                                    std::function<void(const IncrementResult&)> done) {
  IncrementResult r;
  if (!delta.is_number()) {
    r.error = "an increment must be a number";
  } else {
    r.error = impl_->Transaction(ref, [&](const Stored& now, Fields& next, std::string& why) {
      if (now.revision == 0) {
        why = "no document " + ref.collection + "/" + ref.id;
        return false;
      }
      next = now.fields;
      // The default 0 is an integer, so adding 5 to a missing field stores the integer 5, and
      // adding 0.5 stores 0.5.
      Fields old = next.contains(field) ? next[field] : Fields(0);
      if (!old.is_number()) {
        why = "field " + field + " is not a number";
        return false;
      }
      if (old.is_number_integer() && delta.is_number_integer()) {
        const auto a = old.get<std::int64_t>();
        const auto b = delta.get<std::int64_t>();
        std::int64_t sum = 0;
        // Signed overflow is undefined in C++, so the sum is checked while it is made; on overflow
        // the field keeps its stored value.
        if (__builtin_add_overflow(a, b, &sum)) {
          why = "field " + field + " would overflow";
          return false;
        }
        next[field] = sum;
      } else {
        // One fractional side is enough to make the result a double: 2 + 0.5 gives 2.5.
        const double sum = old.get<double>() + delta.get<double>();
        // JSON has no number for infinity or NaN, so such a sum is refused before it reaches the
        // table.
        if (!std::isfinite(sum)) {
          why = "field " + field + " would not be finite";
          return false;
        }
        next[field] = sum;
      }
      r.value = next[field];
      return true;
    });
  }
  r.ok = r.error.empty();
  // The value was set before the write and the commit, and either can still fail, so a failed call
  // must not hand it out.
  if (!r.ok) r.value = nullptr;
  if (done) impl_->due.push_back([done = std::move(done), r = std::move(r)] { done(r); });
}

// Only registers: firstDue makes the next poll of either kind deliver the current state. The
// caller has to keep the returned registration, since dropping it ends the listening.
ListenerRegistration SqliteDocumentStore::Listen(const DocumentReference& ref,
                                                 std::function<void(const DocumentSnapshot&)> onChange) {
  const std::uint64_t token = impl_->nextToken++;
  impl_->listeners[token] = Impl::Listener{ref, std::move(onChange), -1};
  impl_->firstDue = true;
  return ListenerRegistration(remover_, token);
}

void SqliteDocumentStore::Poll() {
  PollCompletions();
  impl_->DeliverChanges(true);
}

void SqliteDocumentStore::PollCompletions() {
  // Callbacks may ask for more; that waits for the next poll.
  std::vector<std::function<void()>> now = std::exchange(impl_->due, {});
  // A completion that writes sets ownWrite, so listeners hear of that write in this same poll,
  // while its own completion waits for the next.
  for (auto& f : now) f();
  impl_->DeliverChanges(false);
}

}  // namespace Engine::Cloud
