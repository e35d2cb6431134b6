#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Component.h"

namespace Engine::Net {
class HttpClient;
}

// The shop's region: whether the player is in the Russian region, which decides which of the
// two shop panels opens. Decided once per start, from the platform or a country lookup.
class LocationLoader : public Engine::Component {
 public:
  static inline bool isRussia = false;

  // Called when the lookup finds the Russian region.
  std::function<void()> OnComplete;

  // The service asked; the build's address unless a scene sets another.
  std::string lookupUrl;
  // The client the lookup goes through; the scene's HTTP service when not set.
  Engine::Net::HttpClient* client = nullptr;

  LocationLoader();

  // Second start-up stage.
  void StartBlock();
  // The region from the platform: the Russian store is the Russian region, iOS never is, and the
  // games-service platform asks the lookup (the general shop opens until it answers).
  void LoadLocation();
  // One GET to the country lookup; "RU" switches to the Russian region, anything else leaves it.
  void GetLocation();

  static void ResetStatics() { isRussia = false; }
};
