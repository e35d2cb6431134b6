#pragma once
#include <memory>
#include <string>

#include "Engine/Cloud/DocumentStore.h"

namespace Engine::Cloud {

// The document store on one SQLite file. Several stores, in this process or in others, may open
// the same file: each write is one transaction, an increment reads and writes its field inside
// it, and every store sees the others' changes at its next poll. The operations run at once on
// the file; only their completions wait for Poll.
//
// A file that cannot be opened is logged and the store runs from memory, so the game goes on
// without shared documents.
class SqliteDocumentStore final : public IDocumentStore {
 public:
  // ":memory:" gives a store of its own that nothing else sees, for tests.
  explicit SqliteDocumentStore(const std::string& path);
  ~SqliteDocumentStore() override;
  SqliteDocumentStore(const SqliteDocumentStore&) = delete;
  SqliteDocumentStore& operator=(const SqliteDocumentStore&) = delete;

  void Get(const DocumentReference& ref, std::function<void(const ReadResult&)> done) override;
  void Set(const DocumentReference& ref, Fields fields, std::function<void(const WriteResult&)> done = {}) override;
  void Update(const DocumentReference& ref, Fields fields, std::function<void(const WriteResult&)> done = {}) override;
  void Increment(const DocumentReference& ref, const std::string& field, Fields delta,
                 std::function<void(const IncrementResult&)> done = {}) override;
  ListenerRegistration Listen(const DocumentReference& ref,
                              std::function<void(const DocumentSnapshot&)> onChange) override;
  void Poll() override;
  void PollCompletions() override;

  // False when the store runs from memory.
  bool IsPersistent() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::shared_ptr<std::function<void(std::uint64_t)>> remover_;
};

}  // namespace Engine::Cloud
