// A small topic written for the test (a passage for one state, the firm
// and state markers, a cross-reference, a chapter header, a table) and its
// three forms written out by hand.
#include <gtest/gtest.h>

#include "ExportSupport.h"
#include "support/Firms.h"

namespace tw {
namespace {

using exporting::Format;

// The fixture's data, a firm, and a day after July 1991, when the topics
// name the state guide book's chapter.
struct FixtureRun : test::ExportRun {
  FixtureRun() {
    Data(test::ExportFixtureDir() / "fixture" / "data").Configured("CALIFORNIA", "CA").Date("08-01-1991");
    Firm(test::Firm());
    HomeFile("STATENAM.QDX", "CA CALIFORNIA\r\nNY NEW YORK\r\n");
  }
};

TEST(FixtureTopic, EachFormMatchesItsHandWrittenFile) {
  FixtureRun run;
  EXPECT_EQ(run.Make("F901"), test::ExportFixture("fixture/F901.txt"));
  EXPECT_EQ(run.Make("F901", Format::Markdown), test::ExportFixture("fixture/F901.md"));
  EXPECT_EQ(test::WithoutStyle(run.Make("F901", Format::Html)), test::ExportFixture("fixture/F901.html"));
}

TEST(FixtureTopic, AnotherStateGetsItsOwnPassageAndName) {
  std::string text = FixtureRun().Make("f901.qdx", Format::Text, "New York");
  EXPECT_NE(text.find("FIXTURE TOPIC: NEW YORK\n"), std::string::npos);
  EXPECT_NE(text.find("NEW YORK RULES:\nNew York has another that California never sees.\n"), std::string::npos);
  EXPECT_EQ(text.find("California has"), std::string::npos);
  EXPECT_NE(text.find("See also QUILLSTART IN NEW YORK, Chap. 3"), std::string::npos);
}

TEST(FixtureTopic, WithoutAProfileTheFirmMarkerStaysAsTheProgramLeavesIt) {
  test::ExportRun run;
  run.Data(test::ExportFixtureDir() / "fixture" / "data").Configured("CALIFORNIA", "CA");
  std::string text = run.Make("F901");
  EXPECT_NE(text.find("This copy is for @NAME\n"), std::string::npos);
  EXPECT_EQ(text.find("See also"), std::string::npos) << "no chapter references before July 1991";
}

}  // namespace
}  // namespace tw
