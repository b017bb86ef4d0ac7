// yasr in a tmux pane, the program as its child, the stand-in as its speech
// server: the whole chain speaks what the program draws, "say line" reads
// the line the cursor is on, and the walk goes through, in UTF-8 and in C.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "screenreader/YasrPane.h"
#include "screenreader/Walk.h"

namespace tw::test::sr {
namespace {

class YasrChain : public testing::TestWithParam<const char*> {
 protected:
  PaneOptions Options(bool configured) {
    PaneOptions o;
    o.locale = GetParam();
    o.configured = configured;
    return o;
  }
};

// The words that start at `col` of `row`, up to the first character that
// is not ASCII, less the last word (a frame's line letter may stick to it
// without UTF-8): what a line says from the cursor on.
std::string AsciiTextFrom(const std::string& row, int col) {
  std::size_t at = 0;
  for (int c = 1; c < col && at < row.size(); ++c) {
    ++at;
    while (at < row.size() && (static_cast<unsigned char>(row[at]) & 0xC0) == 0x80) ++at;
  }
  std::size_t end = at;
  while (end < row.size() && static_cast<unsigned char>(row[end]) < 0x80) ++end;
  std::string text = row.substr(at, end - at);
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  return text.substr(0, text.rfind(' '));
}

TEST_P(YasrChain, SpeaksTheMainScreen) {
  REQUIRE_SCREEN_READER_TOOLS();
  YasrPane pane(Options(true));
  ASSERT_TRUE(pane.WaitShows("F1-HELP")) << pane.Report();
  EXPECT_TRUE(pane.WaitSpoken("Enter data about company").has_value()) << pane.Report();
  EXPECT_TRUE(pane.WaitSpoken("MAIN").has_value()) << pane.Report();
  // yasr introduced itself and the stand-in had no complaint; the pipe has
  // what the terminal got from the first byte.
  std::vector<std::string> commands = pane.Speech().Commands();
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.front().rfind("SET self CLIENT_NAME", 0), 0u) << commands.front();
  EXPECT_TRUE(pane.Speech().Refused().empty()) << pane.Speech().Refused().front();
  pane.Settle();
  std::string output = pane.Output();
  EXPECT_NE(output.find("MAIN MENU"), std::string::npos);
  EXPECT_NE(output.find("Enter data about company"), std::string::npos);
}

TEST_P(YasrChain, SayLineReadsTheLineOfTheCursor) {
  REQUIRE_SCREEN_READER_TOOLS();
  YasrPane pane(Options(true));
  ASSERT_TRUE(pane.WaitShows("F1-HELP")) << pane.Report();
  pane.Key("Down");
  pane.Key("Down");
  ASSERT_TRUE(pane.WaitScreen([&](const std::vector<std::string>&) { return pane.Cursor().first == 11; }))
      << pane.Report();
  pane.Settle();
  auto [row, col] = pane.Cursor();
  std::string there = AsciiTextFrom(pane.Row(row), col);
  ASSERT_EQ(there.rfind("INDX", 0), 0u) << pane.Report();
  std::size_t mark = pane.Mark();
  pane.SayLine();
  EXPECT_TRUE(pane.WaitSpoken(there, mark).has_value()) << "\"" << there << "\"\n" << pane.Report(mark);
}

TEST_P(YasrChain, TheWalkGoesThrough) {
  REQUIRE_SCREEN_READER_TOOLS();
  YasrPane pane(Options(false));
  WalkRecord walk = WalkThrough(pane);
  ASSERT_TRUE(walk.Done()) << walk.failure;
  EXPECT_GT(walk.steps.back().to, walk.steps.front().from) << "the walk was silent";
  std::ifstream saved(pane.Home() / kWalkWorksheetFile, std::ios::binary);
  std::stringstream text;
  text << saved.rdbuf();
  EXPECT_NE(text.str().find(kWalkWorksheetText), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Locales, YasrChain, testing::Values("C.UTF-8", "C"),
                         [](const testing::TestParamInfo<const char*>& tested) {
                           return std::string(tested.param) == "C" ? std::string("C") : std::string("Utf8");
                         });

}  // namespace
}  // namespace tw::test::sr
