/*
 * Converts calendar dates to a linear count of days or seconds and back, and supplies the real and
 * the hand-driven clock. Date arithmetic goes through DaysSinceEpoch, which normalises the month
 * before DaysFromCivil, while FromSeconds splits a count with CivilFromDays. ManualClock keeps
 * separate nanosecond sums for monotonic and local time, and its local time passes through the
 * same conversions.
 */
#include "Engine/Core/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Engine {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochToUnixDays = 719162;

// Rounds towards minus infinity where plain division truncates towards zero: -1 by 12 gives -1,
// not 0, so the remainder is never negative for a positive divisor.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // The month term gives the days before a month counted from March: 0 for March, 155 / 5 = 31 for
  // April.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days so that 365 divides evenly. Day 1460 gives 1459 / 365 = 3, hence day
  // 365 of that year, which the lines below turn into 29 February.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(y + (m <= 2 ? 1 : 0));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

// Days since 0001-01-01; out-of-range months roll into the neighbouring years and the day
// counts on linearly, so arithmetic on unnormalised fields still works.
std::int64_t DaysSinceEpoch(int year, int month, int day) {
  std::int64_t y = year;
  std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
  y += FloorDiv(m0, 12);
  // Month 0 of 2024 has m0 = -1: the year drops to 2023 and m0 becomes 11, December.
  m0 -= FloorDiv(m0, 12) * 12;
  return DaysFromCivil(y, static_cast<unsigned>(m0 + 1), 1) + (static_cast<std::int64_t>(day) - 1) +
         kEpochToUnixDays;
}

}  // namespace

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 &&
         millisecond >= 0 && millisecond <= 999;
}

double DateTime::ToSeconds() const {
  const std::int64_t days = DaysSinceEpoch(year, month, day);
  const std::int64_t whole = days * 86400 + static_cast<std::int64_t>(hour) * 3600 +
                             static_cast<std::int64_t>(minute) * 60 + second;
  // The whole seconds are summed as integers, so only the milliseconds add a fraction.
  return static_cast<double>(whole) + static_cast<double>(millisecond) / 1000.0;
}

DateTime DateTime::FromSeconds(double s) {
  // The bound keeps the millisecond count within 64 bits. The all-zero result fails IsValid, so
  // callers can tell it from a date.
  if (!std::isfinite(s) || std::fabs(s) > 1e15) return DateTime{0, 0, 0, 0, 0, 0, 0};
  // Rounding comes before the split so that it carries through all fields: 59.9996 s becomes 60000
  // ms, minute 1 and second 0, never second 60.
  const auto totalMs = static_cast<std::int64_t>(std::floor(s * 1000.0 + 0.5));
  const std::int64_t days = FloorDiv(totalMs, kMsPerDay);
  std::int64_t msOfDay = totalMs - days * kMsPerDay;
  DateTime t;
  CivilFromDays(days - kEpochToUnixDays, t.year, t.month, t.day);
  t.hour = static_cast<int>(msOfDay / 3600000);
  msOfDay %= 3600000;
  t.minute = static_cast<int>(msOfDay / 60000);
  msOfDay %= 60000;
  t.second = static_cast<int>(msOfDay / 1000);
  t.millisecond = static_cast<int>(msOfDay % 1000);
  return t;
}

int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  const std::int64_t days = DaysSinceEpoch(year, month, day);
  // The remainder may be negative before year 1, so 7 is added first; the 1 makes day 0 a Monday.
  // Day -1 gives 7 % 7 = 0, Sunday.
  return static_cast<int>((days % 7 + 7 + 1) % 7);
}

int DateTime::DayOfYear() const {
  return static_cast<int>(DaysSinceEpoch(year, month, day) - DaysSinceEpoch(year, 1, 1)) + 1;
}

std::string DateTime::ToString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

double SystemClock::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::LocalNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t tt = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&tt, &tm);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // tm counts years from 1900 and months from 0. A leap second of 60 is held at 59 to stay within
  // IsValid.
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                  tm.tm_min,         tm.tm_sec > 59 ? 59 : tm.tm_sec, static_cast<int>(ms < 0 ? ms + 1000 : ms)};
}

ManualClock::ManualClock(DateTime local, double now) : origin_(now), localBase_(local.ToSeconds()) {}

double ManualClock::Now() { return origin_ + static_cast<double>(elapsedNs_) / 1e9; }

DateTime ManualClock::LocalNow() {
  // Whole seconds and the sub-second part apart, so the sum keeps its milliseconds.
  const std::int64_t wholeSeconds = FloorDiv(localOffsetNs_, 1000000000);
  // Never negative, thanks to the floor: an offset of -1.5 s splits into -2 s and 500000000 ns.
  const std::int64_t restNs = localOffsetNs_ - wholeSeconds * 1000000000;
  return DateTime::FromSeconds(localBase_ + static_cast<double>(wholeSeconds) + static_cast<double>(restNs) / 1e9);
}

void ManualClock::Advance(double seconds) {
  const auto ns = static_cast<std::int64_t>(std::llround(seconds * 1e9));
  elapsedNs_ += ns;
  localOffsetNs_ += ns;
}

// Clearing the offset keeps earlier advances from being added to the new base. elapsedNs_ stays,
// so Now does not jump.
void ManualClock::SetLocal(const DateTime& local) {
  localBase_ = local.ToSeconds();
  localOffsetNs_ = 0;
}

}  // namespace Engine
