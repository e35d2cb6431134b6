#pragma once
#include <memory>
#include <string>

#include "Engine/Cloud/DocumentStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Component.h"

namespace Engine::Cloud {

// The scene's document store, polled once per frame so every completion and change is handled
// on the main thread between the components' own updates. The store opens on first use.
class DocumentService : public Component {
 public:
  static inline DocumentService* instance = nullptr;

  // Changes of other processes are looked for this often, in seconds of the wall clock (they
  // happen in the world's time, not the game's: a fast-forwarded run looks no more often), and
  // each look costs the file's locks. Completions and this process's own changes come every frame.
  float changeCheckSeconds = 0.5f;
  std::shared_ptr<IClock> wallClock = std::make_shared<SystemClock>();

  // Set before first use to choose another store (a hosted one, or a fake in tests).
  std::unique_ptr<IDocumentStore> store;

  // The file the game's store opens; empty (tests, a run without files) keeps the documents in
  // memory.
  static inline std::string filePath;

  // The registered service's store, opened at filePath when none was given; nullptr when the
  // scene has no service.
  static IDocumentStore* Store();
  // NUCLEON_CLOUD_DOCUMENTS when set, else cloud-documents.sqlite3 in the data folder.
  static std::string DefaultPath();

  static void ResetStatics() { instance = nullptr; }

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  static constexpr int kFramesPerLook = 16;
  double lastCheck_ = -1.0e9;
  int framesSinceLook_ = kFramesPerLook;
};

}  // namespace Engine::Cloud
