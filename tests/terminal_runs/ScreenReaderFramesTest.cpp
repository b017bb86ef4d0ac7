// The screen-reader mode writes its frames itself, sending only the rows
// that changed and scrolling a block that moved by a line. In a real
// terminal, after lines, pages and scrolls both ways in a topic and the
// index, what the terminal shows is what a full redraw (Ctrl-L) shows: in a
// window of 25 rows, of 24 (one row left out) and in a larger one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal_runs/ProgramPane.h"

namespace tw::test::pane {
namespace {

// Sends the keys one by one and waits until the pane stops changing.
std::vector<std::string> AfterKeys(Tmux& t, const std::vector<std::string>& keys) {
  for (const std::string& k : keys) t.Keys(k);
  std::vector<std::string> last;
  for (int still = 0; still < 5;) {
    std::this_thread::sleep_for(60ms);
    std::vector<std::string> now = t.Text();
    still = now == last ? still + 1 : 0;
    last = now;
  }
  return last;
}

std::vector<std::string> Times(int n, const std::string& key) { return std::vector<std::string>(n, key); }

TEST(ScreenReaderFrames, WhatTheTerminalShowsIsWhatAFullRedrawShows) {
  REQUIRE_TMUX();
  struct Size {
    int cols, lines;
  };
  for (Size size : {Size{80, 25}, Size{80, 24}, Size{100, 30}}) {
    SCOPED_TRACE(std::to_string(size.cols) + " x " + std::to_string(size.lines));
    Tmux t;
    ConfiguredHome(t.Dir() / "home");
    t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990", "--screen-reader"), size.cols, size.lines);
    ASSERT_TRUE(WaitUntil([&] { return Joined(t).find("Enter data about company") != std::string::npos; }));
    struct Walk {
      const char* what;
      std::vector<std::string> keys;
    };
    std::vector<Walk> walks = {
        {"a topic opened", {"Right", "Enter"}},
        {"down past the window's bottom", Times(30, "Down")},
        {"up past its top", Times(20, "Up")},
        {"a page down and up", {"NPage", "NPage", "PPage"}},
        {"the end and back up", {"End", "Up", "Up", "Up"}},
        {"the index", {"Escape", "Escape", "Left", "i", "Enter", "Down", "Down", "Down", "Up", "NPage", "Up"}},
    };
    for (const Walk& w : walks) {
      const std::vector<std::string> shown = AfterKeys(t, w.keys);
      const std::vector<std::string> redrawn = AfterKeys(t, {"C-l"});
      EXPECT_EQ(shown, redrawn) << w.what;
    }
  }
}

}  // namespace
}  // namespace tw::test::pane
