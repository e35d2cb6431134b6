/*
 * Lets tests drive a running server over HTTP and pick its answers apart. Api builds the paths and
 * queries and sends them through ServerProcess::Call; Parse turns a body into JSON without
 * throwing, and the small readers take places, ids or keys out of it. RawConnect goes around Api
 * for tests that need to send exact bytes. A test should pass REQUIRE_SERVER before its first
 * request, since that is what skips it when there is no server binary.
 */
#pragma once
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ServerProcess.h"

// Talks to a nucleon-server process and reads its answers.
namespace ServerTest {

using Json = nlohmann::ordered_json;

// A fixed schedule origin, so tests name exact times.
inline constexpr long long kOrigin = 1700000000;

// The false switches exceptions off: broken or empty text gives a discarded value, for which
// is_object() is false. Callers should test that before indexing.
inline Json Parse(const std::string& text) { return Json::parse(text, nullptr, false); }

// Pads to the 20 characters a player id needs: Guid(1) is "TestPlayer1" followed by nine x.
// Different small numbers give different ids.
inline std::string Guid(int n) {
  std::string g = "TestPlayer" + std::to_string(n);
  while (g.size() < 20) g += 'x';
  return g;
}

// Holds a reference, so the server process must outlive it.
struct Api {
  const ServerProcess& s;

  ServerProcess::Reply Get(const std::string& path) const { return s.Call("GET", path); }
  ServerProcess::Reply Post(const std::string& path, const std::string& body = {}) const {
    return s.Call("POST", path, body);
  }
  Json GetJson(const std::string& path) const { return Parse(Get(path).body); }

  // The reply is not looked at; a failure shows in the checks that depend on the time.
  void SetClock(long long unixSeconds) const { Post("/test/clock?set=" + std::to_string(unixSeconds)); }
  int Register(const std::string& guid, const std::string& name) const {
    const Json a = Parse(Post("/api/v1/create", Json{{"guid", guid}, {"name", name}}.dump()).body);
    // -1 covers an answer without an integer in data, such as the empty body of a dropped request.
    return a.is_object() && a["data"].is_number_integer() ? a["data"].get<int>() : -1;
  }
  long SetScore(const std::string& guid, const std::string& value) const {
    // The value goes into the query as it stands, without escaping, so a plus sign as in "1E+20"
    // reaches the server unchanged.
    return Post("/api/v1/" + guid + "/set-score?value=" + value).status;
  }
  Json Around(const std::string& guid, int top, int bottom, bool prev = false) const {
    // Without prev the parameter is left out altogether, not sent as false.
    return GetJson("/api/v1/" + guid + "/top?top=" + std::to_string(top) + "&bottom=" + std::to_string(bottom) +
                   (prev ? "&prev=true" : ""));
  }
  Json ByPlace(long long from, long long to) const {
    return GetJson("/api/v1/top?from=" + std::to_string(from) + "&to=" + std::to_string(to));
  }
  bool Participated(const std::string& guid, bool prev) const {
    const Json a = GetJson("/api/v1/" + guid + "/participate?prev=" + (prev ? "True" : "False"));
    return a.is_object() && a.value("data", false);
  }
};

// The places of a rating answer's rows, in order.
inline std::vector<int> Places(const Json& answer) {
  // A row's place is under "rating", apart from its score. An answer whose data is not a list
  // gives an empty result.
  std::vector<int> out;
  if (answer.is_object() && answer["data"].is_array())
    for (const Json& row : answer["data"]) out.push_back(row["rating"].get<int>());
  return out;
}
inline std::vector<int> Ids(const Json& answer) {
  std::vector<int> out;
  if (answer.is_object() && answer["data"].is_array())
    for (const Json& row : answer["data"]) out.push_back(row["user"]["id"].get<int>());
  return out;
}

inline std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> out;
  // The Json type used here keeps keys in the order they were sent, so comparing this list also
  // checks their order.
  for (auto it = object.begin(); it != object.end(); ++it) out.push_back(it.key());
  return out;
}

// A connection to the server on loopback that sends `request` as it stands; -1 on failure.
// Reads wait at most `timeoutSeconds`.
inline int RawConnect(int port, const std::string& request, int timeoutSeconds = 5) {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  if (sock < 0) return -1;
  timeval timeout{timeoutSeconds, 0};
  setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A send that takes fewer bytes than given counts as a failure too. The socket is closed here on
  // failure; on success the caller owns it and must close it.
  if (::connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::send(sock, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
    ::close(sock);
    return -1;
  }
  return sock;
}

}  // namespace ServerTest

// Has to be a macro: GTEST_SKIP and ASSERT_TRUE return from the function they stand in, which must
// therefore return void.
#define REQUIRE_SERVER(server)                                                   \
  do {                                                                           \
    if (!ServerProcess::Available()) GTEST_SKIP() << "no nucleon-server binary"; \
    ASSERT_TRUE((server).running()) << "the server did not start";               \
  } while (0)
