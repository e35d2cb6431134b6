/*
 * Registers one service at a time, opens its store on the first Store call and polls it from
 * Update. Completions go out each frame, while looking for other processes' changes waits for both
 * a frame count and the wall clock.
 */
#include "Engine/Cloud/DocumentService.h"

#include "Engine/Cloud/SqliteDocumentStore.h"
#include "Engine/Platform/Paths.h"

namespace Engine::Cloud {

IDocumentStore* DocumentService::Store() {
  if (!instance) return nullptr;
  if (!instance->store) instance->store = std::make_unique<SqliteDocumentStore>(filePath.empty() ? std::string(":memory:") : filePath);
  return instance->store.get();
}

std::string DocumentService::DefaultPath() {
  if (std::optional<std::string> set = Paths::SystemEnv("NUCLEON_CLOUD_DOCUMENTS"); set && !set->empty()) return *set;
  std::string dir = Paths::DataDir();
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + "cloud-documents.sqlite3";
}

void DocumentService::Awake() {
  if (!instance) instance = this;
}

void DocumentService::Update(float deltaTime) {
  (void)deltaTime;
  if (!store) return;
  // The wall clock is read every few frames only: a fast-forwarded run has many frames a second.
  const bool look = ++framesSinceLook_ >= kFramesPerLook;
  // The counter starts full and lastCheck_ far in the past, so the first frame with a store looks
  // at once.
  if (look) framesSinceLook_ = 0;
  const double now = look && wallClock ? wallClock->Now() : lastCheck_;
  if (look && now - lastCheck_ >= changeCheckSeconds) {
    lastCheck_ = now;
    store->Poll();
  } else {
    store->PollCompletions();
  }
}

void DocumentService::OnDestroy() {
  // A service that never registered must not unregister the one in use.
  if (instance == this) instance = nullptr;
}

}  // namespace Engine::Cloud
