/*
 * Restores the shared frame-timing statics to their defaults and converts float seconds to the
 * double nearest their decimal text.
 */
#include "Engine/Core/Time.h"

#include <charconv>
#include <cmath>

namespace Engine {

void Time::Reset() {
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  time = 0.0f;
  timeAsDouble = 0.0;
  unscaledTime = 0.0f;
  unscaledTimeAsDouble = 0.0;
  fixedTime = 0.0f;
  realtimeSinceStartup = 0.0;
  timeScale = 1.0f;
  fixedDeltaTime = 0.02f;
  maximumDeltaTime = 0.3333333f;
  frameCount = 0;
  inFixedTimeStep = false;
}

double Time::Seconds(float seconds) {
  if (!std::isfinite(seconds)) return static_cast<double>(seconds);
  char buf[64];
  // Without a precision, to_chars gives the shortest text that round-trips: 0.02f becomes "0.02",
  // which parses to 0.02 rather than 0.01999999955.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, seconds);
  if (ec != std::errc{}) return static_cast<double>(seconds);
  double value = 0.0;
  auto [ptr, ec2] = std::from_chars(buf, end, value);
  (void)ptr;
  return ec2 == std::errc{} ? value : static_cast<double>(seconds);
}

}  // namespace Engine
