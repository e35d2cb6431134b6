/*
 * Keeps the first service to awake in the static slot; only that one clears it when destroyed.
 */
#include "Engine/Net/HttpService.h"

namespace Engine::Net {

void HttpService::Awake() {
  if (!instance) instance = this;
}

void HttpService::Update(float deltaTime) {
  (void)deltaTime;
  client.Poll();
}

void HttpService::OnDestroy() {
  client.CancelAll();
  if (instance == this) instance = nullptr;
}

}  // namespace Engine::Net
