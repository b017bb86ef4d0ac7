#include <gtest/gtest.h>

#include "cli/Options.h"

namespace tw::cli {
namespace {

Parsed Parse(std::vector<std::string> args) { return ParseOptions(args, "9.9"); }

TEST(Options, ValuesInEitherFormAndFlags) {
  Parsed p = Parse({"--home", "/h", "--data=/d", "--printer=|lp -d x", "--date", "02-29-1992", "--mono",
                    "--no-sound", "--no-mouse", "--show-cursor"});
  ASSERT_FALSE(p.exitStatus) << p.output;
  EXPECT_EQ(p.options.home, "/h");
  EXPECT_EQ(p.options.data, "/d");
  EXPECT_EQ(p.options.printer, "|lp -d x");
  EXPECT_EQ(p.options.date, "02-29-1992");
  EXPECT_TRUE(p.options.mono);
  EXPECT_FALSE(p.options.sound);
  EXPECT_FALSE(p.options.mouse);
  EXPECT_TRUE(p.options.showCursor);
  EXPECT_TRUE(Parse({}).options.mouse) << "the mouse is on unless turned off";
}

TEST(Options, ScreenReaderByOptionOrEnvironmentShowsTheCursor) {
  struct Case {
    std::vector<std::string> args;
    const char* variable;  // null: unset
    bool screenReader;
  };
  const Case cases[] = {
      {{"--screen-reader"}, nullptr, true}, {{}, "1", true},   {{}, "YES", true}, {{}, "on", true},
      {{}, "0", false},                     {{}, "", false},   {{}, nullptr, false},
      {{"--screen-reader"}, "0", true},  // the option wins over the variable
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.args);
    ASSERT_FALSE(p.exitStatus) << p.output;
    Options o = Effective(p.options, c.variable);
    EXPECT_EQ(o.screenReader, c.screenReader) << (c.variable ? c.variable : "unset");
    EXPECT_EQ(o.showCursor, c.screenReader) << "the cursor follows the screen reader";
  }
  EXPECT_NE(Parse({"--help"}).output.find("TRADEWISE_SCREEN_READER=1"), std::string::npos);
}

TEST(Options, HelpAndVersionEndAtOnceWithStatusZero) {
  for (const char* arg : {"-h", "--help"}) {
    Parsed p = Parse({arg, "--bogus"});
    EXPECT_EQ(p.exitStatus, kExitOk) << arg;
    EXPECT_NE(p.output.find("usage: tradewise"), std::string::npos) << arg;
  }
  for (const char* arg : {"-V", "--version"}) {
    Parsed p = Parse({arg});
    EXPECT_EQ(p.exitStatus, kExitOk) << arg;
    EXPECT_EQ(p.output, "tradewise 9.9 (January 1990 edition)\n") << arg;
  }
}

TEST(Options, BadUsageIsStatusTwoAndNamesTheFault) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--home"}, "option --home needs a value"},
      {{"--home="}, "option --home needs a value"},
      {{"--mono=yes"}, "option --mono takes no value"},
      {{"--date", "02-30-1990"}, "bad date '02-30-1990'"},
      {{"--date=02-29-1990"}, "bad date '02-29-1990'"},
      {{"--date", "13-01-1990"}, "bad date '13-01-1990'"},
      {{"--date", "1-15-1990"}, "bad date '1-15-1990'"},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.args);
    EXPECT_EQ(p.exitStatus, kExitUsage) << c.says;
    EXPECT_NE(p.output.find(c.says), std::string::npos) << p.output;
  }
}

TEST(Options, CalendarDates) {
  EXPECT_TRUE(IsCalendarDate("02-29-2000"));
  EXPECT_FALSE(IsCalendarDate("02-29-1900"));
  EXPECT_TRUE(IsCalendarDate("12-31-1989"));
  EXPECT_FALSE(IsCalendarDate("04-31-1990"));
  EXPECT_FALSE(IsCalendarDate("00-10-1990"));
  EXPECT_FALSE(IsCalendarDate("01-00-1990"));
  EXPECT_FALSE(IsCalendarDate("01/15/1990"));
}

}  // namespace
}  // namespace tw::cli
