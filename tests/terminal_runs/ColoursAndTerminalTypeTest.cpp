// What arrives on terminals of several kinds, in a real pseudo-terminal (a
// tmux pane): characters and colours, the bell, terminal types this system
// does not know or that cannot show the screen, and a locale that writes
// numbers with a comma.
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramPane.h"
#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;

using namespace tw::test::pane;
using tw::test::Quote;
using tw::test::Shell;

using TerminalRun = AtMainScreen;

TEST(TerminalStart, WrongClockScreenAtItsRowsAndColumns) {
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

// The main screen on a terminal of the kind.
class MainScreen : public AtMainScreen, public ::testing::WithParamInterface<Kind> {
 protected:
  Launch Launched() const override { return {.env = GetParam().env}; }
};

TEST_P(MainScreen, CellsArriveWithTheirCharactersAndColours) {
  const Kind& kind = GetParam();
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

TEST(TerminalStart, TonesRingTheBellUnlessSoundIsOff) {
  REQUIRE_TMUX();
  struct Case {
    const char* options;
    const char* bell;
  };
  for (const Case& c : {Case{"", "1"}, Case{"--no-sound", "0"}}) {
    SCOPED_TRACE(c.options);
    Tmux t;
    ASSERT_TRUE(StartAtMainScreen(t, {.options = c.options}));
    ASSERT_EQ(t.Format("#{window_bell_flag}"), "0");
    // SCRN: the command's tones, then the main screen again in the next
    // texture, without the shaded background.
    t.Keys("s s Enter");
    ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t) && t.TextAt(1, 1, 1) == " "; })) << t.Cmd("capture-pane -p");
    EXPECT_EQ(t.Format("#{window_bell_flag}"), c.bell);
  }
}

TEST(TerminalStart, ATerminalTypeThisSystemDoesNotDescribeFallsBackAndSaysSo) {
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

TEST(TerminalStart, NoTerminalTypeOrADumbOneIsRefusedWithWhatToSet) {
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
TEST(TerminalStart, NumbersAreReadTheSameUnderACommaLocale) {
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
}  // namespace
