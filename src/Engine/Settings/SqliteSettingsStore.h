#pragma once
#include "Engine/Settings/ISettingsStore.h"

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The settings store on an SQLite file. Every write is its own transaction,
// durable before the call returns, so a crash leaves each key with either its
// old or its new value. Reads come from a cache that writes keep current; the
// store assumes it is the only writer of its file while it is open.
//
// Opening never fails: a file that is not a readable settings database is moved
// aside to "<name>.broken-YYYYMMDD-HHMMSS" (with its -wal/-shm files; never
// deleted) and a new one is started; if no file can be used at all the store
// runs from memory. Both cases are logged as errors. A write that fails (full
// disk, read-only file) is logged, and the value is still kept for the session.
class SqliteSettingsStore final : public ISettingsStore {
 public:
  // ":memory:" gives a store that is never saved, for tests.
  explicit SqliteSettingsStore(const std::string& path);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string GetString(const std::string& key, std::string defaultValue = "") const override;

  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;

  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void DeleteAllExcept(const std::vector<std::string>& keep) override;

  std::vector<std::string> Keys() const override;

  // The path given to the constructor.
  const std::string& Path() const;
  // False when the store runs from memory (":memory:", or no usable file).
  bool IsPersistent() const;
  // Where an unreadable file was moved at opening; empty when none was.
  const std::string& MovedAsidePath() const;

  // "<path>.broken-YYYYMMDD-HHMMSS" in local time, "-N" appended for N > 0.
  static std::string BrokenName(const std::string& path, std::time_t when, int counter);
  // Renames the file and its -wal, -shm and -journal files to the first
  // BrokenName that is free for all of them; never overwrites anything.
  // Returns the new name of the main file, or nothing with the reason in error.
  static std::optional<std::string> MoveAside(const std::string& path, std::time_t when,
                                              std::string* error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
