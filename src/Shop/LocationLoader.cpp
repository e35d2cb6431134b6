/*
 * Sets the static isRussia flag from the platform or from one HTTP country lookup. StartBlock
 * leads to LoadLocation, which calls GetLocation for googlePlay. A lookup that fails or names
 * another country leaves the flag as it was.
 */
#include "Shop/LocationLoader.h"

#include "Engine/Debug.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/HttpService.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/LnObj.h"
#include "Shop/CountryIP.h"
#include "Shop/ShopSettings.h"

LocationLoader::LocationLoader() : lookupUrl(ShopSettings::countryLookupUrl) {}

void LocationLoader::StartBlock() { LoadLocation(); }

void LocationLoader::LoadLocation() {
  const GamePlatform* gp = LnObj::sin && LnObj::sin->gamePlatform ? LnObj::sin->gamePlatform : GamePlatform::instance;
  // Without a platform object the googlePlay path is taken, so the lookup decides.
  const Enums::GamePlatform platform = gp ? gp->platform : Enums::GamePlatform::googlePlay;
  switch (platform) {
    case Enums::GamePlatform::rustore:
      Engine::Debug::Log("Платформа RuStore: магазин для России");
      // This branch sets the region directly and does not call OnComplete, which belongs to the
      // lookup path.
      isRussia = true;
      break;
    case Enums::GamePlatform::IOS:
      isRussia = false;
      break;
    case Enums::GamePlatform::googlePlay:
      GetLocation();
      break;
  }
}

void LocationLoader::GetLocation() {
  if (lookupUrl.empty()) {
    Engine::Debug::Log("LocationLoader: no country lookup address in this build; the shop stays in the general region");
    return;
  }
  Engine::Net::HttpClient* http = client ? client : Engine::Net::HttpService::Client();
  if (!http) {
    Engine::Debug::LogError("Failed to get IP address: no HTTP client in the scene");
    return;
  }
  Engine::Net::HttpRequest request = Engine::Net::HttpRequest::Get(lookupUrl);
  request.timeoutSeconds = ShopSettings::countryLookupTimeout;
  // The region changes in this callback, not when GetLocation returns, so code that needs the
  // looked-up result should wait for OnComplete.
  const auto id = http->Send(std::move(request), this, [this](const Engine::Net::HttpResponse& r) {
    if (r.result != Engine::Net::HttpResult::Success) {
      Engine::Debug::LogError("Failed to get IP address: " + r.error);
      return;
    }
    const std::optional<CountryIP> answer = CountryIP::FromJson(r.text);
    if (!answer) {
      Engine::Debug::LogWarning("Country lookup: the answer is not the expected JSON");
      return;
    }
    // The match is exact and case-sensitive. A JSON object without a country yields an empty
    // string and so changes nothing.
    if (answer->country == "RU") {
      isRussia = true;
      if (OnComplete) OnComplete();
    }
  });
  if (id == 0) Engine::Debug::LogError("Failed to get IP address: the request could not start");
}
