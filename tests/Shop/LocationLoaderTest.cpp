#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "Main_Singlton/GamePlatform.h"
#include "Shop/CountryIP.h"
#include "Shop/ShopScene.h"

namespace {

// Answers every connection on 127.0.0.1 with one canned reply and counts the requests.
class CannedServer {
 public:
  CannedServer(int status, std::string body) : status_(status), body_(std::move(body)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 4);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) continue;
        std::string in;
        char buf[2048];
        while (in.find("\r\n\r\n") == std::string::npos) {
          pollfd q{c, POLLIN, 0};
          if (::poll(&q, 1, 2000) <= 0) break;
          const ssize_t n = ::recv(c, buf, sizeof buf, 0);
          if (n <= 0) break;
          in.append(buf, static_cast<size_t>(n));
        }
        ++requests;
        const std::string out = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: " +
                                std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
        ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
        ::close(c);
      }
    });
  }
  ~CannedServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/json"; }
  std::atomic<int> requests{0};

 private:
  int status_;
  std::string body_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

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
    CannedServer server(c.status, c.body);
    ShopScene s;
    auto* platform = s.Make<GamePlatform>("GamePlatform");
    platform->platform = c.platform;
    s.hub->gamePlatform = platform;
    int completed = 0;
    s.hub->locationLoader->OnComplete = [&] { ++completed; };
    s.hub->locationLoader->lookupUrl = server.Url();
    s.Begin();
    s.hub->locationLoader->StartBlock();
    EXPECT_FALSE(c.platform == Enums::GamePlatform::googlePlay && LocationLoader::isRussia);  // not before the answer

    Engine::Net::HttpClient* http = Engine::Net::HttpService::Client();
    ASSERT_NE(http, nullptr);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (http->pending() > 0 && std::chrono::steady_clock::now() < end) {
      http->WaitForActivity(20);
      s.Step(0.016);
    }
    EXPECT_EQ(http->pending(), 0u);
    EXPECT_EQ(LocationLoader::isRussia, c.russia);
    EXPECT_EQ(server.requests.load(), c.requests);
    EXPECT_EQ(completed, c.requests == 1 && c.russia ? 1 : 0);
    const bool logged = !s.errors.empty() && s.errors.back().rfind("Failed to get IP address: ", 0) == 0;
    EXPECT_EQ(logged, c.error);

    s.panels->OpenShopPanel();
    EXPECT_TRUE(c.russia ? s.panels->shopPanel_RU->activeSelf() : s.panels->shopPanel->activeSelf());
  }
}

TEST(LocationLoader, DestroyedBeforeTheAnswerNeverHearsIt) {
  CannedServer server(200, "{\"country\":\"RU\"}");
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
