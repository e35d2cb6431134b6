/*
 * Forwards each settings call to one process-wide store, fetched anew for every call under a
 * mutex. The lock covers only fetching or swapping the pointer; the call itself runs after its
 * release and relies on the store's own locking.
 */
#include "Engine/Settings/PlayerPrefs.h"

#include "Engine/Settings/SqliteSettingsStore.h"

#include <mutex>
#include <utility>

namespace Engine {
namespace {

std::mutex& StoreMutex() {
  static std::mutex mutex;
  return mutex;
}

// Returns a reference to the shared pointer itself, so callers must hold StoreMutex() for as long
// as they use it.
std::shared_ptr<ISettingsStore>& Current() {
  static std::shared_ptr<ISettingsStore> store;
  return store;
}

}  // namespace

// The swap only moves pointers under the lock. A store still in use by another call lives until
// that call lets go of its pointer.
void PlayerPrefs::SetStore(std::shared_ptr<ISettingsStore> store) {
  std::shared_ptr<ISettingsStore> old;
  {
    std::lock_guard lock(StoreMutex());
    old = std::exchange(Current(), std::move(store));
  }
  // The old store closes here, outside the lock.
}

void PlayerPrefs::UseMemoryStore() { SetStore(std::make_shared<SqliteSettingsStore>(":memory:")); }

// Returns an owning copy, so a concurrent SetStore() cannot destroy the store during a call. The
// check and the creation share one lock, so two first callers get the same store.
std::shared_ptr<ISettingsStore> PlayerPrefs::Store() {
  std::lock_guard lock(StoreMutex());
  if (!Current()) Current() = std::make_shared<SqliteSettingsStore>(":memory:");
  return Current();
}

bool PlayerPrefs::HasKey(const std::string& key) { return Store()->HasKey(key); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Store()->GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Store()->GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, std::string defaultValue) {
  return Store()->GetString(key, std::move(defaultValue));
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Store()->SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store()->SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store()->SetString(key, value); }

void PlayerPrefs::DeleteKey(const std::string& key) { Store()->DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store()->DeleteAll(); }
void PlayerPrefs::DeleteAllExcept(const std::vector<std::string>& keep) { Store()->DeleteAllExcept(keep); }

void PlayerPrefs::Save() {}

}  // namespace Engine
