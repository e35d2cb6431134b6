#pragma once
// A games service whose sign-in the test completes (or that is signed in from the start) and
// whose score reports and leaderboard views are written down in the order they came.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Services/IGamesService.h"

class RecordingGamesService final : public Engine::IGamesService {
 public:
  // "report <score>" and "show <leaderboard>" in call order.
  std::vector<std::string> calls;
  std::function<void(bool)> pendingSignIn;
  bool signedIn = false;

  void SignInSilently(std::function<void(bool)> done) override { pendingSignIn = std::move(done); }
  bool IsSignedIn() const override { return signedIn; }
  std::string PlayerId() const override { return "g-1"; }
  std::string DisplayName() const override { return "Ada"; }
  void CommitSlot(const std::string&, const std::vector<std::uint8_t>&, std::function<void(bool)> done) override {
    done(false);
  }
  void ReadSlot(const std::string&, std::function<void(std::optional<std::vector<std::uint8_t>>)> done) override {
    done(std::nullopt);
  }
  void ReportScore(std::int64_t score, const std::string&, std::function<void(bool)> done) override {
    calls.push_back("report " + std::to_string(score));
    done(true);
  }
  void ShowLeaderboardUI(const std::string& id) override { calls.push_back("show " + id); }

  void CompleteSignIn() {
    ASSERT_TRUE(pendingSignIn) << "the game never asked to sign in";
    signedIn = true;
    auto done = std::move(pendingSignIn);
    done(true);
  }
  int Reports() const {
    int n = 0;
    for (const std::string& c : calls) n += c.rfind("report ", 0) == 0 ? 1 : 0;
    return n;
  }
};
