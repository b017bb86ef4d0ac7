#include <gtest/gtest.h>

#include "platform/FieldReader.h"
#include "support/Harness.h"

namespace tw {
namespace {

using test::Scenario;

std::vector<std::string> ConfigFields(const Scenario& s) {
  return ReadAllFields("CFIG.QDX", s.HomeFileBytes("CFIG.QDX"));
}

TEST(StartUp, WrongClockScreen) {
  Scenario s;
  s.Date("12-31-1989").Configured();
  EXPECT_FALSE(s.Run());
  EXPECT_TRUE(s.Shows(10, 10, "YOUR CLOCK/CALENDAR MAY BE WRONG--IT SHOWS A"));
  EXPECT_TRUE(s.Shows(12, 10, "CURRENT DATE OF:  12-31-1989"));
  EXPECT_TRUE(s.Shows(14, 10, "DO YOU WISH TO EXIT TO DOS TO ENTER CORRECT DATE?"));
  EXPECT_TRUE(s.Shows(16, 33, "[Y=YES   N=NO]"));
  EXPECT_EQ(s.program().MonthNumber, 12);
}

TEST(StartUp, WrongClockAnyKeyButNEnds) {
  for (const char* k : {"Y", "Enter", "Esc", "y"}) {
    Scenario s;
    s.Date("12-31-1989").Configured().Keys({k, "x"});
    EXPECT_TRUE(s.Run()) << k;
    EXPECT_TRUE(s.Shows(12, 10, "PLEASE ENTER CORRECT DATE BEFORE RE-STARTING THIS PROGRAM!"));
    EXPECT_FALSE(s.HasHomeFile("TMP.QDX")) << "nothing further is written";
  }
}

TEST(StartUp, WrongClockNContinues) {
  Scenario s;
  s.Date("12-31-1989").Configured("OHIO", "OH", "Y", "12-31-1989").Keys({"n"});
  EXPECT_FALSE(s.Run());
  EXPECT_TRUE(s.Shows(4, 4, " MAIN "));
}

struct AgeCase {
  const char* date;
  const char* code;
  int monthNumber;
  int editionOld;
  bool warning;
  friend void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.date << " " << c.code; }
};

class EditionAge : public testing::TestWithParam<AgeCase> {};

TEST_P(EditionAge, WarningOnTheTitlePage) {
  const AgeCase& c = GetParam();
  Scenario s;
  s.Date(c.date).Configured("SOMEWHERE", c.code, "Y", "");
  EXPECT_FALSE(s.Run());  // waits on the title page
  EXPECT_EQ(s.program().MonthNumber, c.monthNumber);
  EXPECT_EQ(s.program().EditionOld, c.editionOld);
  // A three-digit age has one blank less after the word (the golden
  // title-age-warning-444 shows the line).
  EXPECT_EQ(s.Shows(17, 3, "WARNING: "), c.warning);
}

INSTANTIATE_TEST_SUITE_P(Dates, EditionAge,
                         testing::Values(AgeCase{"01-01-1990", "CA", 13, 0, false},
                                         AgeCase{"06-30-1991", "CA", 30, 0, false},
                                         AgeCase{"07-01-1991", "CA", 31, -1, true},
                                         AgeCase{"07-01-1991", "ND", 31, 0, false},
                                         AgeCase{"07-01-1991", "MT", 31, 0, false},
                                         AgeCase{"03-15-2026", "OH", 447, -1, true}));

TEST(StartUp, AgeWarningText) {
  Scenario s;
  s.Date("07-01-1991").Configured("CALIFORNIA", "CA", "Y", "");
  s.Run();
  EXPECT_EQ(s.Row(17, 3, 76), "WARNING:  TODAY'S DATE IS 07-01-1991.  THIS PROGRAM WAS PUBLISHED 18 MONTHS ");
  EXPECT_TRUE(s.Shows(20, 3, "MAY NOW BE SERIOUSLY OUT OF DATE.  To obtain the 1991 edition of this prog-"));
  EXPECT_EQ(s.Fg(17, 3), 14);
  EXPECT_EQ(s.Bg(17, 3), 1);
}

TEST(StartUp, FirstOldStartSetsTheReminderMonth) {
  Scenario s;
  s.Date("07-01-1991").Configured("CALIFORNIA", "CA", "Y", "").Keys({"x", "y"});
  s.Run();
  EXPECT_EQ(s.program().AgeReminderMonth, 34);
  EXPECT_EQ(ConfigFields(s).at(6), "34");
  EXPECT_EQ(s.program().ReminderDue, 0);
}

TEST(StartUp, FirstStartOfTheDayShowsTitleAndAsksForTheConfiguration) {
  Scenario s;
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-14-1990").Key("x");
  s.Run();
  EXPECT_TRUE(s.Shows(8, 49, "  CONFIGURATION INFO:  "));
  EXPECT_TRUE(s.Shows(13, 46, "ALL PROGRAM FILES ON DRIVE C:"));
}

TEST(StartUp, TaxesEndsAndTheSameDayStartsStraightAtTheMenu) {
  Scenario s;
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "").Keys({"x", "y", "t", "Enter"});
  EXPECT_TRUE(s.Run());
  std::vector<ToneRecord> last2(s.Tones().end() - 2, s.Tones().end());
  EXPECT_EQ(last2, (std::vector<ToneRecord>{{200, 1}, {425, 1}}));
  EXPECT_EQ(s.Row(25, 1, 79), std::string(79, ' ')) << "status line blanked, no further screen";
  EXPECT_EQ(s.HomeFileBytes("TMP.QDX"), "\"Y\",\"Y\",\"OHIO\",\"OH\"\r\n");
  EXPECT_EQ(ConfigFields(s).at(4), "03-15-1990");

  Scenario again;
  again.Date("03-15-1990").HomeFile("CFIG.QDX", s.HomeFileBytes("CFIG.QDX"));
  EXPECT_FALSE(again.Run());
  EXPECT_EQ(again.keyboard().Waits(), 1) << "the first key wait is the menu's";
  EXPECT_TRUE(again.Shows(4, 4, " MAIN "));
}

TEST(StartUp, EndClearsTheDateSoTheNextStartAsksAgain) {
  Scenario s;
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"Up", "Enter", "x"});
  EXPECT_TRUE(s.Run());
  EXPECT_FALSE(s.HasHomeFile("TMP.QDX"));
  EXPECT_EQ(ConfigFields(s).at(4), "");

  Scenario again;
  again.Date("03-15-1990").HomeFile("CFIG.QDX", s.HomeFileBytes("CFIG.QDX")).Key("x");
  again.Run();
  EXPECT_TRUE(again.Shows(8, 49, "  CONFIGURATION INFO:  ")) << "title, key, then the question";
}

TEST(StartUp, CfigAsksAgainAndReturnsToMainWithData) {
  Scenario s;
  s.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"c", "Enter"});
  s.Run();
  EXPECT_TRUE(s.Shows(8, 49, "  CONFIGURATION INFO:  "));
  Scenario t;
  t.Date("03-15-1990").Configured("OHIO", "OH", "Y", "03-15-1990").Keys({"c", "Enter", "y"});
  t.Run();
  EXPECT_TRUE(t.Shows(9, 7, "DATA  Enter data about company "));
  EXPECT_EQ(t.Bg(9, 7), 7);
}

TEST(StartUp, InstallModeRunsInOrder) {
  Scenario s;
  s.Date("03-15-1990").HomeFile("CFIG.QDX", RecordLine({QuotedField("Y"), QuotedField("INSTALL"), QuotedField(""),
                                                        QuotedField("CC"), QuotedField(""), QuotedField("Y"),
                                                        NumberField(0)}));
  s.Keys({"y", "36", "Enter", "y", "x"});
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.clock().Pauses(), std::vector<int>{2}) << "the saving note's pause, once";
  EXPECT_TRUE(s.Shows(4, 4, " MAIN ")) << "no second configuration question";
  EXPECT_EQ(s.HomeFileBytes("CFIG.QDX"), "\"Y\",\"OHIO\",\"OH\",\"CC\",\"03-15-1990\",\"Y\",0\r\n");
  EXPECT_EQ(s.program().StateField, "OHIO");
  EXPECT_EQ(s.program().BookTitle, "QUILLSTART IN OHIO");
}

}  // namespace
}  // namespace tw
