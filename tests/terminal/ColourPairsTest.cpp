// Colour pairs handed out as combinations appear.
#include "platform/terminal/ColourPairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace tw {
namespace {

using Assignment = ColourPairs::Assignment;

struct Step {
  int fg, bg;
  Assignment expected;
};

void Give(ColourPairs& pairs, std::initializer_list<Step> steps) {
  int n = 0;
  for (const Step& s : steps) {
    Assignment got = pairs.For(s.fg, s.bg);
    EXPECT_EQ(got.pair, s.expected.pair) << "step " << n << ": " << s.fg << " on " << s.bg;
    EXPECT_EQ(got.fresh, s.expected.fresh) << "step " << n;
    EXPECT_EQ(got.reset, s.expected.reset) << "step " << n;
    ++n;
  }
}

TEST(ColourPairs, EachCombinationKeepsItsPair) {
  ColourPairs pairs;
  pairs.Reset(64);
  Give(pairs, {
                 {1, 2, {1, true, false}},
                 {1, 2, {1, false, false}},
                 {2, 1, {2, true, false}},  // the same two colours the other way round
                 {15, 15, {3, true, false}},
                 {0, 0, {4, true, false}},
                 {2, 1, {2, false, false}},
                 {1, 2, {1, false, false}},
             });
}

TEST(ColourPairs, AFullTableStartsOverAndSaysSo) {
  ColourPairs pairs;
  pairs.Reset(4);  // pairs 1..3
  Give(pairs, {
                 {7, 0, {1, true, false}},
                 {0, 7, {2, true, false}},
                 {4, 7, {3, true, false}},
                 {14, 1, {1, true, true}},  // no fourth pair: the table starts over
                 {7, 0, {2, true, false}},  // forgotten, so defined anew
                 {14, 1, {1, false, false}},
             });
}

TEST(ColourPairs, EveryCombinationFitsWhenTheTerminalHasEnoughPairs) {
  struct Case {
    int limit;
    bool resets;  // whether giving out all 256 combinations starts over
  };
  for (const Case& c : {Case{257, false}, Case{256, true}, Case{32767, false}}) {
    ColourPairs pairs;
    pairs.Reset(c.limit);
    bool reset = false;
    int highest = 0;
    for (int fg = 0; fg < 16; ++fg)
      for (int bg = 0; bg < 16; ++bg) {
        Assignment a = pairs.For(fg, bg);
        reset = reset || a.reset;
        highest = std::max(highest, static_cast<int>(a.pair));
        EXPECT_LT(a.pair, c.limit) << fg << " on " << bg;
      }
    EXPECT_EQ(reset, c.resets) << c.limit;
    if (!c.resets) {
      EXPECT_EQ(highest, 256) << c.limit;
    }
  }
}

TEST(ColourPairs, ResetForgetsWhatWasGiven) {
  ColourPairs pairs;
  pairs.Reset(64);
  Give(pairs, {{3, 5, {1, true, false}}, {5, 3, {2, true, false}}});
  pairs.Reset(64);
  Give(pairs, {{5, 3, {1, true, false}}, {3, 5, {2, true, false}}});
}

}  // namespace
}  // namespace tw
