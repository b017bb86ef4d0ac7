// The bytes written to put the terminal back when a signal ends the program.
#include "platform/terminal/Signals.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Signals, RestoreBytesLeaveOutPadding) {
  struct Case {
    const char* capability;
    const char* bytes;
  };
  const Case cases[] = {
      {"", ""},
      {"\x1b[?12l\x1b[?25h", "\x1b[?12l\x1b[?25h"},
      {"\x1b[m$<2>", "\x1b[m"},
      {"$<5*/>\x1b[?1049l", "\x1b[?1049l"},
      {"a$<1>b$<20/>c", "abc"},
      {"$5", "$5"},          // a dollar that starts no padding
      {"x$", "x$"},          // at the very end
      {"x$<3", "x$<3"},      // not closed: kept as it is
      {"$$<3>y", "$y"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutPadding(c.capability), c.bytes) << c.capability;
}

}  // namespace
}  // namespace tw
