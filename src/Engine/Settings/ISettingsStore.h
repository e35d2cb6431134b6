#pragma once
#include <string>
#include <vector>

namespace Engine {

// A key-value store of typed settings, as the phone engine's player settings:
// each key holds one int, float or string. Reading a key as another type than
// the one it holds gives the default; setting a key replaces its type.
class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, std::string defaultValue = "") const = 0;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Deletes every key but these, in one step (a full reset that keeps a few).
  virtual void DeleteAllExcept(const std::vector<std::string>& keep) = 0;

  // Every key, sorted.
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace Engine
