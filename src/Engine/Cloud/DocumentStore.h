#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Json/Json.h"

// Shared documents: collections of documents, each a set of named fields. Reads, writes and
// changes are delivered by Poll, on the thread that polls (the main thread), never from inside
// the call that asked for them.
namespace Engine::Cloud {

// A document's fields: a JSON object, walked in the order the fields were first written.
using Fields = Engine::Json::ordered_json;

struct DocumentReference {
  std::string collection;
  std::string id;
  bool operator==(const DocumentReference&) const = default;
};

struct DocumentSnapshot {
  bool exists = false;
  std::string id;
  Fields fields = Fields::object();
};

struct ReadResult {
  bool ok = false;  // false: the store could not be read; snapshot says nothing
  std::string error;
  DocumentSnapshot snapshot;
};

struct WriteResult {
  bool ok = false;
  std::string error;
};

struct IncrementResult {
  bool ok = false;
  std::string error;
  Fields value;  // the field's value after the addition
};

class IDocumentStore;

// Keeps a listener alive; dropping it (or Remove) stops the deliveries. Outliving its store is
// harmless.
class ListenerRegistration {
 public:
  ListenerRegistration() = default;
  ListenerRegistration(std::weak_ptr<std::function<void(std::uint64_t)>> remover, std::uint64_t token)
      : remover_(std::move(remover)), token_(token) {}
  ListenerRegistration(ListenerRegistration&& o) noexcept { *this = std::move(o); }
  ListenerRegistration& operator=(ListenerRegistration&& o) noexcept {
    if (this != &o) {
      Remove();
      remover_ = std::move(o.remover_);
      token_ = o.token_;
      o.token_ = 0;
    }
    return *this;
  }
  ListenerRegistration(const ListenerRegistration&) = delete;
  ListenerRegistration& operator=(const ListenerRegistration&) = delete;
  ~ListenerRegistration() { Remove(); }

  void Remove() {
    if (token_ == 0) return;
    if (auto remove = remover_.lock()) (*remove)(token_);
    token_ = 0;
  }
  bool active() const { return token_ != 0 && !remover_.expired(); }

 private:
  std::weak_ptr<std::function<void(std::uint64_t)>> remover_;
  std::uint64_t token_ = 0;
};

class IDocumentStore {
 public:
  virtual ~IDocumentStore() = default;

  // The document as it is now; a missing one reads as not existing.
  virtual void Get(const DocumentReference& ref, std::function<void(const ReadResult&)> done) = 0;
  // Replaces the whole document, creating it when missing.
  virtual void Set(const DocumentReference& ref, Fields fields, std::function<void(const WriteResult&)> done = {}) = 0;
  // Sets the named fields of an existing document and keeps its others; fails on a missing one.
  virtual void Update(const DocumentReference& ref, Fields fields,
                      std::function<void(const WriteResult&)> done = {}) = 0;
  // Adds delta to a numeric field of an existing document in one step, so additions from
  // several writers at once are all kept. A missing field counts as 0; integers stay integers.
  virtual void Increment(const DocumentReference& ref, const std::string& field, Fields delta,
                         std::function<void(const IncrementResult&)> done = {}) = 0;
  // Calls back with the document's state once listening starts and again after every change,
  // whoever made it.
  virtual ListenerRegistration Listen(const DocumentReference& ref,
                                      std::function<void(const DocumentSnapshot&)> onChange) = 0;

  // Delivers what is due: completions, then changes seen since the last poll.
  virtual void Poll() = 0;
  // Only the completions: cheap enough for every frame.
  virtual void PollCompletions() = 0;
};

}  // namespace Engine::Cloud
