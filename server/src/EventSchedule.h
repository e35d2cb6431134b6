#pragma once
#include <cstdint>
#include <string>

namespace NucleonServer {

// Where the recurring "GUN" events stand at a moment: event n (from 1) runs for `activeSeconds`
// from origin + (n-1)(active + pending), then waits `pendingSeconds` for the next one.
struct EventState {
  int32_t id = 0;          // the event an event answer names
  bool active = false;     // false: in the gap before `id` starts
  int64_t startTime = 0;   // Unix seconds of `id`'s start
  int64_t endTime = 0;     // Unix seconds of `id`'s end
  int32_t secondsUntilCompletion = 0;  // as the game reads it, clamped to 32 bits
  // The event whose scores are "current" and "previous" for the participation and rows.
  int32_t currentEvent() const { return id; }
  int32_t previousEvent() const { return id - 1; }
};

class EventSchedule {
 public:
  EventSchedule(int64_t origin, int64_t activeSeconds, int64_t pendingSeconds)
      : origin_(origin), active_(activeSeconds), pending_(pendingSeconds) {}

  EventState At(int64_t now) const;
  int64_t origin() const { return origin_; }

 private:
  int64_t origin_;
  int64_t active_;
  int64_t pending_;
};

int32_t ClampToInt32(int64_t v);
// ISO-8601 in UTC with a "Z", to the second.
std::string IsoUtc(int64_t unixSeconds);

}  // namespace NucleonServer
