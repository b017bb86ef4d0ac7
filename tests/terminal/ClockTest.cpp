// The length of clock ticks and when tones ring the bell.
#include "platform/terminal/Clock.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using std::chrono::milliseconds;

TEST(Clock, TicksAreRoundedToTheNearestMillisecond) {
  struct Case {
    int ticks;
    long long ms;
  };
  const Case cases[] = {
      {-3, 0}, {0, 0}, {1, 55}, {2, 110}, {3, 165}, {18, 989}, {91, 5000}, {182, 10000}, {1092, 60000},
  };
  for (const Case& c : cases) EXPECT_EQ(TickDuration(c.ticks).count(), c.ms) << c.ticks << " ticks";
}

TEST(Bell, RingsOnceForTonesInQuickSuccession) {
  struct Tone {
    int hz;
    int atMs;
    bool rings;
  };
  const Tone tones[] = {
      {440, 0, true},
      {440, 100, false},
      {880, 249, false},
      {440, 250, true},  // measured from the last ring, not the last tone
      {36, 600, false},  // below what the speaker plays
      {37, 600, true},
      {32768, 900, false},  // above it
      {32767, 900, true},
      {440, 1100, false},
      {440, 1150, true},
  };
  Bell bell(true);
  const Bell::TimePoint start = Bell::TimePoint{} + std::chrono::seconds(10);
  for (const Tone& t : tones)
    EXPECT_EQ(bell.Rings(t.hz, start + milliseconds(t.atMs)), t.rings) << t.hz << " Hz at " << t.atMs << " ms";
}

TEST(Bell, SilentWithoutSound) {
  Bell bell(false);
  const Bell::TimePoint start = Bell::TimePoint{} + std::chrono::seconds(10);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(bell.Rings(440, start + std::chrono::seconds(i))) << i;
}

}  // namespace
}  // namespace tw
