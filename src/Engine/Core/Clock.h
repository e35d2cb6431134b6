#pragma once
#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

// A calendar date and time of day, proleptic Gregorian, no time zone.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // Field-wise, most significant first: chronological for valid values.
  auto operator<=>(const DateTime&) const = default;
  bool operator==(const DateTime&) const = default;

  // Seconds since 0001-01-01 00:00:00.000 (fractional part carries the milliseconds).
  double ToSeconds() const;
  // Inverse of ToSeconds, rounded to the nearest millisecond.
  static DateTime FromSeconds(double secondsSinceEpoch);
  // Every field in range: year 1..9999, month 1..12, day within the month, and so on.
  bool IsValid() const;
  DateTime AddSeconds(double seconds) const { return FromSeconds(ToSeconds() + seconds); }
  // 0 = Sunday ... 6 = Saturday.
  int DayOfWeek() const;
  // 1..366.
  int DayOfYear() const;
  // "YYYY-MM-DD hh:mm:ss".
  std::string ToString() const;

  static bool IsLeapYear(int year);
  // 0 when month is out of range.
  static int DaysInMonth(int year, int month);
};

// Seconds from a to b (b later gives a positive result).
inline double SecondsBetween(const DateTime& a, const DateTime& b) { return b.ToSeconds() - a.ToSeconds(); }

// The one seam through which time enters the engine.
class IClock {
 public:
  virtual ~IClock() = default;
  // Monotonic seconds from an arbitrary origin.
  virtual double Now() = 0;
  // The device's local date and time.
  virtual DateTime LocalNow() = 0;
};

// The real clock: steady_clock for Now, the system's local time zone for LocalNow.
class SystemClock final : public IClock {
 public:
  double Now() override;
  DateTime LocalNow() override;
};

// A clock that moves only when told: Advance moves both monotonic and local time.
class ManualClock final : public IClock {
 public:
  explicit ManualClock(DateTime local = DateTime{2024, 1, 1, 12, 0, 0, 0}, double now = 0.0);

  double Now() override;
  DateTime LocalNow() override;

  // Rounded to whole nanoseconds, which are summed exactly: a million steps of 0.02 s land
  // on exactly 20000 s.
  void Advance(double seconds);
  // Changes only the local date and time (a device clock change), not the monotonic time.
  void SetLocal(const DateTime& local);

 private:
  double origin_;
  std::int64_t elapsedNs_ = 0;
  double localBase_;
  std::int64_t localOffsetNs_ = 0;
};

}  // namespace Engine
