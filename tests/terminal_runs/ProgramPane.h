#pragma once
// The real program in a tmux pane, for the runs of this folder: starting it
// at its main screen, reading what the screen shows of it (the highlighted
// item, the cursor, the whole pane as one line), and checking that the
// terminal was put back after it ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/TmuxPane.h"

namespace tw::test::pane {

using namespace std::chrono_literals;

// How the program is started: its environment and options, and the pane's size.
struct Launch {
  std::string env = kUtf8Env;
  std::string options = {};
  int cols = 80;
  int lines = 25;
};

// Starts the program on a configured home (texture "Y", confirmed today)
// and waits for its main screen.
inline ::testing::AssertionResult StartAtMainScreen(Tmux& t, const Launch& launch = {}) {
  if (TmuxMissing()) return ::testing::AssertionFailure() << "tmux is not installed";
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, launch.env, "03-15-1990", launch.options), launch.cols, launch.lines);
  // The status line, wherever the grid stands in the pane.
  if (!WaitUntil([&] { return t.Cmd("capture-pane -p").find("F1-HELP") != std::string::npos; }))
    return ::testing::AssertionFailure() << "no main screen:\n" << t.Cmd("capture-pane -p");
  return ::testing::AssertionSuccess();
}

// A test that begins with the program at its main screen, started as
// Launched() says.
class AtMainScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_TMUX();
    ASSERT_TRUE(StartAtMainScreen(t, Launched()));
  }
  virtual Launch Launched() const { return {}; }

  Tmux t;
};

inline bool OnClockScreen(Tmux& t) {
  return t.TextAt(10, 10, 44) == "YOUR CLOCK/CALENDAR MAY BE WRONG--IT SHOWS A";
}

// The row of the highlighted item, by its light grey background.
inline int HighlightedRow(Tmux& t) {
  Grid g = t.Cells();
  for (int row = 9; row <= 18; ++row)
    if (At(g, row, 7).look.bg == 7) return row;
  return 0;
}

// The pane's text as one line, rows joined by blanks.
inline std::string Joined(Tmux& t) {
  std::string all;
  for (const std::string& row : t.Text()) all += row + " ";
  return all;
}

// The terminal's cursor, 0-based, as tmux reports it.
inline std::pair<int, int> CursorOf(Tmux& t) {
  return {std::atoi(t.Format("#{cursor_y}").c_str()), std::atoi(t.Format("#{cursor_x}").c_str())};
}

// Where the program's errors went; the options put them there.
inline std::string ErrorsTo(const Tmux& t) { return "2> " + Quote((t.Dir() / "stderr").string()); }

inline std::vector<std::string> SttyWords(const std::string& stty) {
  std::vector<std::string> words;
  std::string word;
  for (char c : stty + " ") {
    if (c == ' ' || c == '\n' || c == ';') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

// The terminal as the shell had it: line discipline, main screen, cursor,
// cursor keys and mouse reports.
inline void ExpectTerminalRestored(Tmux& t, const std::string& stty) {
  auto words = SttyWords(stty);
  auto has = [&](const std::string& w) { return std::find(words.begin(), words.end(), w) != words.end(); };
  EXPECT_TRUE(has("echo")) << stty;
  EXPECT_TRUE(has("icanon")) << stty;
  EXPECT_EQ(t.Format("#{alternate_on}"), "0") << "still on the alternate screen";
  EXPECT_EQ(t.Format("#{cursor_flag}"), "1") << "cursor left hidden";
  EXPECT_EQ(t.Format("#{keypad_cursor_flag}"), "0") << "cursor keys left in application mode";
  EXPECT_EQ(t.Format("#{mouse_any_flag}"), "0") << "mouse reports left on";
}

// The screen once it has stopped changing for a moment (the editor drops
// keys typed ahead of it, so each key waits until the last one is drawn,
// however slow the build).
inline void AwaitStill(Tmux& t) {
  std::string last = t.Cmd("capture-pane -p");
  for (int i = 0; i < 25; ++i) {
    std::this_thread::sleep_for(200ms);
    std::string now = t.Cmd("capture-pane -p");
    if (now == last) return;
    last = now;
  }
}

// From the end of the worksheet up until the cursor row holds an answer line.
inline bool ToAnswerLine(Tmux& t) {
  AwaitStill(t);  // the worksheet loaded and drawn
  t.Keys("End");
  for (int i = 0; i < 40; ++i) {
    AwaitStill(t);
    if (t.TextAt(15, 5, 10) == "EDIT THIS?") return true;
    t.Keys("Up");
  }
  return false;
}

// From the main screen: opens a new marketing worksheet and starts typing
// on its last fill-in line.
inline ::testing::AssertionResult TypingInNewMarketingWorksheet(Tmux& t) {
  t.Keys("Right Down Down Down Enter");
  if (!WaitUntil([&] { return t.Cmd("capture-pane -p").find("START NEW WORKSHEET") != std::string::npos; }, 5s))
    return ::testing::AssertionFailure() << "no worksheet choice";
  t.Keys("S Enter");
  if (!ToAnswerLine(t)) return ::testing::AssertionFailure() << "no fill-in line";
  t.Keys("Enter");
  if (!WaitUntil([&] { return t.TextAt(19, 26, 30) == "Press <Enter> to enter changes"; }, 5s))
    return ::testing::AssertionFailure() << "no entry field";
  return ::testing::AssertionSuccess();
}

}  // namespace tw::test::pane
