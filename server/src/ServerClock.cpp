/*
 * Reads the system clock in whole seconds and moves a manual clock; on any other clock Set and
 * Advance change nothing and just return the current time.
 */
#include "ServerClock.h"

#include <chrono>

namespace NucleonServer {

int64_t ServerClock::SystemNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t ServerClock::Set(int64_t unixSeconds) {
  if (manual_) now_ = unixSeconds;
  return Now();
}

int64_t ServerClock::Advance(int64_t seconds) {
  if (manual_) now_ += seconds;
  return Now();
}

}  // namespace NucleonServer
