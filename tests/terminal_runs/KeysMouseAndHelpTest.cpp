// Keys and mouse reports as a terminal sends them, help without F1, and the
// control keys the program keeps for itself, in a real pseudo-terminal (a
// tmux pane).
#include <cstdio>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "ProgramPane.h"
#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using namespace tw::test::pane;
using tw::test::Quote;
using tw::test::Shell;

using TerminalRun = AtMainScreen;

TEST_F(TerminalRun, KeysAsTheTerminalSendsThemReachTheProgram) {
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

bool HelpOpen(Tmux& t) { return t.TextAt(8, 51, 19) == "    HELP  WINDOW   "; }

TEST_F(TerminalRun, HelpWithoutF1) {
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

TEST_F(TerminalRun, CtrlLRedrawsOverStrayOutput) {
  const std::string before = t.Cmd("capture-pane -p");
  Shell("printf '\\033[12;20HSTRAY OUTPUT' > " + Quote(t.Format("#{pane_tty}")));
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(12, 20, 12) == "STRAY OUTPUT"; }, 5s));
  t.Keys("C-l");
  EXPECT_TRUE(WaitUntil([&] { return t.Cmd("capture-pane -p") == before; }, 5s)) << t.Cmd("capture-pane -p");
  t.Keys("Down");  // Ctrl-L was no key
  EXPECT_TRUE(WaitUntil([&] { return HighlightedRow(t) == 10; }, 5s));
}

// Typed UTF-8 arrives as code page 437 letters, and Ctrl-C in the editor,
// in its field or between lines, is passed over.
TEST_F(TerminalRun, WorksheetKeepsTypedLettersAndSurvivesCtrlC) {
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

// Mouse reports as the terminal sends them: SGR (1006) where the
// description asks for it, else the X10 form.
struct MouseKind {
  const char* name;
  const char* term;
  // As send-keys -H takes them: a press (the wheel's notches are presses
  // too) and the first button's release.
  std::function<std::string(int button, int row, int col)> press;
  std::function<std::string(int row, int col)> release;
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

// The program at its main screen in a terminal of the kind, mouse reports on.
class Mouse : public AtMainScreen, public ::testing::WithParamInterface<MouseKind> {
 protected:
  void SetUp() override {
    AtMainScreen::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntil([&] { return t.Format("#{mouse_any_flag}") == "1"; }, 5s));
  }
  Launch Launched() const override {
    return {.env = std::string("LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=") + GetParam().term};
  }
};
// A click whose press and release reach the terminal together.
std::string Click(const MouseKind& kind, int row, int col) { return kind.press(0, row, col) + kind.release(row, col); }

TEST_P(Mouse, ClicksAndTheWheelDoWhatTheKeysWould) {
  const MouseKind& kind = GetParam();
  auto click = [&](int row, int col) { t.Keys("-H " + Click(kind, row, col)); };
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

// A click while the program polls for keys (the second after Esc at a menu)
// does no harm: the program goes on and answers the next key.
TEST_P(Mouse, AClickDuringTheEscWaitDoesNoHarm) {
  const MouseKind& kind = GetParam();
  t.Keys("Escape");
  t.Keys("-H " + Click(kind, 12, 20));
  std::this_thread::sleep_for(1500ms);
  const int before = HighlightedRow(t);
  ASSERT_GT(before, 0) << t.Cmd("capture-pane -p");
  t.Keys("Down");
  EXPECT_TRUE(WaitUntil([&] { return HighlightedRow(t) == before + 1; }, 5s)) << "row " << HighlightedRow(t);
  EXPECT_GT(DescendantNamed(t.PanePid(), "tradewise"), 0) << "still running";
}

// A click as a hand makes it: the release comes a moment after the press,
// once the program is busy with it. Back at the menu after a topic, a click
// on the item the bar is still on opens it again, every time, and so soon
// that a second click 0.3 s later lands in the topic.
TEST_P(Mouse, EveryClickOnTheBarsItemOpensItAtOnce) {
  const MouseKind& kind = GetParam();
  auto handClick = [&](int row, int col) {
    t.Keys("-H " + kind.press(0, row, col));
    std::this_thread::sleep_for(30ms);
    t.Keys("-H " + kind.release(row, col));
  };
  auto viewing = [&] { return t.TextAt(8, 29, 23) == "  TEXT VIEWING WINDOW  "; };
  auto atMenu = [&] { return t.TextAt(9, 7, 4) == "MONY" && HighlightedRow(t) == 9 && !viewing(); };
  t.Keys("Right Enter");  // MONY, the first item of Business Start Up
  ASSERT_TRUE(WaitUntil(viewing, 5s)) << t.Cmd("capture-pane -p");
  constexpr int kTries = 20;
  int held = 0;
  for (int i = 0; i < kTries; ++i) {
    AwaitStill(t);
    t.Keys("Escape");
    ASSERT_TRUE(WaitUntil([&] { return Joined(t).find("EXIT BACK TO MENU") != std::string::npos; }, 5s))
        << t.Cmd("capture-pane -p");
    t.Keys("Escape");
    ASSERT_TRUE(WaitUntil(atMenu, 5s)) << t.Cmd("capture-pane -p");
    handClick(9, 20);
    std::this_thread::sleep_for(300ms);
    handClick(9, 20);
    if (WaitUntil(viewing, 5s)) continue;
    ++held;
    // The click held back runs at the next input.
    t.Keys("F12");
    ASSERT_TRUE(WaitUntil(viewing, 5s)) << "try " << i + 1 << ": the click never ran\n" << t.Cmd("capture-pane -p");
  }
  EXPECT_EQ(held, 0) << "clicks held back until the next key in " << held << " of " << kTries << " tries";
}

// Reports that reach the program together each count: of two clicks on an
// item the first puts the bar there and the second runs it.
TEST_P(Mouse, ClicksArrivingTogetherAllCount) {
  const MouseKind& kind = GetParam();
  t.Keys("Right");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(10, 7, 4) == "ENTY"; }, 5s)) << t.Cmd("capture-pane -p");
  t.Keys("-H " + Click(kind, 10, 20) + Click(kind, 10, 20));
  EXPECT_TRUE(WaitUntil([&] { return t.TextAt(8, 29, 23) == "  TEXT VIEWING WINDOW  "; }, 5s))
      << t.Cmd("capture-pane -p");
}

// A click is read through where the grid stands: centred in a larger
// window (the surround hits nothing), and one row up at 24 rows once the
// blank top row is left out.
class MouseCentred : public Mouse {
 protected:
  Launch Launched() const override {
    Launch launch = Mouse::Launched();
    launch.cols = 120;
    launch.lines = 40;
    return launch;
  }
};

TEST_P(MouseCentred, ClicksLandThroughTheCentringAndTheLeftOutRow) {
  const MouseKind& kind = GetParam();
  // Grid row 1 on pane row 8, grid column 1 on pane column 21.
  ASSERT_EQ(t.TextAt(32, 23, 7), "F1-HELP") << t.Cmd("capture-pane -p");
  auto click = [&](int row, int col) { t.Keys("-H " + Click(kind, row, col)); };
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

// The X10 form: the button's code (3 a release), column and row, each
// offset by 32.
std::string X10Report(int code, int row, int col) {
  return Hex(std::string("\x1b[M") + static_cast<char>(32 + code) + static_cast<char>(32 + col) +
             static_cast<char>(32 + row));
}

// The two forms of mouse report, as send-keys -H takes them.
const MouseKind kMouseKinds[] = {
    {"Sgr", "xterm-256color",
     [](int button, int row, int col) {
       return Hex("\x1b[<" + std::to_string(button) + ";" + std::to_string(col) + ";" + std::to_string(row) + "M");
     },
     [](int row, int col) { return Hex("\x1b[<0;" + std::to_string(col) + ";" + std::to_string(row) + "m"); }},
    {"X10", "tmux-256color", [](int button, int row, int col) { return X10Report(button, row, col); },
     [](int row, int col) { return X10Report(3, row, col); }},
};
std::string MouseKindName(const ::testing::TestParamInfo<MouseKind>& tested) { return tested.param.name; }
INSTANTIATE_TEST_SUITE_P(Forms, Mouse, ::testing::ValuesIn(kMouseKinds), MouseKindName);
INSTANTIATE_TEST_SUITE_P(Forms, MouseCentred, ::testing::ValuesIn(kMouseKinds), MouseKindName);

TEST(TerminalStart, NoMouseLeavesTheMouseToTheTerminal) {
  REQUIRE_TMUX();
  Tmux t;
  ASSERT_TRUE(StartAtMainScreen(t, {.env = "LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color", .options = "--no-mouse"}));
  // The terminal is never asked for reports, so clicks stay its own.
  EXPECT_EQ(t.Format("#{mouse_any_flag}"), "0");
  t.Keys("Down");
  EXPECT_TRUE(WaitUntil([&] { return HighlightedRow(t) == 10; }, 5s)) << t.Cmd("capture-pane -p");
}

}  // namespace
