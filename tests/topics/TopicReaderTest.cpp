#include <gtest/gtest.h>

#include "platform/Basic.h"
#include "shell/Shell.h"
#include "support/Harness.h"
#include "topics/Topics.h"

namespace tw {
namespace {

using test::Lines;
using test::Scenario;

// Reads a file into TextLines from line 1 and returns the stored lines,
// trailing blanks dropped for readability.
struct Reader {
  Scenario s;
  Program& p = s.Build();

  std::vector<std::string> Read(const std::string& bytes, const std::string& state = "CA") {
    s.HomeFile("F999.QDX", bytes);
    p.StateCode = state;
    p.TextEnd = 0;
    ReadTextFile(p, "F999.QDX");
    std::vector<std::string> out;
    for (int i = 1; i <= p.TextEnd; ++i) {
      std::string line = p.TextLines[i];
      line.erase(line.find_last_not_of(' ') + 1);
      out.push_back(line);
    }
    return out;
  }
};

using Stored = std::vector<std::string>;

TEST(TopicReader, SectionRules) {
  struct {
    const char* name;
    std::string file;
    const char* state;
    Stored stored;
  } cases[] = {
      {"listed passage", Lines({"@CODE: AK CA", "x", "@CODE:OF", "y", "@CODE: NY", "z", "@CODE:OF", "w"}), "CA",
       {"x", "y", "w"}},
      {"other state", Lines({"@CODE: AK CA", "x", "@CODE:OF", "y", "@CODE: NY", "z", "@CODE:OF", "w"}), "TX",
       {"y", "w"}},
      {"state-in carries on", Lines({"@CODE: CA", "a", "@CODE: NY", "b", "@CODE:EN", "c"}), "CA", {"a", "b"}},
      {"en for the rest", Lines({"@CODE: CA", "a", "@CODE: NY", "b", "@CODE:EN", "c"}), "TX", {"c"}},
      {"nf ends unlisted", Lines({"all", "@CODE:NF AK CA", "more"}), "TX", {"all"}},
      {"nf keeps listed", Lines({"all", "@CODE:NF AK CA", "more"}), "AK", {"all", "more"}},
      {"skip to end of file", Lines({"a", "@CODE: NY", "b"}), "CA", {"a"}},
  };
  for (const auto& c : cases) {
    Reader r;
    EXPECT_EQ(r.Read(c.file, c.state), c.stored) << c.name;
  }
}

TEST(TopicReader, LinesArePaddedThenTrimmedInStepsOfFive) {
  Reader r;
  r.Read(Lines({"\"" + std::string(71, ' ') + "\"", "", "abc", std::string(66, 'x') + "  "}));
  EXPECT_EQ(r.p.TextLines[1], " ") << "71 blanks become one";
  EXPECT_EQ(r.p.TextLines[2], " ");
  EXPECT_EQ(r.p.TextLines[3], "abc" + std::string(3, ' '));
  EXPECT_EQ(r.p.TextLines[4], std::string(66, 'x')) << "68 characters padded to 71, then five blanks off";
}

TEST(TopicReader, Markers) {
  Reader r;
  r.p.Firm.FirmName = "ACME TOOLS";
  r.p.StateName = "OHIO";
  r.Read(Lines({"\"Dear @NAME, hello\"", "Rules of @STATE apply", "@NAME and @NAME"}));
  EXPECT_EQ(r.p.TextLines[1].substr(0, 17), "Dear ACME TOOLSlo") << "the name overwrites what follows";
  EXPECT_EQ(r.p.TextLines[2].substr(0, 20), "Rules of OHIO apply ");
  EXPECT_EQ(r.p.TextLines[2].size() % 5, 1u);
  EXPECT_EQ(r.p.TextLines[3].substr(0, 15), "ACME TOOLS@NAME") << "only the first";
  Reader empty;
  EXPECT_EQ(empty.Read(Lines({"Dear @NAME"}))[0], "Dear @NAME") << "no profile: unchanged";
}

TEST(TopicReader, StateMarkerCutsAHiddenTail) {
  Reader r;
  r.p.StateName = "OHIO";
  std::string line = "In @STATE" + std::string(62, ' ') + "\\110";
  r.Read(Lines({line}));
  EXPECT_EQ(r.p.TextLines[1].find('\\'), std::string::npos);
}

TEST(TopicReader, LongFieldIsSplit) {
  Reader r;
  Stored stored = r.Read(Lines({std::string(255, 'a') + "bcd"}));
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0], std::string(255, 'a'));
  EXPECT_EQ(stored[1], "bcd");
}

TEST(TopicReader, ChapterBlockWhenTheEditionIsOld) {
  for (int old : {0, -1}) {
    Reader r;
    r.p.EditionOld = old;
    r.p.BookTitle = "QUILLSTART IN OHIO";
    Stored stored = r.Read(Lines({"@120 CH07", "text"}));
    if (!old) {
      EXPECT_EQ(stored, Stored{"text"});
      continue;
    }
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(r.p.TextLines[2], Repeat(205, 71));
    EXPECT_EQ(r.p.TextLines[3], Repeat(' ', 5) + Chr(16) + "See also QUILLSTART IN OHIO, Chap. 7" + Repeat(' ', 29));
    EXPECT_EQ(r.p.TextLines[4], Repeat(205, 71));
    EXPECT_EQ(r.p.TextLines[5], Repeat(' ', 71));
    EXPECT_EQ(r.p.TextEnd, 5);
  }
}

// A title of 50 characters or more goes without "also" and the indent,
// and the line is cut to the window.
TEST(TopicReader, ChapterBlockForALongStateName) {
  struct {
    std::string state;
    std::string line;
  } cases[] = {
      {"STATE OF OHIO AND THE WESTERN TERRITORY",
       Chr(16) + "See QUILLSTART IN STATE OF OHIO AND THE WESTERN TERRITORY, Chap. 7" + Repeat(' ', 4)},
      {std::string(252, 'N'), Chr(16) + "See QUILLSTART IN " + std::string(71 - 19, 'N')},
  };
  for (const auto& c : cases) {
    Reader r;
    r.p.EditionOld = -1;
    r.p.BookTitle = "QUILLSTART IN " + c.state;
    r.Read(Lines({"@120 CH07", "text"}));
    EXPECT_EQ(r.p.TextLines[3], c.line);
  }
}

TEST(TopicReader, HeaderPastTheArrayIsRefused) {
  Reader r;
  r.p.TextEnd = 500;
  r.s.HomeFile("F999.QDX", Lines({"@060 CH07", "text"}));
  ReadTextFile(r.p, "F999.QDX");
  EXPECT_EQ(r.p.TextEnd, 501);
  EXPECT_EQ(r.p.TextLines[501], Repeat(' ', 71));
}

TEST(TopicReader, FileWithoutHeaderStopsAtTheEndOfTheArray) {
  Reader r;
  std::string many;
  for (int i = 0; i < 700; ++i) many += "line\r\n";
  r.Read(many);
  EXPECT_LE(r.p.TextEnd, 540) << "room for the disclaimer and closing lines";
  EXPECT_EQ(FinishText(r.p), Next::StartViewer);
}

TEST(TopicReader, EmptyFileAddsNothing) {
  Reader r;
  r.p.TextEnd = 13;
  r.s.HomeFile("F999.QDX", "");
  ReadTextFile(r.p, "F999.QDX");
  EXPECT_EQ(r.p.TextEnd, 13);
}

TEST(TopicReader, OpenTopicNamesFilesAndDrives) {
  Scenario s;
  Program& p = s.Build();
  p.ProgramDrive = "A:";
  p.TextDrive = "B:";
  EXPECT_EQ(TopicFileName(p, "206"), "B:F206.QDX");
  EXPECT_EQ(TopicFileName(p, "117"), "A:F117.QDX");
  EXPECT_EQ(TopicFileName(p, "../"), "");
  EXPECT_EQ(TopicFileName(p, "1/2"), "");
  EXPECT_EQ(TopicFileName(p, "12"), "");
}

TEST(TopicReader, OpenTopicLoadsTheListInOrderAndFinishes) {
  Scenario s;
  s.HomeFile("F206.QDX", Lines({"first file"})).HomeFile("F205.QDX", Lines({"second file"}));
  Program& p = s.Build();
  p.TopicCode = "CASH";
  EXPECT_EQ(OpenTopic(p, TopicEntry::FromViewer, "\\206\\205"), Next::StartViewer);
  EXPECT_EQ(p.TextLines[14].substr(0, 10), "first file");
  EXPECT_EQ(p.TextLines[15].substr(0, 11), "second file");
  EXPECT_EQ(p.TextLines[16], Fit(Repeat(' ', 7) + Chr(218) + Repeat(196, 55) + Chr(191), 71));
  EXPECT_EQ(p.TextEnd, 24) << "text and the nine disclaimer lines";
  EXPECT_EQ(p.TextLines[25], Repeat(' ', 71));
  EXPECT_EQ(p.PrintEnd, 25);
  EXPECT_EQ(p.TextLines[26], Repeat(219, 71));
  EXPECT_EQ(p.TextLines[37], Repeat(219, 71));
  EXPECT_TRUE(p.TextLines[38].empty());
}

TEST(TopicReader, AMissingFileShowsALineAndTheRestStillLoads) {
  Scenario s;
  s.WithoutDeliveredData().HomeFile("F205.QDX", Lines({"second file"}));
  Program& p = s.Build();
  (void)OpenTopic(p, TopicEntry::FromViewer, "\\206\\205");
  EXPECT_NE(p.TextLines[14].find("F206.QDX"), std::string::npos);
  EXPECT_EQ(p.TextLines[15].substr(0, 11), "second file");
}

TEST(TopicReader, BlockLinesStopAtFiveHundred) {
  Scenario s;
  Program& p = s.Build();
  p.TopicCode = "STAR";
  p.TextEnd = 495;
  (void)FinishText(p);
  EXPECT_EQ(p.TextLines[497], Repeat(219, 71));
  EXPECT_EQ(p.TextLines[500], Repeat(219, 71));
  EXPECT_TRUE(p.TextLines[501].empty());
}

TEST(TopicReader, LowMemorySkipsTheRestOfTheList) {
  Scenario s;
  s.HomeFile("F206.QDX", Lines({"first"})).HomeFile("F205.QDX", Lines({"second"}));
  Program& p = s.Build();
  p.svc.store.capacity = 11999 + (TextStore::kDefaultCapacity - FreeTextMemory(p));
  (void)OpenTopic(p, TopicEntry::FromViewer, "\\206\\205");
  EXPECT_EQ(p.TextEnd, 13 + 9) << "header area and disclaimer only";
}

}  // namespace
}  // namespace tw
