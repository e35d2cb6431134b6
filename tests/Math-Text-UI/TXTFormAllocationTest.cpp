/*
 * Checks that the formatters reuse the target string instead of building temporaries. The
 * program's global new is replaced by one that counts, and a batch of TXTForm calls runs twice in
 * each number style. The first pass may allocate while styles are built; the second must leave the
 * counter unchanged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "Math-Text-UI/LargeNum.h"
#include "Math-Text-UI/NumberFormatFixture.h"
#include "Math-Text-UI/TXTForm.h"

// Counts heap allocations of this test program, so a formatter that builds a temporary string
// shows up. The sanitizer build keeps its own allocator and skips the check.
#if !defined(__SANITIZE_ADDRESS__)
namespace {
// Per thread, so allocations on other threads cannot disturb the difference measured by the test.
thread_local long allocationCount = 0;
}

void* operator new(std::size_t size) {
  ++allocationCount;
  // malloc(0) may return null, which would be mistaken for exhausted memory, so a zero size asks
  // for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

class TXTFormAllocationTest : public NumberFormatFixture {};

TEST_F(TXTFormAllocationTest, FormattingIntoAStringWithCapacityAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "allocation counting is off under the sanitizer";
#else
  std::string text;
  // Reserved before counting, so growth of the target itself is not measured.
  text.reserve(128);
  auto run = [&text] {
    for (int i = 0; i < 200; ++i) {
      LargeNum big(1.0f + 0.04f * static_cast<float>(i), 10 * i);
      double d = 1.5 * i * i * i * i * i;
      TXTForm::FormStr(text, big);
      TXTForm::FormStr(text, big, 1e9);
      TXTForm::FormStr(text, d);
      TXTForm::FormStr(text, d, "+", "/sec");
      TXTForm::StringNumberFormat(text, d, '+', "/sec");
      TXTForm::FormStringTwoValue(text, big, big / 7.0);
      TXTForm::FormStringTwoValue(text, d, d / 3, 42);
      TXTForm::FormatToStringTime4(text, d);
      TXTForm::FormatToStringTime(text, d, d / 2);
      TXTForm::Percent(text, d / 1e9, " %", '<');
    }
  };
  for (int format : {1, 2}) {
    TXTForm::numberFormat = format;
    run();  // first use builds the styles
    long before = allocationCount;
    run();
    EXPECT_EQ(allocationCount - before, 0) << "numberFormat " << format;
  }
#endif
}

}  // namespace
