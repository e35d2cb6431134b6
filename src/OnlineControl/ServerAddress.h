#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// Where the game server is: the two base addresses of the build, unless the command line
// (--server URL) or the environment (NUCLEON_SERVER_URL) points the game at another one. An
// override must be https, or plain http on this machine's loopback only.
class ServerAddress {
 public:
  static constexpr const char* environmentVariable = "NUCLEON_SERVER_URL";

  // The build's candidates, in the order they are tried.
  static std::array<std::string, 2> BuildUrls();
  // The candidates to try now: the override twice when one was accepted, else the build's.
  static std::array<std::string, 2> Candidates();

  // The base address without its trailing slashes, or nothing (with the reason in why) when it
  // is not a plain https address, or an http address of 127.0.0.1, ::1 or localhost.
  static std::optional<std::string> Check(std::string_view url, std::string* why = nullptr);

  // The address's host lies in the reserved .invalid domain: a placeholder that names no
  // server, so nothing is sent there.
  static bool IsPlaceholder(std::string_view url);

  // The command line's override; a refused one is logged and the previous choice stays.
  static bool SetOverride(std::string_view url);
  static void ClearOverride() { commandLine.reset(); }

 private:
  static inline std::optional<std::string> commandLine;
};
