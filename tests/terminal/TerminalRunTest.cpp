// The whole program in a real pseudo-terminal (a tmux pane): what arrives on
// the terminal, keys as a terminal sends them, and the terminal put back on
// every way out.
#include <dirent.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TmuxPane.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using namespace tw::test::pane;
using tw::test::Quote;
using tw::test::Shell;

bool OnClockScreen(Tmux& t) { return t.TextAt(10, 10, 44) == "YOUR CLOCK/CALENDAR MAY BE WRONG--IT SHOWS A"; }

std::vector<std::string> SttyWords(const std::string& stty) {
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

void ExpectTerminalRestored(Tmux& t, const std::string& stty) {
  auto words = SttyWords(stty);
  auto has = [&](const std::string& w) { return std::find(words.begin(), words.end(), w) != words.end(); };
  EXPECT_TRUE(has("echo")) << stty;
  EXPECT_TRUE(has("icanon")) << stty;
  EXPECT_EQ(t.Format("#{alternate_on}"), "0") << "still on the alternate screen";
  EXPECT_EQ(t.Format("#{cursor_flag}"), "1") << "cursor left hidden";
  EXPECT_EQ(t.Format("#{keypad_cursor_flag}"), "0") << "cursor keys left in application mode";
  EXPECT_EQ(t.Format("#{mouse_any_flag}"), "0") << "mouse reports left on";
}

TEST(TerminalRun, WrongClockScreenAtItsRowsAndColumns) {
  REQUIRE_TMUX();
  Tmux t;
  t.Start(ProgramCommand(t, kUtf8Env, "12-31-1989"));
  ASSERT_TRUE(WaitUntil([&] { return OnClockScreen(t); })) << t.Cmd("capture-pane -p");
  EXPECT_EQ(t.TextAt(12, 10, 28), "CURRENT DATE OF:  12-31-1989");
  EXPECT_EQ(t.TextAt(14, 10, 49), "DO YOU WISH TO EXIT TO DOS TO ENTER CORRECT DATE?");
  EXPECT_EQ(t.TextAt(16, 33, 14), "[Y=YES   N=NO]");
  EXPECT_EQ(t.TextAt(10, 1, 9), std::string(9, ' '));
  // Light grey on black, said explicitly rather than left to the terminal's defaults.
  EXPECT_EQ(At(t.Cells(), 10, 10).look, (Look{7, 0}));
}

// Terminals the main screen is shown on, and how these cells must look on
// each: (1,1) shade 11 on 0, (25,3) "F" 11 on 4, (25,5) "-" 14 on 4, (2,3)
// title corner 7 on 1, (3,2) shadow 0 on 3, (9,7) highlight bar 0 on 7 and
// the bottom right corner (25,80), a blank 11 on 0.
constexpr int kPlaces = 7;
struct Kind {
  const char* name;
  std::string env;
  bool unicode;
  Look looks[kPlaces];
};
// A cell whose look is not checked: any shows the same.
constexpr Look kAnyLook{-9, -9};
void PrintTo(const Kind& k, std::ostream* o) { *o << k.name; }

class MainScreen : public ::testing::TestWithParam<Kind> {};

TEST_P(MainScreen, CellsArriveWithTheirCharactersAndColours) {
  REQUIRE_TMUX();
  const Kind& kind = GetParam();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, kind.env, "03-15-1990"));
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
  struct Place {
    int row, col;
    char32_t unicode;
    char32_t plain;  // without Unicode: a character, or a letter of the line set
    bool lineSet;
  };
  const Place places[kPlaces] = {
      {1, 1, U'░', U':', false}, {25, 3, U'F', U'F', false}, {25, 5, U'-', U'-', false},
      {2, 3, U'┌', U'l', true},  {3, 2, U'▓', U'#', false},  {9, 7, U'D', U'D', false},
      {25, 80, U' ', U' ', false},
  };
  Grid g = t.Cells();
  for (int i = 0; i < kPlaces; ++i) {
    const Place& p = places[i];
    const ShownCell& cell = At(g, p.row, p.col);
    SCOPED_TRACE(::testing::Message() << "row " << p.row << " col " << p.col);
    if (kind.looks[i] == kAnyLook) continue;
    EXPECT_EQ(static_cast<std::uint32_t>(cell.ch), static_cast<std::uint32_t>(kind.unicode ? p.unicode : p.plain));
    EXPECT_EQ(cell.lineSet, !kind.unicode && p.lineSet);
    EXPECT_EQ(cell.look, kind.looks[i]);
  }
  // The rest of the frame's lines and shades arrive as Unicode too.
  if (kind.unicode) {
    EXPECT_EQ(static_cast<std::uint32_t>(At(g, 8, 5).ch), static_cast<std::uint32_t>(U'╔'));
    EXPECT_EQ(static_cast<std::uint32_t>(At(g, 8, 6).ch), static_cast<std::uint32_t>(U'═'));
    EXPECT_EQ(static_cast<std::uint32_t>(At(g, 2, 4).ch), static_cast<std::uint32_t>(U'─'));
    EXPECT_EQ(static_cast<std::uint32_t>(At(g, 3, 3).ch), static_cast<std::uint32_t>(U'│'));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MainScreen,
    ::testing::Values(
        Kind{"SixteenColours", kUtf8Env, true,
             {{14, 0}, {14, 1}, {11, 1}, {7, 4}, {0, 6}, {0, 7}, {14, 0}}},
        Kind{"EightColoursBoldForBright", "LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=screen", true,
             {{6, 0, true}, {6, 1, true}, {3, 1, true}, {7, 4}, {0, 6}, {0, 7}, {6, 0, true}}},
        // A monochrome display: the program draws its monochrome colours
        // (title box 0 on 7), shown as reverse video and intensity.
        Kind{"NoColor", std::string(kUtf8Env) + " NO_COLOR=1", true,
             {{-1, -1, true},
              {-1, -1, true},
              {-1, -1, true},
              {-1, -1, false, false, true},
              {},
              {-1, -1, false, false, true},
              kAnyLook}},  // a blank, bright or not
        Kind{"WithoutUtf8LineDrawing", "LANG=C LC_ALL=C TERM=tmux-256color", false,
             {{14, 0}, {14, 1}, {11, 1}, {7, 4}, {0, 6}, {0, 7}, {14, 0}}}),
    [](const ::testing::TestParamInfo<Kind>& tested) { return std::string(tested.param.name); });

// The row of the highlighted item, by its light grey background.
int HighlightedRow(Tmux& t) {
  Grid g = t.Cells();
  for (int row = 9; row <= 18; ++row)
    if (At(g, row, 7).look.bg == 7) return row;
  return 0;
}

TEST(TerminalRun, KeysAsTheTerminalSendsThemReachTheProgram) {
  REQUIRE_TMUX();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990"));
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
  ASSERT_EQ(HighlightedRow(t), 9);
  struct Step {
    const char* keys;  // as send-keys takes them
    const char* menu;  // the frame title on row 8
    int row;           // the highlighted item's row
  };
  const Step steps[] = {
      {"Down", "MAIN MENU", 10},
      {"KP2", "MAIN MENU", 11},                     // keypad in application mode
      {"-H 1b 5b 41", "MAIN MENU", 10},             // Up as a terminal sends it in normal mode
      {"Escape Down", "MAIN MENU", 11},             // Esc and a key arriving together
      {"s", "MAIN MENU", 15},                       // a letter: the next item with S, SCRN
      {"Right", "Business Start Up MENU", 9},
      {"Tab", "Tax Info MENU", 9},
      {"BSpace", "Business Start Up MENU", 9},      // 127
      {"Left", "MAIN MENU", 9},
      {"C-h", "Checklists MENU", 9},                // 8
      {"Up", "Checklists MENU", 15},
      {"8", "Checklists MENU", 14},
  };
  for (const Step& s : steps) {
    t.Keys(s.keys);
    bool reached = WaitUntil([&] {
      auto rows = t.Text();
      return rows.size() >= 8 && rows[7].find(s.menu) != std::string::npos && HighlightedRow(t) == s.row;
    }, 5s);
    EXPECT_TRUE(reached) << "after " << s.keys << ": row " << HighlightedRow(t) << "\n" << t.Cmd("capture-pane -p");
  }
}

TEST(TerminalRun, TonesRingTheBellUnlessSoundIsOff) {
  REQUIRE_TMUX();
  struct Case {
    const char* options;
    const char* bell;
  };
  for (const Case& c : {Case{"", "1"}, Case{"--no-sound", "0"}}) {
    SCOPED_TRACE(c.options);
    Tmux t;
    ConfiguredHome(t.Dir() / "home");
    t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990", c.options));
    ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
    ASSERT_EQ(t.Format("#{window_bell_flag}"), "0");
    // SCRN: the command's tones, then the main screen again in the next
    // texture, without the shaded background.
    t.Keys("s s Enter");
    ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t) && t.TextAt(1, 1, 1) == " "; })) << t.Cmd("capture-pane -p");
    EXPECT_EQ(t.Format("#{window_bell_flag}"), c.bell);
  }
}

TEST(TerminalRun, RestoredOnEveryWayOut) {
  REQUIRE_TMUX();
  struct Ending {
    const char* what;
    std::function<void(Tmux&, int pid)> end;
    std::string status;
  };
  const Ending endings[] = {
      {"normal end",
       [](Tmux& t, int) {
         t.Keys("y");
         WaitUntil([&] { return t.TextAt(12, 10, 58) == "PLEASE ENTER CORRECT DATE BEFORE RE-STARTING THIS PROGRAM!"; });
         t.Keys("x");
       },
       "0"},
      {"SIGTERM", [](Tmux&, int pid) { kill(pid, SIGTERM); }, "143"},
      {"SIGHUP", [](Tmux&, int pid) { kill(pid, SIGHUP); }, "129"},
      {"SIGINT", [](Tmux&, int pid) { kill(pid, SIGINT); }, "130"},
      {"Ctrl-C typed", [](Tmux& t, int) { t.Keys("C-c"); }, "130"},
      {"SIGQUIT", [](Tmux&, int pid) { kill(pid, SIGQUIT); }, "131"},
      {"Ctrl-\\ typed", [](Tmux& t, int) { t.Keys("-H 1c"); }, "131"},
      {"SIGUSR1", [](Tmux&, int pid) { kill(pid, SIGUSR1); }, "138"},
      // Put back from the handler, then the program dies of the signal.
      // (SIGSEGV goes the same way, but a sanitizer build reports it.)
      {"SIGABRT", [](Tmux&, int pid) { kill(pid, SIGABRT); }, "134"},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.what);
    Tmux t;
    t.Start("ulimit -c 0; " + ProgramCommand(t, kUtf8Env, "12-31-1989"));
    ASSERT_TRUE(WaitUntil([&] { return OnClockScreen(t); })) << t.Cmd("capture-pane -p");
    ASSERT_EQ(t.Format("#{alternate_on}"), "1");
    int pid = DescendantNamed(t.PanePid(), "tradewise");
    ASSERT_GT(pid, 0);
    e.end(t, pid);
    ASSERT_TRUE(WaitUntil([&] { return !ReadFile(t.Dir() / "stty").empty(); })) << t.Cmd("capture-pane -p");
    std::string rc = ReadFile(t.Dir() / "rc");
    EXPECT_EQ(rc.substr(0, rc.find('\n')), e.status);
    ExpectTerminalRestored(t, ReadFile(t.Dir() / "stty"));
  }
}

// The pane's text as one line, rows joined by blanks.
std::string Joined(Tmux& t) {
  std::string all;
  for (const std::string& row : t.Text()) all += row + " ";
  return all;
}

TEST(TerminalRun, TooSmallAsksToEnlargeAndWaitsWithoutKeys) {
  REQUIRE_TMUX();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990"));
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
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

TEST(TerminalRun, TooSmallAtStartUpLeavesOnQEscOrCtrlC) {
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

// The terminal's cursor, 0-based, as tmux reports it.
std::pair<int, int> CursorOf(Tmux& t) {
  return {std::atoi(t.Format("#{cursor_y}").c_str()), std::atoi(t.Format("#{cursor_x}").c_str())};
}

TEST(TerminalRun, CentredInALargerWindowAndOneRowShortAtTwentyFour) {
  REQUIRE_TMUX();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990", "--show-cursor"), 120, 40);
  // Grid row 1 on pane row 8, grid column 1 on pane column 21.
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(32, 23, 7) == "F1-HELP"; })) << t.Cmd("capture-pane -p");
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

TEST(TerminalRun, CursorHiddenOnTheSelectionWithoutTheOption) {
  REQUIRE_TMUX();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990"));
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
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

TEST(TerminalRun, StopGivesTheShellItsTerminalAndContinueRedraws) {
  REQUIRE_TMUX();
  Tmux t;
  // Job control needs an interactive shell.
  std::string shell = fs::exists("/bin/bash") ? "bash --norc --noprofile -i" : "sh -i";
  t.Start("env -u NO_COLOR -u ENV PS1='$ ' " + std::string(kUtf8Env) + " " + shell);
  t.Type(Quote(TRADEWISE_BINARY) + " --home " + Quote((t.Dir() / "home").string()) + " --data " +
         Quote(TRADEWISE_SOURCE_DATA) + " --date 12-31-1989");
  ASSERT_TRUE(WaitUntil([&] { return OnClockScreen(t); })) << t.Cmd("capture-pane -p");
  int pid = DescendantNamed(t.PanePid(), "tradewise");
  ASSERT_GT(pid, 0);

  kill(pid, SIGTSTP);
  ASSERT_TRUE(WaitUntil([&] { return ProcessState(pid) == 'T' && t.Format("#{alternate_on}") == "0"; }))
      << "state " << ProcessState(pid);
  t.Type("stty -a > " + Quote((t.Dir() / "stty").string()));
  ASSERT_TRUE(WaitUntil([&] { return !ReadFile(t.Dir() / "stty").empty(); }));
  ExpectTerminalRestored(t, ReadFile(t.Dir() / "stty"));

  t.Type("fg");
  ASSERT_TRUE(WaitUntil([&] { return t.Format("#{alternate_on}") == "1" && OnClockScreen(t); }))
      << t.Cmd("capture-pane -p");
  EXPECT_EQ(t.TextAt(16, 33, 14), "[Y=YES   N=NO]");
  t.Keys("y");  // raw keys again: no Enter needed
  EXPECT_TRUE(WaitUntil([&] { return t.TextAt(12, 10, 58) == "PLEASE ENTER CORRECT DATE BEFORE RE-STARTING THIS PROGRAM!"; })) << t.Cmd("capture-pane -p");
  t.Keys("x");
  EXPECT_TRUE(WaitUntil([&] { char s = ProcessState(pid);
    return (s == '?' || s == 'Z') && t.Format("#{alternate_on}") == "0"; }));
}

// Wake-ups of a process so far: each time it was put to sleep or off the
// processor.
long ContextSwitches(int pid) {
  std::istringstream status(ReadFile("/proc/" + std::to_string(pid) + "/status"));
  long total = 0;
  for (std::string line; std::getline(status, line);)
    if (line.find("ctxt_switches:") != std::string::npos) total += std::atol(line.substr(line.find(':') + 1).c_str());
  return total;
}

TEST(TerminalRun, IdleBlocksWithoutWakingAndSignalsStillActAtOnce) {
  REQUIRE_TMUX();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990"));
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
  int pid = DescendantNamed(t.PanePid(), "tradewise");
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(300ms);  // the first frame is out
  long before = ContextSwitches(pid);
  std::this_thread::sleep_for(3s);
  // A wait with a timeout, however long, would show here: 50 ms slices
  // made about 60.
  EXPECT_LE(ContextSwitches(pid) - before, 2) << "woke while idle";

  // The signals wake that wait: a resize, a stop and continue, an end.
  t.Cmd("resize-window -x 60 -y 20");
  EXPECT_TRUE(WaitUntil([&] { return t.TextAt(1, 1, 15) == "The terminal is"; }, 1s)) << t.Cmd("capture-pane -p");
  t.Cmd("resize-window -x 80 -y 25");
  EXPECT_TRUE(WaitUntil([&] { return OnMainScreen(t); }, 1s)) << t.Cmd("capture-pane -p");
  // Stray output while stopped (SIGTSTP would not stop a process in this
  // pane's orphaned group); continued, the program draws its screen again.
  kill(pid, SIGSTOP);
  ASSERT_TRUE(WaitUntil([&] { return ProcessState(pid) == 'T'; }, 1s));
  std::ofstream(t.Format("#{pane_tty}")) << "\x1b[H#STRAY#" << std::flush;
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(1, 1, 7) == "#STRAY#"; }, 1s));
  kill(pid, SIGCONT);
  EXPECT_TRUE(WaitUntil([&] { return t.TextAt(1, 1, 7) == "░░░░░░░" && OnMainScreen(t); }, 1s))
      << t.Cmd("capture-pane -p");
  kill(pid, SIGTERM);
  EXPECT_TRUE(WaitUntil([&] { return !ReadFile(t.Dir() / "stty").empty(); }, 1s));
  EXPECT_EQ(ReadFile(t.Dir() / "rc"), "143\n");
}

// Where the program's errors went; the options put them there.
std::string ErrorsTo(const Tmux& t) { return "2> " + Quote((t.Dir() / "stderr").string()); }

TEST(TerminalRun, ATerminalTypeThisSystemDoesNotDescribeFallsBackAndSaysSo) {
  REQUIRE_TMUX();
  std::vector<std::string> types = {"no-such-terminal-type"};
  // Only where this system has no description of it.
  if (std::system("infocmp foot >/dev/null 2>&1") != 0) types.emplace_back("foot");
  for (const std::string& type : types) {
    SCOPED_TRACE(type);
    Tmux t;
    t.Start(ProgramCommand(t, "LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=" + type, "12-31-1989", ErrorsTo(t)));
    ASSERT_TRUE(WaitUntil([&] { return OnClockScreen(t); })) << t.Cmd("capture-pane -p");
    EXPECT_EQ(t.TextAt(16, 33, 14), "[Y=YES   N=NO]");
    EXPECT_EQ(At(t.Cells(), 10, 10).look, (Look{7, 0}));
    t.Keys("y");
    ASSERT_TRUE(WaitUntil([&] { return t.TextAt(12, 10, 58) == "PLEASE ENTER CORRECT DATE BEFORE RE-STARTING THIS PROGRAM!"; }));
    t.Keys("x");
    ASSERT_TRUE(WaitUntil([&] { return !ReadFile(t.Dir() / "stty").empty(); })) << t.Cmd("capture-pane -p");
    EXPECT_EQ(ReadFile(t.Dir() / "rc"), "0\n");
    EXPECT_EQ(ReadFile(t.Dir() / "stderr"), "tradewise: this system has no description of the terminal type " + type +
                                                "; used xterm-256color\n");
    ExpectTerminalRestored(t, ReadFile(t.Dir() / "stty"));
  }
}

TEST(TerminalRun, NoTerminalTypeOrADumbOneIsRefusedWithWhatToSet) {
  REQUIRE_TMUX();
  struct Case {
    const char* env;
    const char* says;
  };
  const Case cases[] = {
      {"-u TERM LANG=C.UTF-8", "tradewise: TERM is not set: "},
      {"LANG=C.UTF-8 TERM=", "tradewise: TERM is not set: "},
      {"LANG=C.UTF-8 TERM=dumb", "tradewise: a dumb terminal (TERM=dumb) cannot show the screen: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env);
    Tmux t;
    t.Start(ProgramCommand(t, c.env, "03-15-1990", ErrorsTo(t)));
    ASSERT_TRUE(WaitUntil([&] { return !ReadFile(t.Dir() / "stty").empty(); })) << t.Cmd("capture-pane -p");
    EXPECT_EQ(ReadFile(t.Dir() / "rc"), "1\n");
    EXPECT_EQ(ReadFile(t.Dir() / "stderr"),
              std::string(c.says) + "set TERM to the terminal's type, for example TERM=xterm-256color\n");
    ExpectTerminalRestored(t, ReadFile(t.Dir() / "stty"));
  }
}

// A locale whose decimal separator is a comma, built here: the machines
// come with C, C.utf8 and POSIX only.
TEST(TerminalRun, NumbersAreReadTheSameUnderACommaLocale) {
  REQUIRE_TMUX();
  Tmux t;
  fs::path locales = t.Dir() / "locales";
  fs::create_directories(locales);
  std::string built = Shell("localedef -i de_DE -f UTF-8 " + Quote((locales / "de_DE.UTF-8").string()) +
                            " 2>&1; echo $?");
  ASSERT_TRUE(fs::exists(locales / "de_DE.UTF-8" / "LC_NUMERIC")) << built;
  std::string env = "LOCPATH=" + Quote(locales.string()) + " LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 TERM=tmux-256color";
  ASSERT_EQ(Shell("env " + env + " locale decimal_point"), ",\n") << "not a comma locale";

  // A fresh home: confirm the files' place, then the state by its number.
  t.Start(ProgramCommand(t, env, "03-15-1990"));
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(17, 46, 16) == "correct?   [Y/N]"; })) << t.Cmd("capture-pane -p");
  // The locale's character set is taken: the frame is drawn in UTF-8.
  EXPECT_EQ(t.TextAt(8, 45, 1), "╒");
  t.Keys("y");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(20, 18, 44) == "ENTER NUMBER OF THE STATE IN WHICH YOUR FIRM"; }))
      << t.Cmd("capture-pane -p");
  // ".9" is 0.9, which rounds to 1; read with a comma for the point it
  // would be 0, and refused.
  t.Type(".9");
  EXPECT_TRUE(WaitUntil([&] { return t.TextAt(21, 18, 37) == "ALABAMA  -- IS THIS CORRECT?  [Y / N]"; }))
      << t.Cmd("capture-pane -p");
}

bool HelpOpen(Tmux& t) { return t.TextAt(8, 51, 19) == "    HELP  WINDOW   "; }

TEST(TerminalRun, HelpWithoutF1) {
  REQUIRE_TMUX();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990"));
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
  for (const char* keys : {"?", "Escape 1", "-H 1b 31"}) {  // the last as Alt-1 sends it
    SCOPED_TRACE(keys);
    t.Keys(keys);
    EXPECT_TRUE(WaitUntil([&] { return HelpOpen(t); }, 5s)) << t.Cmd("capture-pane -p");
    t.Keys("Escape");
    EXPECT_TRUE(WaitUntil([&] { return !HelpOpen(t) && t.TextAt(25, 3, 7) == "F1-HELP"; }, 5s));
  }
  // Esc, then 1 after more than a second, is no help.
  t.Keys("Escape");
  std::this_thread::sleep_for(1300ms);
  t.Keys("1");
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(HelpOpen(t));
  EXPECT_EQ(HighlightedRow(t), 9);
}

TEST(TerminalRun, CtrlLRedrawsOverStrayOutput) {
  REQUIRE_TMUX();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990"));
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
  const std::string before = t.Cmd("capture-pane -p");
  Shell("printf '\\033[12;20HSTRAY OUTPUT' > " + Quote(t.Format("#{pane_tty}")));
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(12, 20, 12) == "STRAY OUTPUT"; }, 5s));
  t.Keys("C-l");
  EXPECT_TRUE(WaitUntil([&] { return t.Cmd("capture-pane -p") == before; }, 5s)) << t.Cmd("capture-pane -p");
  t.Keys("Down");  // Ctrl-L was no key
  EXPECT_TRUE(WaitUntil([&] { return HighlightedRow(t) == 10; }, 5s));
}

TEST(TerminalRun, CtrlZStopsAsTheSignalDoes) {
  REQUIRE_TMUX();
  Tmux t;
  std::string shell = fs::exists("/bin/bash") ? "bash --norc --noprofile -i" : "sh -i";
  t.Start("env -u NO_COLOR -u ENV PS1='$ ' " + std::string(kUtf8Env) + " " + shell);
  ConfiguredHome(t.Dir() / "home");
  t.Type(Quote(TRADEWISE_BINARY) + " --home " + Quote((t.Dir() / "home").string()) + " --data " +
         Quote(TRADEWISE_SOURCE_DATA) + " --date 03-15-1990");
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
  int pid = DescendantNamed(t.PanePid(), "tradewise");
  ASSERT_GT(pid, 0);
  t.Keys("C-z");
  ASSERT_TRUE(WaitUntil([&] { return ProcessState(pid) == 'T' && t.Format("#{alternate_on}") == "0"; }))
      << "state " << ProcessState(pid);
  t.Type("fg");
  ASSERT_TRUE(WaitUntil([&] { return t.Format("#{alternate_on}") == "1" && OnMainScreen(t); }))
      << t.Cmd("capture-pane -p");
  t.Keys("Down");
  EXPECT_TRUE(WaitUntil([&] { return HighlightedRow(t) == 10; }, 5s));
}

// From the end of the worksheet up until the cursor row holds an answer line.
// The screen once it has stopped changing for a moment (the editor drops
// keys typed ahead of it, so each key waits until the last one is drawn,
// however slow the build).
void AwaitStill(Tmux& t) {
  std::string last = t.Cmd("capture-pane -p");
  for (int i = 0; i < 25; ++i) {
    std::this_thread::sleep_for(200ms);
    std::string now = t.Cmd("capture-pane -p");
    if (now == last) return;
    last = now;
  }
}

bool ToAnswerLine(Tmux& t) {
  AwaitStill(t);  // the worksheet loaded and drawn
  t.Keys("End");
  for (int i = 0; i < 40; ++i) {
    AwaitStill(t);
    if (t.TextAt(15, 5, 10) == "EDIT THIS?") return true;
    t.Keys("Up");
  }
  return false;
}

// Starts the program on a configured home, opens a new marketing worksheet
// and starts typing on its last fill-in line.
::testing::AssertionResult TypingInNewMarketingWorksheet(Tmux& t) {
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, kUtf8Env, "03-15-1990"));
  if (!WaitUntil([&] { return OnMainScreen(t); })) return ::testing::AssertionFailure() << "no main screen";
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

// Typed UTF-8 arrives as code page 437 letters, and Ctrl-C in the editor,
// in its field or between lines, is passed over.
TEST(TerminalRun, WorksheetKeepsTypedLettersAndSurvivesCtrlC) {
  REQUIRE_TMUX();
  Tmux t;
  ASSERT_TRUE(TypingInNewMarketingWorksheet(t)) << t.Cmd("capture-pane -p");
  t.Cmd("send-keys -l " + Quote("Café"));
  t.Keys("C-c");
  t.Cmd("send-keys -l " + Quote(" Niño £5 € ←"));
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(16, 24, 12) == "Café Niño £5"; }, 5s)) << t.Cmd("capture-pane -p");
  // Stored: the window moves on a line, so the line shows just above the
  // cursor row. Keys typed ahead of the editor's window are dropped, so
  // each waits its turn.
  t.Keys("Enter");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(14, 24, 13) == "Café Niño £5 "; }, 5s)) << t.Cmd("capture-pane -p");
  t.Keys("C-c");
  std::this_thread::sleep_for(200ms);
  t.Keys("Up");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(15, 24, 13) == "Café Niño £5 "; }, 5s)) << t.Cmd("capture-pane -p");
  t.Keys("Escape");
  std::this_thread::sleep_for(300ms);
  t.Keys("C-c S");
  fs::path saved = t.Dir() / "home" / "MARK.QDX";
  ASSERT_TRUE(WaitUntil([&] { return ReadFile(saved).find("Caf\x82 Ni\xa4o \x9c" "5") != std::string::npos; }, 10s))
      << ReadFile(saved);
  EXPECT_EQ(ReadFile(saved).find("\xe2\x82\xac"), std::string::npos);
  EXPECT_GT(DescendantNamed(t.PanePid(), "tradewise"), 0) << "still running";
}

// Shrunk below 80 x 24 while a worksheet is open, q, Esc and Ctrl-C do not
// end the program (the worksheet is not saved yet) and are not offered;
// grown again, the line being typed is as it was.
TEST(TerminalRun, TooSmallInAWorksheetKeepsItOpen) {
  REQUIRE_TMUX();
  Tmux t;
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

// Mouse reports as the terminal sends them: SGR (1006) where the
// description asks for it, else the X10 form.
struct MouseKind {
  const char* name;
  const char* term;
  std::function<std::string(int button, int row, int col)> press;  // as send-keys -H takes it
};
void PrintTo(const MouseKind& k, std::ostream* o) { *o << k.name; }

std::string Hex(const std::string& bytes) {
  std::string out;
  char buffer[4];
  for (unsigned char c : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02x ", c);
    out += buffer;
  }
  return out;
}

class Mouse : public ::testing::TestWithParam<MouseKind> {};

TEST_P(Mouse, ClicksAndTheWheelDoWhatTheKeysWould) {
  REQUIRE_TMUX();
  const MouseKind& kind = GetParam();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, std::string("LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=") + kind.term, "03-15-1990"));
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
  ASSERT_TRUE(WaitUntil([&] { return t.Format("#{mouse_any_flag}") == "1"; }, 5s));
  auto click = [&](int row, int col) { t.Keys("-H " + kind.press(0, row, col)); };
  click(12, 20);
  EXPECT_TRUE(WaitUntil([&] { return HighlightedRow(t) == 12; }, 5s)) << t.Cmd("capture-pane -p");
  click(4, 15);  // Business Start Up
  EXPECT_TRUE(WaitUntil([&] { return t.TextAt(8, 10, 25).find("Business Start Up MENU") != std::string::npos; }, 5s))
      << t.Cmd("capture-pane -p");
  click(9, 20);  // MONY, the bar already there: runs it
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(8, 29, 23) == "  TEXT VIEWING WINDOW  "; }, 5s)) << t.Cmd("capture-pane -p");
  const std::string first = t.TextAt(21, 5, 60);
  t.Keys("-H " + kind.press(65, 15, 30));  // wheel down
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(20, 5, 60) == first; }, 5s)) << t.Cmd("capture-pane -p");
  t.Keys("-H " + kind.press(64, 15, 30));  // wheel up
  EXPECT_TRUE(WaitUntil([&] { return t.TextAt(21, 5, 60) == first; }, 5s)) << t.Cmd("capture-pane -p");
}

// A click is read through where the grid stands: centred in a larger
// window (the surround hits nothing), and one row up at 24 rows once the
// blank top row is left out.
// A click while the program polls for keys (the second after Esc at a menu)
// does no harm: the program goes on and answers the next key.
TEST_P(Mouse, AClickDuringTheEscWaitDoesNoHarm) {
  REQUIRE_TMUX();
  const MouseKind& kind = GetParam();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, std::string("LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=") + kind.term, "03-15-1990"));
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
  ASSERT_TRUE(WaitUntil([&] { return t.Format("#{mouse_any_flag}") == "1"; }, 5s));
  t.Keys("Escape");
  t.Keys("-H " + kind.press(0, 12, 20));
  std::this_thread::sleep_for(1500ms);
  const int before = HighlightedRow(t);
  ASSERT_GT(before, 0) << t.Cmd("capture-pane -p");
  t.Keys("Down");
  EXPECT_TRUE(WaitUntil([&] { return HighlightedRow(t) == before + 1; }, 5s)) << "row " << HighlightedRow(t);
  EXPECT_GT(DescendantNamed(t.PanePid(), "tradewise"), 0) << "still running";
}

TEST_P(Mouse, ClicksLandThroughTheCentringAndTheLeftOutRow) {
  REQUIRE_TMUX();
  const MouseKind& kind = GetParam();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, std::string("LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=") + kind.term, "03-15-1990"), 120, 40);
  // Grid row 1 on pane row 8, grid column 1 on pane column 21.
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(32, 23, 7) == "F1-HELP"; })) << t.Cmd("capture-pane -p");
  ASSERT_TRUE(WaitUntil([&] { return t.Format("#{mouse_any_flag}") == "1"; }, 5s));
  auto click = [&](int row, int col) { t.Keys("-H " + kind.press(0, row, col)); };
  auto highlighted = [&](int row, int col) { return At(t.Cells(), row, col).look.bg == 7; };
  ASSERT_TRUE(highlighted(16, 27)) << "the first item, grid row 9";
  click(13, 10);  // the surround (an item's place in a window of the grid's size)
  click(19, 40);  // grid row 12, column 20: the fourth item
  EXPECT_TRUE(WaitUntil([&] { return highlighted(19, 27); }, 5s)) << t.Cmd("capture-pane -p");

  t.Cmd("resize-window -x 80 -y 24");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(24, 3, 7) == "F1-HELP"; })) << t.Cmd("capture-pane -p");
  ASSERT_TRUE(highlighted(11, 7)) << t.Cmd("capture-pane -p");
  click(12, 20);  // grid row 13: the fifth item (grid row 12 would run the fourth)
  EXPECT_TRUE(WaitUntil([&] { return HighlightedRow(t) == 12; }, 5s)) << t.Cmd("capture-pane -p");
  EXPECT_EQ(t.TextAt(7, 17, 11), " MAIN MENU ") << "a click that moves the bar runs nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Mouse,
    ::testing::Values(
        MouseKind{"Sgr", "xterm-256color",
                  [](int button, int row, int col) {
                    std::string b = std::to_string(button) + ";" + std::to_string(col) + ";" + std::to_string(row);
                    return Hex("\x1b[<" + b + "M") + (button == 0 ? Hex("\x1b[<" + b + "m") : "");
                  }},
        MouseKind{"X10", "tmux-256color",
                  [](int button, int row, int col) {
                    auto report = [&](int code) {
                      return Hex(std::string("\x1b[M") + static_cast<char>(32 + code) + static_cast<char>(32 + col) +
                                 static_cast<char>(32 + row));
                    };
                    return report(button) + (button == 0 ? report(3) : "");
                  }}),
    [](const ::testing::TestParamInfo<MouseKind>& tested) { return std::string(tested.param.name); });

TEST(TerminalRun, NoMouseLeavesTheMouseToTheTerminal) {
  REQUIRE_TMUX();
  Tmux t;
  ConfiguredHome(t.Dir() / "home");
  t.Start(ProgramCommand(t, "LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color", "03-15-1990", "--no-mouse"));
  ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
  // The terminal is never asked for reports, so clicks stay its own.
  EXPECT_EQ(t.Format("#{mouse_any_flag}"), "0");
  t.Keys("Down");
  EXPECT_TRUE(WaitUntil([&] { return HighlightedRow(t) == 10; }, 5s)) << t.Cmd("capture-pane -p");
}

}  // namespace
