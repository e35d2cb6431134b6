#pragma once
// The online identity on the small hub scene, with a log capture and a games service to sign in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Debug.h"
#include "Engine/Services/IGamesService.h"
#include "Main_Singlton/HubScene.h"

namespace OnlineIdentityTest {

// Every log line while alive.
class LogLines {
 public:
  LogLines() {
    Engine::Debug::SetSink([this](Engine::Debug::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { Engine::Debug::SetSink({}); }
  // The sink holds this object's address, so a copy would not receive any lines and its destructor
  // would remove the sink early.
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  bool AnyContains(std::string_view part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

// A games service with a fixed player.
class SignedInService final : public Engine::IGamesService {
 public:
  bool signedIn = true;
  std::string id = "g07123456789";
  std::string name = "Ada";
  void SignInSilently(std::function<void(bool)> done) override { done(signedIn); }
  bool IsSignedIn() const override { return signedIn; }
  std::string PlayerId() const override { return id; }
  std::string DisplayName() const override { return name; }
  void CommitSlot(const std::string&, const std::vector<std::uint8_t>&, std::function<void(bool)> done) override {
    done(false);
  }
  void ReadSlot(const std::string&, std::function<void(std::optional<std::vector<std::uint8_t>>)> done) override {
    done(std::nullopt);
  }
};

class OnlineIdentity : public ::testing::Test {
 protected:
  ~OnlineIdentity() override { Engine::GamesService::Set(nullptr); }
  // Declared first because the two members below are initialised from it.
  HubScene s;
  SaveMain& record = s.save->SVM;
  AuthentificoationForOnline* auth = s.Make<AuthentificoationForOnline>("AuthentificoationForOnline");
};

}  // namespace OnlineIdentityTest
