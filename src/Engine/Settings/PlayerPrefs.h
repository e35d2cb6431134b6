#pragma once
#include "Engine/Settings/ISettingsStore.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The game's settings store, reached statically as on the phone engine. It
// forwards to the current store; until one is set, a fresh in-memory store is
// made on first use, so code and tests that never set one still work.
class PlayerPrefs {
 public:
  // nullptr goes back to the lazy in-memory store.
  static void SetStore(std::shared_ptr<ISettingsStore> store);
  // Replaces the current store by a new empty in-memory one.
  static void UseMemoryStore();
  // The current store (made on demand).
  static std::shared_ptr<ISettingsStore> Store();

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, std::string defaultValue = "");

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // A flag: the key's presence means true; its value is its own name.
  static void SetFlag(const std::string& key) { SetString(key, key); }

  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void DeleteAllExcept(const std::vector<std::string>& keep);

  // Nothing to do: every write is already durable when it returns.
  static void Save();
};

}  // namespace Engine
