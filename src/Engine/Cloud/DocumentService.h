#pragma once
#include <memory>
#include <string>

#include "Engine/Cloud/DocumentStore.h"
#include "Engine/Core/Component.h"

namespace Engine::Cloud {

// The scene's document store, polled once per frame so every completion and change is handled
// on the main thread between the components' own updates. The store opens on first use.
class DocumentService : public Component {
 public:
  static inline DocumentService* instance = nullptr;

  // Set before first use to choose another store (a hosted one, or a fake in tests).
  std::unique_ptr<IDocumentStore> store;

  // The registered service's store, opened at DefaultPath() when none was given; nullptr when
  // the scene has no service.
  static IDocumentStore* Store();
  // NUCLEON_CLOUD_DOCUMENTS when set, else cloud-documents.sqlite3 in the data folder.
  static std::string DefaultPath();

  static void ResetStatics() { instance = nullptr; }

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;
};

}  // namespace Engine::Cloud
