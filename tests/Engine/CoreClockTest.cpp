/*
 * Checks the calendar arithmetic of DateTime, the manual and system clocks that hand out such
 * dates, and the reading of float seconds as double. Dates convert to and from seconds counted
 * from the first day of year 1, and the arithmetic checks rest on that conversion. The values in a
 * date run from year down to millisecond.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Time.h"

using namespace Engine;

struct KnownDate {
  DateTime date;
  double seconds;
};

TEST(CoreDateTimeTest, KnownDatesConvertBothWays) {
  const KnownDate cases[] = {
      {{1, 1, 1, 0, 0, 0, 0}, 0.0},
      {{1, 1, 2, 0, 0, 0, 0}, 86400.0},
      {{1970, 1, 1, 0, 0, 0, 0}, 62135596800.0},
      {{2000, 3, 1, 0, 0, 0, 0}, 63087465600.0},  // the day after a 400-year leap day
      {{2024, 2, 29, 12, 30, 15, 250}, 63844806615.25},
      {{9999, 12, 31, 23, 59, 59, 999}, 315537897599.999},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(c.date.ToSeconds(), c.seconds) << c.date.ToString();
    // A fraction such as .999 has no exact double, yet the date has to come back with exactly 999
    // milliseconds.
    EXPECT_EQ(DateTime::FromSeconds(c.seconds), c.date) << c.date.ToString();
  }
}

TEST(CoreDateTimeTest, RoundTripsEveryFewDaysAcrossFourCenturies) {
  DateTime d{1899, 12, 25, 7, 45, 30, 123};
  // 20857 steps of a little over seven days cover about 402 years, passing 1900, 2100, 2200 and
  // 2300, which have no leap day, and 2000, which has one.
  for (int i = 0; i < 400 * 365 / 7; ++i) {
    const DateTime back = DateTime::FromSeconds(d.ToSeconds());
    ASSERT_EQ(back, d) << d.ToString();
    ASSERT_TRUE(back.IsValid());
    // The odd 3661.001 seconds shift hour, minute, second and millisecond as well, so the steps do
    // not keep landing on the same time of day.
    const DateTime next = d.AddSeconds(7 * 86400.0 + 3661.001);
    ASSERT_LT(d, next);
    d = next;
  }
}

TEST(CoreDateTimeTest, ValidityFollowsTheCalendar) {
  struct Case {
    DateTime date;
    bool valid;
  };
  // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has. Years run from 1
  // to 9999, and hour 24 is not accepted as midnight.
  const Case cases[] = {
      {{2024, 2, 29, 0, 0, 0, 0}, true},     {{2023, 2, 29, 0, 0, 0, 0}, false},
      {{1900, 2, 29, 0, 0, 0, 0}, false},    {{2000, 2, 29, 0, 0, 0, 0}, true},
      {{2023, 4, 31, 0, 0, 0, 0}, false},    {{2023, 12, 31, 23, 59, 59, 999}, true},
      {{2023, 0, 1, 0, 0, 0, 0}, false},     {{2023, 13, 1, 0, 0, 0, 0}, false},
      {{2023, 1, 0, 0, 0, 0, 0}, false},     {{2023, 1, 1, 24, 0, 0, 0}, false},
      {{2023, 1, 1, 0, 60, 0, 0}, false},    {{2023, 1, 1, 0, 0, 60, 0}, false},
      {{2023, 1, 1, 0, 0, 0, 1000}, false},  {{2023, 1, 1, -1, 0, 0, 0}, false},
      {{0, 1, 1, 0, 0, 0, 0}, false},        {{10000, 1, 1, 0, 0, 0, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.date.IsValid(), c.valid) << c.date.ToString();
}

TEST(CoreDateTimeTest, ComparisonWeekdayAndUnnormalisedArithmetic) {
  EXPECT_LT((DateTime{2023, 12, 31, 23, 59, 59, 999}), (DateTime{2024, 1, 1, 0, 0, 0, 0}));
  EXPECT_GT((DateTime{2024, 1, 1, 0, 0, 0, 1}), (DateTime{2024, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ((DateTime{2024, 1, 1, 0, 0, 0, 0}).DayOfWeek(), 1);  // Monday
  EXPECT_EQ((DateTime{1970, 1, 1, 0, 0, 0, 0}).DayOfWeek(), 4);  // Thursday
  EXPECT_EQ((DateTime{2024, 12, 31, 0, 0, 0, 0}).DayOfYear(), 366);
  // Month 13 rolls into the next year, hour 25 into the next day.
  EXPECT_EQ(DateTime::FromSeconds((DateTime{2023, 13, 1, 25, 0, 0, 0}).ToSeconds()),
            (DateTime{2024, 1, 2, 1, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(SecondsBetween({2024, 1, 1, 0, 0, 0, 0}, {2024, 1, 2, 0, 0, 1, 500}), 86401.5);
  // A moment before year 1 gives an invalid date.
  EXPECT_FALSE(DateTime::FromSeconds(-1.0).IsValid());
}

TEST(CoreClockTest, ManualClockMovesBothTimesExactlyAndSetLocalOnlyTheDate) {
  ManualClock clock(DateTime{2024, 3, 10, 8, 0, 0, 0}, 100.0);
  EXPECT_EQ(clock.Now(), 100.0);
  // 0.01 has no exact double, so adding it up 100000 times would drift past what the next check
  // allows. The 1000 seconds must also come out as exactly 16 minutes 40 in local time.
  for (int i = 0; i < 100000; ++i) clock.Advance(0.01);
  EXPECT_DOUBLE_EQ(clock.Now(), 1100.0);
  EXPECT_EQ(clock.LocalNow(), (DateTime{2024, 3, 10, 8, 16, 40, 0}));

  clock.SetLocal(DateTime{2030, 1, 1, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(clock.Now(), 1100.0) << "a device clock change is not monotonic time";
  clock.Advance(1.5);
  EXPECT_EQ(clock.LocalNow(), (DateTime{2030, 1, 1, 0, 0, 1, 500}));
  EXPECT_DOUBLE_EQ(clock.Now(), 1101.5);
}

TEST(CoreClockTest, SystemClockIsMonotonicAndGivesAValidLocalDate) {
  SystemClock clock;
  const double a = clock.Now();
  const double b = clock.Now();
  // Two readings in a row may be equal, so only going backwards is a failure.
  EXPECT_LE(a, b);
  const DateTime now = clock.LocalNow();
  EXPECT_TRUE(now.IsValid()) << now.ToString();
  EXPECT_GE(now.year, 2020);
}

TEST(CoreTimeTest, SecondsReadsTheFloatsDecimalValue) {
  // Plain widening of 0.1f gives about 0.1000000015. Seconds gives the short decimal that names
  // the float instead, which for a third is 0.33333334.
  EXPECT_EQ(Time::Seconds(0.1f), 0.1);
  EXPECT_EQ(Time::Seconds(0.02f), 0.02);
  EXPECT_EQ(Time::Seconds(1.0f / 3.0f), 0.33333334);
  EXPECT_EQ(Time::Seconds(0.0f), 0.0);
}
