/*
 * Turns loosely typed document fields into plain records. Both constructors look up each team by
 * key through one helper, which narrows the value with Counter, so a missing key and a value that
 * is no 32-bit whole number both end as 0. The status goes through Text and is empty when the key
 * is absent.
 */
#include "OnlineControl/TeamEvent/TeamEventRecords.h"

#include <cmath>
#include <limits>

#include "Engine/Debug.h"

namespace TeamEvent {

std::optional<int32_t> Counter(const Engine::Cloud::Fields& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (v.is_number_integer()) {
    // Unsigned values are compared as unsigned: 18446744073709551615 read as signed would become
    // -1 and pass the range check.
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
      return static_cast<int32_t>(u);
    }
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(i);
  }
  // A floating value passes only when whole and in range: 17.0 gives 17, 17.5 gives nothing. NaN
  // differs from itself, so the first test rejects it.
  if (d != std::floor(d) || d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(d);
}

// dump() would put quotes around a string, so strings are taken directly.
std::string Text(const Engine::Cloud::Fields& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

namespace {

int32_t Field(const Engine::Cloud::Fields& map, const char* key) {
  const auto it = map.find(key);
  return it == map.end() ? 0 : Counter(*it).value_or(0);
}

std::string Status(const Engine::Cloud::Fields& map) {
  const auto it = map.find("Status");
  return it == map.end() ? std::string() : Text(*it);
}

}  // namespace
}  // namespace TeamEvent

Countries::Countries(const Engine::Cloud::Fields& map) {
  Engine::Debug::Log("Countries: reading the event's counters");
  Russia = TeamEvent::Field(map, "Russia");
  Chine = TeamEvent::Field(map, "Chine");
  Germany = TeamEvent::Field(map, "Germany");
  Korea = TeamEvent::Field(map, "Korea");
  USA = TeamEvent::Field(map, "USA");
  Status = TeamEvent::Status(map);
  Engine::Debug::Log("Countries: read");
}

ScientistEvent::ScientistEvent(const Engine::Cloud::Fields& map) {
  Physicists = TeamEvent::Field(map, "Physicists");
  Chemists = TeamEvent::Field(map, "Chemists");
  Biologists = TeamEvent::Field(map, "Biologists");
  Astronomers = TeamEvent::Field(map, "Astronomers");
  Status = TeamEvent::Status(map);
}
