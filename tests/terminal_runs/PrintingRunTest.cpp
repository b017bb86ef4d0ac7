// Printing through a command in a real pseudo-terminal (a tmux pane): what
// the command says never lands on the screen, its error shows in the
// program's own message, and the viewer goes on.
#include <gtest/gtest.h>

#include <string>

#include "ProgramPane.h"
#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;
using namespace tw::test::pane;
using tw::test::Quote;

// The screen once the text appears (or, given `other`, either text; or,
// when `gone`, once it has gone), or as last seen after ten seconds.
std::string WaitFor(Tmux& t, const std::string& text, const std::string& other = "", bool gone = false) {
  std::string screen;
  WaitUntil([&] {
    screen = t.Cmd("capture-pane -p");
    bool seen = screen.find(text) != std::string::npos || (!other.empty() && screen.find(other) != std::string::npos);
    return seen != gone;
  });
  return screen;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(PrintingRun, ATalkativeFailingCommandStaysOffTheScreen) {
  REQUIRE_TMUX();
  Tmux pane;
  ConfiguredHome(pane.Dir() / "home");
  pane.Start(ProgramCommand(pane, kUtf8Env, "03-15-1990",
                            "--printer " + Quote("|sh -c \"echo noise; echo fault >&2; exit 3\"")));
  ASSERT_NE(WaitFor(pane, "F1-HELP").find("F1-HELP"), std::string::npos) << pane.Cmd("capture-pane -p");
  pane.Keys("Right");
  WaitFor(pane, "Business Start Up MENU");
  pane.Keys("Enter");
  ASSERT_NE(WaitFor(pane, "TEXT VIEWING WINDOW").find("TEXT VIEWING WINDOW"), std::string::npos) << pane.Cmd("capture-pane -p");
  pane.Keys("Escape");
  WaitFor(pane, "EXIT BACK TO MENU");
  pane.Keys("P");
  ASSERT_NE(WaitFor(pane, "BEGIN PRINTING").find("BEGIN PRINTING"), std::string::npos) << pane.Cmd("capture-pane -p");
  pane.Keys("Enter");
  // However soon the command stops reading: at once, or after a page.
  std::string screen = WaitFor(pane, "PRINTER NOT READY", "PRINT NEXT PAGE");
  if (screen.find("PRINT NEXT PAGE") != std::string::npos) {
    pane.Keys("Space");
    screen = WaitFor(pane, "PRINTER NOT READY");
  }
  EXPECT_NE(screen.find("PRINTER NOT READY: fault"), std::string::npos) << screen;
  EXPECT_EQ(Count(screen, "fault"), 1u) << screen;
  EXPECT_EQ(Count(screen, "noise"), 0u) << screen;

  pane.Keys("Space");
  screen = WaitFor(pane, "PRINTER NOT READY", "", true);
  EXPECT_EQ(screen.find("PRINTER NOT READY"), std::string::npos) << screen;
  EXPECT_EQ(Count(screen, "fault") + Count(screen, "noise"), 0u) << screen;
  pane.Keys("Escape");
  WaitFor(pane, "EXIT BACK TO MENU");
  pane.Keys("Escape");
  screen = WaitFor(pane, "TEXT VIEWING WINDOW", "", true);
  EXPECT_NE(screen.find("Business Start Up MENU"), std::string::npos) << "the viewer went on, back to its menu\n"
                                                                      << screen;
}

// The default printer file is made by the first printout, private, and not
// at every start.
TEST(PrintingRun, ThePrinterFileComesWithTheFirstPrintout) {
  REQUIRE_TMUX();
  Tmux pane;
  ASSERT_TRUE(StartAtMainScreen(pane));
  const fs::path file = pane.Dir() / "home" / "PRINTER.TXT";
  EXPECT_FALSE(fs::exists(file)) << "made at the start";
  pane.Keys("Right");
  WaitFor(pane, "Business Start Up MENU");
  pane.Keys("Enter");
  WaitFor(pane, "TEXT VIEWING WINDOW");
  pane.Keys("Escape");
  WaitFor(pane, "EXIT BACK TO MENU");
  pane.Keys("P");
  WaitFor(pane, "BEGIN PRINTING");
  pane.Keys("Enter");
  std::string screen = WaitFor(pane, "PRINTING COMPLETED", "PRINT NEXT PAGE");
  if (screen.find("PRINT NEXT PAGE") != std::string::npos) pane.Keys("Space");
  ASSERT_NE(WaitFor(pane, "PRINTING COMPLETED").find("PRINTING COMPLETED"), std::string::npos);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(ReadFile(file).find("MONEY SOURCES"), std::string::npos);
}

}  // namespace
