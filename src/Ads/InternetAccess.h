#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine::Net {
class HttpClient;
}

// Tells whether the network can be reached: asks the addresses in turn until one answers.
class InternetAccess : public Engine::Component {
 public:
  std::vector<std::string> urls;
  // The client the probe goes through; the scene's HTTP service when not set.
  Engine::Net::HttpClient* client = nullptr;
  // Seconds each address may take before the next one is tried.
  float timeoutSeconds = 5.0f;

  // Calls back true on the first address that answers at all (even with an error status), false
  // when none does or there is none to ask.
  void InternetConect(std::function<void(bool)> callback);

 private:
  void TryUrl(std::size_t index, std::function<void(bool)> callback);
};
