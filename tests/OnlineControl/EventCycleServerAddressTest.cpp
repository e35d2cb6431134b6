// Which game server the game talks to: the build's two addresses, or an override that must be
// https, or plain http on this machine's loopback only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "OnlineControl/ServerAddress.h"

namespace {

// Clears the override and the variable at both ends of a test: before it, so that the shell's
// setting or an earlier test cannot decide the result, and after it, even when an assertion leaves
// the test early. The calls are qualified because the bare name means this struct here.
struct ClearOverride {
  ClearOverride() {
    ServerAddress::ClearOverride();
    unsetenv(ServerAddress::environmentVariable);
  }
  ~ClearOverride() {
    ServerAddress::ClearOverride();
    unsetenv(ServerAddress::environmentVariable);
  }
};

TEST(EventCycleServerAddress, OverridesAreHttpsOrLoopbackHttpOnly) {
  struct Case {
    const char* url;
    const char* accepted;  // nullptr: refused
  } const cases[] = {
      {"https://events.example.org", "https://events.example.org"},
      {"https://events.example.org:8443/", "https://events.example.org:8443"},
      {"HTTPS://Events.Example.org/game/", "HTTPS://Events.Example.org/game"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://localhost:9", "http://localhost:9"},
      {"http://LOCALHOST", "http://LOCALHOST"},
      {"http://[::1]:8080/", "http://[::1]:8080"},
      {"https://[2001:db8::1]:443", "https://[2001:db8::1]:443"},
      {"http://events.example.org", nullptr},
      {"http://10.0.0.5:8080", nullptr},
      {"http://127.0.0.2", nullptr},
      {"http://127.0.0.1.example.org", nullptr},
      {"http://localhost.example.org", nullptr},
      {"http://[::2]", nullptr},
      {"http://user@127.0.0.1", nullptr},
      {"https://user:pw@events.example.org", nullptr},
      {"https://events.example.org?x=1", nullptr},
      {"https://events.example.org/#f", nullptr},
      {"https://events.example.org:0", nullptr},
      {"https://events.example.org:70000", nullptr},
      {"https://events.example.org:", nullptr},
      {"https://", nullptr},
      {"ftp://events.example.org", nullptr},
      {"file:///etc/passwd", nullptr},
      {"events.example.org", nullptr},
      {"https://events example.org", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const std::optional<std::string> got = ServerAddress::Check(c.url);
    if (c.accepted) {
      // An ASSERT, because the next line dereferences the optional.
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(*got, c.accepted);
    } else {
      EXPECT_FALSE(got.has_value());
    }
  }
}

TEST(EventCycleServerAddress, PlaceholderHostsAreKnownWithoutAsking) {
  for (const auto& url : ServerAddress::BuildUrls()) EXPECT_TRUE(ServerAddress::IsPlaceholder(url)) << url;
  // Letter case, port and path do not matter; the last label of the host decides. "invalid" as the
  // first label does not count, nor does "notinvalid", which merely ends in the same letters.
  EXPECT_TRUE(ServerAddress::IsPlaceholder("https://Play1.Nucleon-Game.INVALID:443/x"));
  EXPECT_FALSE(ServerAddress::IsPlaceholder("https://invalid.example.org"));
  EXPECT_FALSE(ServerAddress::IsPlaceholder("http://127.0.0.1:80"));
  EXPECT_FALSE(ServerAddress::IsPlaceholder("https://notinvalid"));
}

TEST(EventCycleServerAddress, TheCommandLineWinsOverTheEnvironmentAndARefusalKeepsTheBuild) {
  ClearOverride clear;
  const auto build = ServerAddress::BuildUrls();
  EXPECT_EQ(build[0].rfind("https://", 0), 0u);
  EXPECT_EQ(build[1].rfind("https://", 0), 0u);
  EXPECT_EQ(ServerAddress::Candidates(), build);

  // The last argument makes setenv overwrite; without it the second call below would leave this
  // first value in place.
  setenv(ServerAddress::environmentVariable, "http://evil.example.org", 1);
  EXPECT_EQ(ServerAddress::Candidates(), build);
  setenv(ServerAddress::environmentVariable, "http://127.0.0.1:7001/", 1);
  // One override fills both candidates, so the build's second address is not used as a fallback.
  EXPECT_EQ(ServerAddress::Candidates()[0], "http://127.0.0.1:7001");
  EXPECT_EQ(ServerAddress::Candidates()[1], "http://127.0.0.1:7001");

  // The refused address returns false and leaves the environment's address in force.
  EXPECT_FALSE(ServerAddress::SetOverride("http://192.168.1.4"));
  EXPECT_EQ(ServerAddress::Candidates()[0], "http://127.0.0.1:7001");
  // The variable is still set at this point, so the change of address shows which source has
  // priority.
  EXPECT_TRUE(ServerAddress::SetOverride("https://staging.example.org"));
  EXPECT_EQ(ServerAddress::Candidates()[0], "https://staging.example.org");
  EXPECT_EQ(ServerAddress::Candidates()[1], "https://staging.example.org");
}

}  // namespace
