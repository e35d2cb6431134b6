/*
 * Checks how the shop's region is decided: by the platform alone, or by a country lookup over HTTP
 * whose answer CountryIP::FromJson reads. A CannedHttpServer gives a fixed reply, and the test
 * drives the client by waiting for activity and stepping the scene until no request is pending.
 * The result lands in the static LocationLoader::isRussia, which OpenShopPanel then uses to pick a
 * panel.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Main_Singlton/GamePlatform.h"
#include "Shop/CountryIP.h"
#include "Shop/ShopScene.h"

#include "CannedHttpServer.h"

namespace {


// The bodies for the two platforms without a lookup name the opposite country, so a wrongly used
// answer would show. A failed lookup falls back to false, but only the refused status logs an
// error; an unreadable body with status 200 stays silent.
TEST(LocationLoader, RegionFromPlatformOrLookup) {
  struct Case {
    const char* name;
    Enums::GamePlatform platform;
    int status;
    const char* body;
    bool russia;
    int requests;
    bool error;
  } const cases[] = {
      {"Russian store: no lookup", Enums::GamePlatform::rustore, 200, "{\"country\":\"DE\"}", true, 0, false},
      {"iOS: no lookup", Enums::GamePlatform::IOS, 200, "{\"country\":\"RU\"}", false, 0, false},
      {"lookup says RU", Enums::GamePlatform::googlePlay, 200, "{\"ip\":\"5.3.1.1\",\"country\":\"RU\"}", true, 1, false},
      {"lookup says DE", Enums::GamePlatform::googlePlay, 200, "{\"ip\":\"5.3.1.1\",\"country\":\"DE\"}", false, 1, false},
      {"server refuses", Enums::GamePlatform::googlePlay, 500, "{\"country\":\"RU\"}", false, 1, true},
      {"not JSON", Enums::GamePlatform::googlePlay, 200, "<html>RU</html>", false, 1, false},
      {"country of the wrong kind", Enums::GamePlatform::googlePlay, 200, "{\"country\":7}", false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CannedHttpServer server(c.status, c.body, "/json");
    ShopScene s;
    auto* platform = s.Make<GamePlatform>("GamePlatform");
    platform->platform = c.platform;
    s.hub->gamePlatform = platform;
    int completed = 0;
    s.hub->locationLoader->OnComplete = [&] { ++completed; };
    // Must be set before StartBlock, which sends the request.
    s.hub->locationLoader->lookupUrl = server.Url();
    s.Begin();
    s.hub->locationLoader->StartBlock();
    EXPECT_FALSE(c.platform == Enums::GamePlatform::googlePlay && LocationLoader::isRussia);  // not before the answer

    Engine::Net::HttpClient* http = Engine::Net::HttpService::Client();
    ASSERT_NE(http, nullptr);
    // Bounds the wait, so a lookup that never finishes fails the pending check below instead of
    // hanging the test.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (http->pending() > 0 && std::chrono::steady_clock::now() < end) {
      http->WaitForActivity(20);
      s.Step(0.016);
    }
    EXPECT_EQ(http->pending(), 0u);
    EXPECT_EQ(LocationLoader::isRussia, c.russia);
    EXPECT_EQ(server.requests.load(), c.requests);
    // OnComplete is expected only when a lookup answered RU. The Russian store sets the region
    // without a request and so gives 0.
    EXPECT_EQ(completed, c.requests == 1 && c.russia ? 1 : 0);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    const bool logged = !s.errors.empty() && s.errors.back().rfind("Failed to get IP address: ", 0) == 0;
    EXPECT_EQ(logged, c.error);

    s.panels->OpenShopPanel();
    EXPECT_TRUE(c.russia ? s.panels->shopPanel_RU->activeSelf() : s.panels->shopPanel->activeSelf());
  }
}

// The body says RU, so an answer that still got through would turn isRussia true. The request is
// gone one step after the destroy, and ten more rounds give a late answer time to appear.
TEST(LocationLoader, DestroyedBeforeTheAnswerNeverHearsIt) {
  CannedHttpServer server(200, "{\"country\":\"RU\"}", "/json");
  ShopScene s;
  s.hub->locationLoader->lookupUrl = server.Url();
  s.Begin();
  s.hub->locationLoader->StartBlock();
  Engine::Net::HttpClient* http = Engine::Net::HttpService::Client();
  ASSERT_EQ(http->pending(), 1u);
  s.scene->Destroy(s.hub->locationLoader->gameObject());
  s.Step(0.016);
  EXPECT_EQ(http->pending(), 0u);
  for (int i = 0; i < 10; ++i) {
    http->WaitForActivity(10);
    s.Step(0.016);
  }
  EXPECT_FALSE(LocationLoader::isRussia);
}

// A missing or null country reads as empty and extra members are ignored, but one known member of
// the wrong kind refuses the whole text, as does a cut-off object.
TEST(CountryIP, ReadsOnlyTheExpectedShape) {
  struct Case {
    const char* text;
    bool ok;
    const char* country;
  } const cases[] = {
      {"{\"ip\":\"1.1.1.1\",\"country\":\"RU\"}", true, "RU"},
      {"{\"country\":\"DE\",\"extra\":[1,2]}", true, "DE"},
      {"{\"ip\":\"1.1.1.1\"}", true, ""},
      {"{\"country\":null}", true, ""},
      {"[\"RU\"]", false, ""},
      {"{\"ip\":5}", false, ""},
      {"", false, ""},
      {"{\"country\":\"RU\"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto got = CountryIP::FromJson(c.text);
    ASSERT_EQ(got.has_value(), c.ok);
    if (got) {
      EXPECT_EQ(got->country, c.country);
    }
  }
}

}  // namespace
