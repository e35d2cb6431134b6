/*
 * Checks how InternetAccess goes through its list of addresses, using local servers with fixed
 * statuses and a port that refuses connections. Each case builds a new client, scene and probe,
 * starts the check, then pumps the client by hand until nothing is pending or ten seconds have
 * passed. The outcome is judged by the callback's single answer and by how many requests reached
 * each server.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Ads/InternetAccess.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Net/HttpClient.h"

#include "CannedHttpServer.h"

namespace {


// An address on loopback where nobody listens: the connection is refused.
std::string DeadUrl() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port makes bind pick a free one, and getsockname reads back which. Closing the
  // socket then leaves that port without a listener.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/";
}

TEST(InternetAccess, FirstAddressThatAnswersAtAllDecides) {
  CannedHttpServer ok(200);
  CannedHttpServer missing(404);
  CannedHttpServer spare(200);
  const std::string dead = DeadUrl();
  struct Case {
    const char* name;
    std::vector<std::string> urls;
    bool reachable;
    int okRequests, missingRequests, spareRequests;
  } const cases[] = {
      {"no addresses", {}, false, 0, 0, 0},
      {"first answers", {ok.Url(), spare.Url()}, true, 1, 0, 0},
      {"an error status is still an answer", {missing.Url(), spare.Url()}, true, 0, 1, 0},
      {"a dead address is skipped", {dead, ok.Url(), spare.Url()}, true, 1, 0, 0},
      {"nothing answers", {dead, dead}, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The servers outlive the single case and their counters keep growing, so only the difference
    // made within a case is compared.
    const int okBefore = ok.requests, missingBefore = missing.requests, spareBefore = spare.requests;
    Engine::Net::HttpClient http;
    Engine::Scene scene(std::make_shared<Engine::ManualClock>());
    auto* probe = scene.CreateObject("Probe")->AddComponent<InternetAccess>();
    probe->client = &http;
    probe->urls = c.urls;
    std::vector<bool> heard;
    probe->InternetConect([&](bool up) { heard.push_back(up); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The deadline turns a request that never finishes into a failed check below instead of a hung
    // test.
    while (http.pending() > 0 && std::chrono::steady_clock::now() < end) {
      http.WaitForActivity(20);
      http.Poll();
    }
    ASSERT_EQ(heard.size(), 1u) << "one answer, whatever happened";
    EXPECT_EQ(heard[0], c.reachable);
    EXPECT_EQ(ok.requests - okBefore, c.okRequests);
    EXPECT_EQ(missing.requests - missingBefore, c.missingRequests);
    EXPECT_EQ(spare.requests - spareBefore, c.spareRequests);
  }
}

}  // namespace
