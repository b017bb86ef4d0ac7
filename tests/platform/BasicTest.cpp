/*
 * Pins down the number and text helpers with tables of inputs and exact results, mostly edge cases
 * where a standard library call would differ.
 */
#include <gtest/gtest.h>

#include "platform/Basic.h"

namespace tw {
namespace {

TEST(Basic, LeadingValue) {
  // The longest numeric start counts and the rest is ignored: "1.5E2x" gives 150, "2E" drops its
  // unfinished exponent, and "0x5" stops after the 0.
  struct {
    const char* text;
    double value;
  } cases[] = {{"7.9", 7.9}, {"5x", 5},  {" 7", 7},     {"ABC", 0},   {"9E9", 9e9}, {"-3", -3},
               {"", 0},      {"+4", 4},  {"1.5E2x", 150}, {"2E", 2},  {".5", 0.5},  {"-", 0},
               {"12 ", 12},  {"0x5", 0}, {"9E99", 9e99}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingValue(c.text), c.value) << c.text;
}

TEST(Basic, RoundHalfEven) {
  struct {
    double value;
    // Ties go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    long rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}, {8.5, 8}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Basic, NumberForms) {
  // A blank takes the place of the plus sign. NumberForm also adds one behind the number,
  // NumberText does not.
  EXPECT_EQ(NumberForm(5), " 5 ");
  EXPECT_EQ(NumberForm(-5), "-5 ");
  EXPECT_EQ(NumberForm(20), " 20 ");
  EXPECT_EQ(NumberText(5), " 5");
  EXPECT_EQ(NumberText(-5), "-5");
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(7.9), " 7.9");
}

TEST(Basic, TextHelpers) {
  EXPECT_EQ(Fit("abc", 5), "abc  ");
  EXPECT_EQ(Fit("abcdef", 3), "abc");
  // Positions count from 1, and a start past the end gives an empty text.
  EXPECT_EQ(Mid("ABCDEF", 2, 3), "BCD");
  EXPECT_EQ(Mid("ABC", 5, 2), "");
  EXPECT_EQ(Upper("ab1Z"), "AB1Z");
}

}  // namespace
}  // namespace tw
