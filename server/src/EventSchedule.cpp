#include "EventSchedule.h"

#include <ctime>
#include <limits>

namespace NucleonServer {

int32_t ClampToInt32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

std::string IsoUtc(int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

EventState EventSchedule::At(int64_t now) const {
  const int64_t cycle = active_ + pending_;
  EventState s;
  int64_t n = 1;
  int64_t within = now - origin_;
  if (within < 0) {
    // Before the first event: the gap before event 1.
    n = 0;
  } else {
    n = within / cycle + 1;
    within %= cycle;
  }
  if (n >= 1 && within < active_) {
    s.id = ClampToInt32(n);
    s.active = true;
    s.startTime = origin_ + (n - 1) * cycle;
    s.endTime = s.startTime + active_;
    s.secondsUntilCompletion = ClampToInt32(s.endTime - now);
  } else {
    // In the gap after event n: the next one is named, as if it ran `active` seconds from its start.
    const int64_t next = n + 1;
    s.id = ClampToInt32(next);
    s.active = false;
    s.startTime = origin_ + (next - 1) * cycle;
    s.endTime = s.startTime + active_;
    s.secondsUntilCompletion = ClampToInt32(s.startTime - now + active_);
  }
  return s;
}

}  // namespace NucleonServer
