/*
 * Picks the game server's base address. Candidates prefers an accepted command-line override, then
 * an acceptable environment variable, then the two addresses compiled in. Both outside sources
 * pass through Check, which takes the address apart and returns it normalised, or a reason for
 * refusal; the compiled-in ones are returned as they are. The override is static state shared by
 * the whole program, set by SetOverride and read on each Candidates call.
 */
#include "OnlineControl/ServerAddress.h"

#include <cctype>
#include <cstdlib>

#include "Engine/Debug.h"

// The build settings; the root list file passes them in.
#ifndef NUCLEON_SERVER_URL_1
#define NUCLEON_SERVER_URL_1 "https://play1.nucleon-game.invalid"
#endif
#ifndef NUCLEON_SERVER_URL_2
#define NUCLEON_SERVER_URL_2 "https://play2.nucleon-game.invalid"
#endif

namespace {

// Lowers text for case-blind comparison; the unsigned char cast is needed because std::tolower is
// undefined for negative char values.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

// Characters a base path may hold: nothing that starts a query, a fragment or needs escaping.
bool IsPathChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
}

// Lets a failing test in Check end in one return; why may be null when the caller wants no reason.
std::optional<std::string> Refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

std::array<std::string, 2> ServerAddress::BuildUrls() { return {NUCLEON_SERVER_URL_1, NUCLEON_SERVER_URL_2}; }

std::optional<std::string> ServerAddress::Check(std::string_view url, std::string* why) {
  std::string_view rest;
  bool secure = false;
  // Only the first 8 characters are lowered, enough for either scheme, so HTTPS in capitals is
  // accepted while the rest keeps its case.
  const std::string lower = Lower(url.substr(0, 8));
  if (lower.rfind("https://", 0) == 0) {
    secure = true;
    rest = url.substr(8);
  } else if (lower.rfind("http://", 0) == 0) {
    rest = url.substr(7);
  } else {
    return Refuse(why, "the address must begin with https:// (or http:// on loopback)");
  }
  // Without a slash, find gives npos, so the authority is the whole rest and the path is empty.
  const size_t slash = rest.find('/');
  const std::string_view authority = rest.substr(0, slash);
  const std::string_view path = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  for (char c : path)
    if (!IsPathChar(c)) return Refuse(why, "the address may hold no query, fragment or escaped characters");

  std::string_view host = authority;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return Refuse(why, "an unclosed IPv6 address");
    host = authority.substr(0, close + 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return Refuse(why, "unexpected characters after the host");
      port = after.substr(1);
    }
    for (char c : host.substr(1, host.size() - 2))
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return Refuse(why, "a malformed IPv6 address");
  } else {
    const size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
    }
    // This also refuses a name@host form and a query put straight after the host, since '@' and
    // '?' are not host characters.
    for (char c : host)
      if (!IsHostChar(c)) return Refuse(why, "the host may hold only letters, digits, '-' and '.'");
  }
  if (host.empty() || host == "[]") return Refuse(why, "the address names no host");
  if (authority.find(':') != std::string_view::npos || !port.empty()) {
    if (port.empty() || port.size() > 5) return Refuse(why, "a malformed port");
    for (char c : port)
      if (!std::isdigit(static_cast<unsigned char>(c))) return Refuse(why, "a malformed port");
    // strtol needs a terminated string, which a view does not give, hence the copy; five digits at
    // most cannot overflow a long.
    const long p = std::strtol(std::string(port).c_str(), nullptr, 10);
    if (p < 1 || p > 65535) return Refuse(why, "a port outside 1 to 65535");
  }
  if (!secure) {
    const std::string h = Lower(host);
    if (h != "127.0.0.1" && h != "localhost" && h != "[::1]")
      return Refuse(why, "plain http is allowed only for 127.0.0.1, ::1 and localhost");
  }
  // An address ending in host/base// is returned ending in host/base, so a path that begins with a
  // slash can be appended without doubling it.
  std::string out(url);
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

bool ServerAddress::IsPlaceholder(std::string_view url) {
  const size_t scheme = url.find("://");
  std::string_view rest = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
  rest = rest.substr(0, rest.find('/'));
  // A port is cut at the first colon, except after a bracketed IPv6 host, whose own colons would
  // be mistaken for it.
  if (!rest.empty() && rest.front() != '[') rest = rest.substr(0, rest.find(':'));
  const std::string host = Lower(rest);
  constexpr std::string_view suffix = ".invalid";
  // The suffix keeps its dot, so play1.nucleon-game.invalid matches but notinvalid does not.
  return host == "invalid" || (host.size() > suffix.size() && host.compare(host.size() - suffix.size(), suffix.size(), suffix) == 0);
}

bool ServerAddress::SetOverride(std::string_view url) {
  std::string why;
  std::optional<std::string> ok = Check(url, &why);
  if (!ok) {
    Engine::Debug::LogWarning("ServerAddress: the server address given on the command line is refused (" + why +
                              "); the previous address stays");
    return false;
  }
  commandLine = std::move(ok);
  Engine::Debug::Log("ServerAddress: the game server is " + *commandLine);
  return true;
}

std::array<std::string, 2> ServerAddress::Candidates() {
  // One override fills both slots, so a caller trying the candidates in turn stays on that server.
  if (commandLine) return {*commandLine, *commandLine};
  // An empty variable counts as unset.
  if (const char* env = std::getenv(environmentVariable); env && *env) {
    std::string why;
    if (std::optional<std::string> ok = Check(env, &why)) return {*ok, *ok};
    Engine::Debug::LogWarning(std::string("ServerAddress: ") + environmentVariable + " is refused (" + why +
                              "); the build's addresses stay");
  }
  return BuildUrls();
}
