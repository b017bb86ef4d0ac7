// The grid in windows of other sizes, in a real pseudo-terminal (a tmux
// pane): too small, centred in a larger one, one row short at 24 rows; and
// the cursor where the grid puts it.
#include <thread>

#include <gtest/gtest.h>

#include "ProgramPane.h"

namespace {

using namespace std::chrono_literals;

using namespace tw::test::pane;

using TerminalRun = AtMainScreen;

TEST_F(TerminalRun, TooSmallAsksToEnlargeAndWaitsWithoutKeys) {
  t.Keys("Down");
  ASSERT_TRUE(WaitUntil([&] { return HighlightedRow(t) == 10; }, 5s));
  t.Cmd("resize-window -x 60 -y 20");
  ASSERT_TRUE(WaitUntil([&] {
    return Joined(t).find("The terminal is 60 x 20; TRADEWISE needs at least 80 x 24.") != std::string::npos;
  })) << t.Cmd("capture-pane -p");
  EXPECT_NE(Joined(t).find("or press q, Esc or Ctrl-C to quit."), std::string::npos) << Joined(t);
  auto rows = t.Text();
  for (std::size_t r = 3; r < rows.size(); ++r) EXPECT_EQ(rows[r].find_first_not_of(' '), std::string::npos) << r;
  t.Keys("Down");  // not for a screen nobody sees
  std::this_thread::sleep_for(200ms);
  t.Cmd("resize-window -x 80 -y 25");
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
  EXPECT_EQ(t.TextAt(8, 17, 11), " MAIN MENU ");
  EXPECT_EQ(HighlightedRow(t), 10) << "the state from before";
  // Still taking keys.
  t.Keys("Down");
  EXPECT_TRUE(WaitUntil([&] { return HighlightedRow(t) == 11; }, 5s));
}

TEST(TerminalStart, TooSmallAtStartUpLeavesOnQEscOrCtrlC) {
  REQUIRE_TMUX();
  for (const char* key : {"q", "Escape", "C-c"}) {
    SCOPED_TRACE(key);
    Tmux t;
    ConfiguredHome(t.Dir() / "home");
    t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990"), 79, 30);
    ASSERT_TRUE(WaitUntil([&] {
      return Joined(t).find("The terminal is 79 x 30; TRADEWISE needs at least 80 x 24.") != std::string::npos;
    })) << t.Cmd("capture-pane -p");
    t.Keys(key);
    ASSERT_TRUE(WaitUntil([&] { return !ReadFile(t.Dir() / "stty").empty(); })) << t.Cmd("capture-pane -p");
    std::string rc = ReadFile(t.Dir() / "rc");
    EXPECT_EQ(rc.substr(0, rc.find('\n')), "130");
    ExpectTerminalRestored(t, ReadFile(t.Dir() / "stty"));
  }
}

TEST(TerminalStart, CentredInALargerWindowAndOneRowShortAtTwentyFour) {
  REQUIRE_TMUX();
  Tmux t;
  ASSERT_TRUE(StartAtMainScreen(t, {.options = "--show-cursor", .cols = 120, .lines = 40}));
  // Grid row 1 on pane row 8, grid column 1 on pane column 21.
  ASSERT_EQ(t.TextAt(32, 23, 7), "F1-HELP") << t.Cmd("capture-pane -p");
  t.Keys("Down");
  // The cursor on STATE, the highlighted item's first cell (grid 10, 7).
  EXPECT_TRUE(WaitUntil([&] { return CursorOf(t) == std::make_pair(16, 26); }, 5s))
      << CursorOf(t).first << "," << CursorOf(t).second;
  EXPECT_EQ(t.Format("#{cursor_flag}"), "1") << "--show-cursor shows it";
  Grid g = t.Cells();
  EXPECT_EQ(static_cast<std::uint32_t>(At(g, 8, 21).ch), static_cast<std::uint32_t>(U'░'));
  // The capture leaves out blanks at the ends of rows; those it shows (the
  // left margin) are blanks in the terminal's own colours.
  for (auto [row, col] : {std::pair{1, 1}, std::pair{7, 60}, std::pair{33, 21}, std::pair{20, 101}})
    EXPECT_EQ(At(g, row, col).ch, U'?') << "nothing drawn at " << row << "," << col;
  for (int col = 1; col <= 20; ++col) {
    EXPECT_EQ(At(g, 20, col).ch, U' ') << col;
    EXPECT_EQ(At(g, 20, col).look, Look{}) << "the terminal's own colours at column " << col;
  }

  // At 80 x 24 the blank top row goes; the rest moves up one row.
  t.Cmd("resize-window -x 80 -y 24");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(24, 3, 7) == "F1-HELP"; })) << t.Cmd("capture-pane -p");
  EXPECT_EQ(t.TextAt(1, 3, 1), "┌");
  EXPECT_EQ(t.TextAt(7, 17, 11), " MAIN MENU ");
  EXPECT_EQ(t.TextAt(9, 7, 31), "STATE Select state law to apply");
  EXPECT_TRUE(WaitUntil([&] { return CursorOf(t) == std::make_pair(8, 6); }, 5s))
      << CursorOf(t).first << "," << CursorOf(t).second;
  t.Keys("Down");
  EXPECT_TRUE(WaitUntil([&] { return CursorOf(t) == std::make_pair(9, 6); }, 5s));
  // Larger again: the whole grid, centred.
  t.Cmd("resize-window -x 100 -y 31");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(28, 13, 7) == "F1-HELP"; })) << t.Cmd("capture-pane -p");
  EXPECT_TRUE(WaitUntil([&] { return CursorOf(t) == std::make_pair(13, 16); }, 5s));
}

TEST_F(TerminalRun, CursorHiddenOnTheSelectionWithoutTheOption) {
  t.Keys("Right Down Down");
  EXPECT_TRUE(WaitUntil([&] { return CursorOf(t) == std::make_pair(10, 6); }, 5s))
      << CursorOf(t).first << "," << CursorOf(t).second;
  EXPECT_EQ(t.TextAt(11, 7, 4), "PLAN");
  EXPECT_EQ(t.Format("#{cursor_flag}"), "0");
  // The firm's name is typed into a field: the cursor shows there.
  t.Keys("Left");
  ASSERT_TRUE(WaitUntil([&] { return CursorOf(t) == std::make_pair(8, 6); }, 5s));  // DATA
  t.Keys("Enter");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(11, 46, 28) == "Enter below the name of your"; }))
      << t.Cmd("capture-pane -p");
  EXPECT_TRUE(WaitUntil([&] { return t.Format("#{cursor_flag}") == "1"; }, 5s));
}

// Shrunk below 80 x 24 while a worksheet is open, q, Esc and Ctrl-C do not
// end the program (the worksheet is not saved yet) and are not offered;
// grown again, the line being typed is as it was.
TEST_F(TerminalRun, TooSmallInAWorksheetKeepsItOpen) {
  ASSERT_TRUE(TypingInNewMarketingWorksheet(t)) << t.Cmd("capture-pane -p");
  t.Cmd("send-keys -l Memo");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(16, 24, 4) == "Memo"; }, 5s)) << t.Cmd("capture-pane -p");

  t.Cmd("resize-window -x 60 -y 20");
  ASSERT_TRUE(WaitUntil([&] {
    return Joined(t).find("The terminal is 60 x 20; TRADEWISE needs at least 80 x 24.") != std::string::npos;
  })) << t.Cmd("capture-pane -p");
  EXPECT_NE(Joined(t).find("the work not yet saved waits as it is."), std::string::npos) << Joined(t);
  EXPECT_EQ(Joined(t).find("quit"), std::string::npos) << Joined(t);
  for (const char* key : {"q", "Escape", "C-c"}) {
    t.Keys(key);
    std::this_thread::sleep_for(100ms);
  }
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(ReadFile(t.Dir() / "rc"), "") << "the program ended";

  t.Cmd("resize-window -x 80 -y 25");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(19, 26, 30) == "Press <Enter> to enter changes"; }, 5s))
      << t.Cmd("capture-pane -p");
  EXPECT_EQ(t.TextAt(16, 24, 5), "Memo█") << "the keys in between were for nobody";
  t.Cmd("send-keys -l s");
  EXPECT_TRUE(WaitUntil([&] { return t.TextAt(16, 24, 5) == "Memos"; }, 5s)) << t.Cmd("capture-pane -p");
  EXPECT_EQ(ReadFile(t.Dir() / "rc"), "") << "the program ended";
}
}  // namespace
