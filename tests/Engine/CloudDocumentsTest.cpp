/*
 * Drives SqliteDocumentStore on files in a temporary folder or on a database in memory. Writes,
 * reads and increments report through callbacks, and the tests call Poll on the store before they
 * look at a result. Listeners are checked the same way, with changes made by the store itself, by
 * a second store on the same file and by forked processes. The callbacks capture locals by
 * reference, so those locals must outlive the last Poll that can run them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Cloud/SqliteDocumentStore.h"
#include "SettingsTestSupport.h"

namespace {

using Engine::Cloud::DocumentReference;
using Engine::Cloud::DocumentSnapshot;
using Engine::Cloud::Fields;
using Engine::Cloud::IncrementResult;
using Engine::Cloud::ReadResult;
using Engine::Cloud::SqliteDocumentStore;
using Engine::Cloud::WriteResult;
using SettingsTest::LogCapture;
using SettingsTest::TempDir;

// Several tests use this reference, yet nothing carries over between them, since each opens a
// fresh folder or its own database in memory.
const DocumentReference kStatus{"DefensePr", "Status"};

// Turns the callback read into a returned value: it asks, polls once and hands back what arrived.
// The Poll also delivers whatever else is waiting on the store, so earlier writes without a Poll
// of their own are covered.
ReadResult GetNow(SqliteDocumentStore& s, const DocumentReference& ref) {
  std::optional<ReadResult> got;
  s.Get(ref, [&](const ReadResult& r) { got = r; });
  s.Poll();
  // Without a completion this gives a default-constructed result instead of reading an empty
  // optional.
  return got.value_or(ReadResult{});
}

TEST(CloudDocuments, WritesAndReadsCompleteAtThePollWithFieldsInTheirOrder) {
  TempDir dir;
  SqliteDocumentStore s(dir / "docs.sqlite3");
  ASSERT_TRUE(s.IsPersistent());

  std::vector<std::string> order;
  s.Set(kStatus, Fields{{"NeedProtect", "No"}, {"Message", "<b>hi</b>"}},
        [&](const WriteResult& r) { order.push_back(r.ok ? "set" : "set failed"); });
  s.Get(kStatus, [&](const ReadResult& r) { order.push_back(r.snapshot.exists ? "read" : "read nothing"); });
  EXPECT_TRUE(order.empty()) << "a completion ran inside the call";
  s.Poll();
  // The read was issued before the write had reported, and still finds the document: calls take
  // effect in the order they were made.
  EXPECT_EQ(order, (std::vector<std::string>{"set", "read"}));

  // An update keeps the other fields and their places; a new field comes last.
  s.Update(kStatus, Fields{{"NeedProtect", "Yes"}, {"Extra", 3}});
  ReadResult r = GetNow(s, kStatus);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.snapshot.exists);
  EXPECT_EQ(r.snapshot.id, "Status");
  // Comparing the dumped text checks the order of the keys as well as the values: NeedProtect
  // changes in its place and Extra is appended.
  EXPECT_EQ(r.snapshot.fields.dump(), R"({"NeedProtect":"Yes","Message":"<b>hi</b>","Extra":3})");

  // Set replaces the whole document.
  s.Set(kStatus, Fields{{"Message", "x"}});
  EXPECT_EQ(GetNow(s, kStatus).snapshot.fields.dump(), R"({"Message":"x"})");

  // What is written is kept in the file.
  SqliteDocumentStore again(dir / "docs.sqlite3");
  // The first store is still open here, so the second one has to find the value in the file they
  // share.
  EXPECT_EQ(GetNow(again, kStatus).snapshot.fields.dump(), R"({"Message":"x"})");
}

// Three kinds of refusal: an update of a missing document, fields that are an array instead of an
// object, and a reference with an empty first part.
TEST(CloudDocuments, RefusedWritesChangeNothingAndSayWhy) {
  SqliteDocumentStore s(":memory:");
  const DocumentReference missing{"Event_Man", "Nope"};
  std::vector<WriteResult> results;
  auto keep = [&](const WriteResult& r) { results.push_back(r); };
  s.Update(missing, Fields{{"Status", "isWork"}}, keep);
  s.Set(kStatus, Fields::array({1, 2}), keep);
  s.Set(DocumentReference{"", "x"}, Fields::object(), keep);
  s.Poll();
  // A refused write must still call back. Without this count the loop below would pass on an empty
  // list.
  ASSERT_EQ(results.size(), 3u);
  for (const WriteResult& r : results) {
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
  }
  EXPECT_FALSE(GetNow(s, missing).snapshot.exists);
  EXPECT_FALSE(GetNow(s, kStatus).snapshot.exists);
  // A missing document reads as not existing, which is no failure.
  EXPECT_TRUE(GetNow(s, missing).ok);
}

// The rows run in order against one document and build on each other: Chine goes from 5 to 8 with
// the integer, then to 8.5 with the real, and the refused text delta leaves 8.5. Moving a row
// changes what the later ones must expect.
TEST(CloudDocuments, IncrementsAddToNumbersOnly) {
  SqliteDocumentStore s(":memory:");
  const DocumentReference team{"Event_Man", "Week1"};
  s.Set(team, Fields{{"Chine", 5}, {"Rate", 0.5}, {"Status", "isWork"}, {"Big", INT64_MAX}});

  struct Case {
    std::string field;
    Fields delta;
    bool ok;
    // The field as JSON text, which tells 8 from 8.0 and keeps the quotes around text.
    std::string after;
  };
  const std::vector<Case> cases{
      {"Chine", 3, true, "8"},           // integers stay integers
      {"Rate", 0.25, true, "0.75"},      // a real stays a real
      {"Chine", 0.5, true, "8.5"},       // a real delta makes a real
      {"Usa", 2, true, "2"},             // a missing field counts as 0
      {"Status", 1, false, "\"isWork\""},  // text is no number
      {"Chine", "1", false, "8.5"},      // nor is a text delta
      {"Big", 1, false, "9223372036854775807"},  // no wrap past the largest integer
  };
  for (const Case& c : cases) {
    std::optional<IncrementResult> got;
    s.Increment(team, c.field, c.delta, [&](const IncrementResult& r) { got = r; });
    s.Poll();
    ASSERT_TRUE(got) << c.field;
    EXPECT_EQ(got->ok, c.ok) << c.field << " " << got->error;
    // Reads the document again instead of relying on the callback's value, so a refused increment
    // is also shown to have changed nothing.
    EXPECT_EQ(GetNow(s, team).snapshot.fields[c.field].dump(), c.after) << c.field;
    if (c.ok) {
      EXPECT_EQ(got->value.dump(), c.after);
    }
  }
  // A missing field counts as 0, but a missing document makes the increment fail and is not
  // created by it.
  std::optional<IncrementResult> none;
  s.Increment(DocumentReference{"Event_Man", "Week9"}, "Chine", 1, [&](const IncrementResult& r) { none = r; });
  s.Poll();
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->ok);
  EXPECT_FALSE(GetNow(s, DocumentReference{"Event_Man", "Week9"}).snapshot.exists);
}

TEST(CloudDocuments, ListenersHearTheStateAtOnceAndEveryChangeFromAnyStoreOfTheFile) {
  TempDir dir;
  SqliteDocumentStore a(dir / "docs.sqlite3");
  SqliteDocumentStore b(dir / "docs.sqlite3");
  std::vector<std::string> heard;
  auto reg = a.Listen(kStatus, [&](const DocumentSnapshot& d) {
    heard.push_back(d.exists ? d.fields.value("Message", std::string("?")) : "none");
  });
  EXPECT_TRUE(heard.empty());
  a.Poll();
  // The first state arrives with the Poll, not inside Listen, and a missing document is reported
  // too, as one that does not exist.
  EXPECT_EQ(heard, (std::vector<std::string>{"none"}));
  a.Poll();
  EXPECT_EQ(heard.size(), 1u) << "no change, no call";

  a.Set(kStatus, Fields{{"Message", "own"}});
  a.Poll();
  // b is never polled, so its write has to reach the file without waiting for a Poll of its own.
  b.Set(kStatus, Fields{{"Message", "other"}});
  a.Poll();
  // Changes to other documents are not this listener's.
  b.Set(DocumentReference{"DefensePr", "Other"}, Fields{{"Message", "no"}});
  a.Poll();
  EXPECT_EQ(heard, (std::vector<std::string>{"none", "own", "other"}));

  // A second listener on the same document starts with the current state.
  std::vector<std::string> late;
  auto reg2 = a.Listen(kStatus, [&](const DocumentSnapshot& d) { late.push_back(d.fields.value("Message", "")); });
  a.Poll();
  EXPECT_EQ(late, (std::vector<std::string>{"other"}));
  // The first call to the new listener must not repeat the state to the old one.
  EXPECT_EQ(heard.size(), 3u);

  // Removing one registration leaves the other listener on the same document at work.
  reg.Remove();
  b.Update(kStatus, Fields{{"Message", "after"}});
  a.Poll();
  EXPECT_EQ(heard.size(), 3u) << "a removed listener was called";
  EXPECT_EQ(late.back(), "after");
}

TEST(CloudDocuments, ARegistrationMayOutliveItsStoreAndACallbackMayRemoveItself) {
  Engine::Cloud::ListenerRegistration kept;
  {
    SqliteDocumentStore s(":memory:");
    int calls = 0;
    // The callback is written before its registration exists, so it reaches it through this
    // pointer. It must be set before the first Poll, which is the first time the callback can run.
    Engine::Cloud::ListenerRegistration* self = nullptr;
    Engine::Cloud::ListenerRegistration reg = s.Listen(kStatus, [&](const DocumentSnapshot&) {
      ++calls;
      self->Remove();
    });
    self = &reg;
    s.Poll();
    // A second change after the listener removed itself; the count stays at 1.
    s.Set(kStatus, Fields{{"a", 1}});
    s.Poll();
    EXPECT_EQ(calls, 1);
    kept = s.Listen(kStatus, [](const DocumentSnapshot&) {});
    EXPECT_TRUE(kept.active());
  }
  // The store is gone by now, so the registration has to know this by itself, and Remove must
  // still return normally.
  EXPECT_FALSE(kept.active());
  kept.Remove();
}

// Each addition reads, adds and writes back. If two processes could interleave those steps, the
// total would end below 2000.
TEST(CloudDocuments, TwoProcessesAddingAtOnceLoseNoAddition) {
  TempDir dir;
  const std::string file = dir / "docs.sqlite3";
  const DocumentReference team{"Event_Man", "Week1"};
  SqliteDocumentStore parent(file);
  // The document must exist before the children start, since an increment on a missing one fails.
  parent.Set(team, Fields{{"Chine", 0}});
  parent.Poll();
  std::vector<std::int64_t> heard;
  auto reg = parent.Listen(team, [&](const DocumentSnapshot& d) { heard.push_back(d.fields["Chine"].get<std::int64_t>()); });
  parent.Poll();

  constexpr int kEach = 1000;
  std::vector<pid_t> children;
  for (int c = 0; c < 2; ++c) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failed = 0;
      {
        // The child opens a store of its own, as an SQLite connection must not be used across a
        // fork. The inner block closes it before _exit, which runs no destructors and so leaves
        // the inherited parent store alone.
        SqliteDocumentStore child(file);
        for (int i = 0; i < kEach; ++i) {
          child.Increment(team, "Chine", 1, [&](const IncrementResult& r) { failed += r.ok ? 0 : 1; });
          child.Poll();
        }
      }
      _exit(failed == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    // Waiting for both children makes the total below final.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an addition failed in a child";
  }
  EXPECT_EQ(GetNow(parent, team).snapshot.fields["Chine"], 2 * kEach);
  parent.Poll();
  ASSERT_FALSE(heard.empty());
  // Only the last value is compared: the parent does not poll while the children run, so it need
  // not hear every step.
  EXPECT_EQ(heard.back(), 2 * kEach) << "the listener missed the other processes' changes";
}

TEST(CloudDocuments, AFileThatCannotBeUsedGivesAStoreInMemory) {
  TempDir dir;
  // Must exist before the store, which reports the failure while it is being constructed.
  LogCapture log;
  // A folder where the file should be.
  SqliteDocumentStore s(dir.path());
  EXPECT_FALSE(s.IsPersistent());
  const std::vector<std::string> errors = log.Errors();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("Cloud documents"), std::string::npos);
  s.Set(kStatus, Fields{{"Message", "m"}});
  // The fallback store still takes writes and reads, though nothing of it reaches a file.
  EXPECT_EQ(GetNow(s, kStatus).snapshot.fields["Message"], "m");
}

}  // namespace
