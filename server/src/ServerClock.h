#pragma once
#include <atomic>
#include <cstdint>

namespace NucleonServer {

// The server's notion of now, in whole Unix seconds. The system clock in play; under test
// controls a clock that stands still until a test sets or advances it, so answers are exact.
class ServerClock {
 public:
  static int64_t SystemNow();

  // manual: stands at `start` until Set/Advance; otherwise follows the system clock.
  explicit ServerClock(bool manual, int64_t start = SystemNow()) : manual_(manual), now_(start) {}

  int64_t Now() const { return manual_ ? now_.load() : SystemNow(); }
  bool manual() const { return manual_; }
  // Only a manual clock moves; returns the new time.
  int64_t Set(int64_t unixSeconds);
  int64_t Advance(int64_t seconds);

 private:
  bool manual_;
  std::atomic<int64_t> now_;
};

}  // namespace NucleonServer
