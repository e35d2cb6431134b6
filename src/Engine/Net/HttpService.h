#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Net/HttpClient.h"

namespace Engine::Net {

// The scene's HTTP client: polled once per frame from the frame loop, so every completion
// handler runs on the main thread between the components' own updates. Destroying it cancels
// every request still pending.
class HttpService : public Component {
 public:
  static inline HttpService* instance = nullptr;

  HttpClient client;

  // The registered service's client, or nullptr when the scene has none.
  static HttpClient* Client() { return instance ? &instance->client : nullptr; }

  static void ResetStatics() { instance = nullptr; }

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;
};

}  // namespace Engine::Net
