// Printing through a command in a real pseudo-terminal (a tmux pane): what
// the command says never lands on the screen, its error shows in the
// program's own message, and the viewer goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using tw::test::Shell;

using tw::test::Quote;

// One tmux server of our own with one 80 x 25 pane, read as plain text.
class Pane {
 public:
  ~Pane() { Cmd("kill-server"); }
  const fs::path& Dir() const { return scratch_.path(); }
  std::string Cmd(const std::string& args) {
    return Shell("env -u TMUX SHELL=/bin/sh tmux -S " + Quote((Dir() / "tmux.sock").string()) + " -f /dev/null " +
                 args + " 2>/dev/null");
  }
  void Start(const std::string& command) { Cmd("new-session -d -x 80 -y 25 " + Quote(command)); }
  void Keys(const std::string& keys) { Cmd("send-keys " + keys); }
  std::string Screen() { return Cmd("capture-pane -p"); }
  // Waits for the text to appear (or, given `other`, either text; or, when
  // `gone`, for it to go); the screen as last seen.
  std::string WaitFor(const std::string& text, const std::string& other = "", bool gone = false) {
    auto end = std::chrono::steady_clock::now() + 10s;
    auto done = [&](const std::string& screen) {
      bool seen = screen.find(text) != std::string::npos || (!other.empty() && screen.find(other) != std::string::npos);
      return seen != gone;
    };
    std::string screen = Screen();
    while (!done(screen) && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(30ms);
      screen = Screen();
    }
    return screen;
  }

 private:
  // Short: the socket path inside it must fit in a socket address.
  tw::test::TempDir scratch_{"tw-print", 90};
};

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(PrintingRun, ATalkativeFailingCommandStaysOffTheScreen) {
  if (Shell("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  Pane pane;
  fs::path home = pane.Dir() / "home";
  fs::create_directories(home);
  std::ofstream(home / "CFIG.QDX", std::ios::binary) << "\"Y\",\"OHIO\",\"OH\",\"CC\",\"03-15-1990\",\"Y\",0\r\n";
  pane.Start("env -u NO_COLOR LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=tmux-256color " + Quote(TRADEWISE_BINARY) +
             " --home " + Quote(home.string()) + " --data " + Quote(TRADEWISE_SOURCE_DATA) +
             " --date 03-15-1990 --printer " + Quote("|sh -c \"echo noise; echo fault >&2; exit 3\"") +
             "; exec sleep 600");
  ASSERT_NE(pane.WaitFor("F1-HELP").find("F1-HELP"), std::string::npos) << pane.Screen();
  pane.Keys("Right");
  pane.WaitFor("Business Start Up MENU");
  pane.Keys("Enter");
  ASSERT_NE(pane.WaitFor("TEXT VIEWING WINDOW").find("TEXT VIEWING WINDOW"), std::string::npos) << pane.Screen();
  pane.Keys("Escape");
  pane.WaitFor("EXIT BACK TO MENU");
  pane.Keys("P");
  ASSERT_NE(pane.WaitFor("BEGIN PRINTING").find("BEGIN PRINTING"), std::string::npos) << pane.Screen();
  pane.Keys("Enter");
  // However soon the command stops reading: at once, or after a page.
  std::string screen = pane.WaitFor("PRINTER NOT READY", "PRINT NEXT PAGE");
  if (screen.find("PRINT NEXT PAGE") != std::string::npos) {
    pane.Keys("Space");
    screen = pane.WaitFor("PRINTER NOT READY");
  }
  EXPECT_NE(screen.find("PRINTER NOT READY: fault"), std::string::npos) << screen;
  EXPECT_EQ(Count(screen, "fault"), 1u) << screen;
  EXPECT_EQ(Count(screen, "noise"), 0u) << screen;

  pane.Keys("Space");
  screen = pane.WaitFor("PRINTER NOT READY", "", true);
  EXPECT_EQ(screen.find("PRINTER NOT READY"), std::string::npos) << screen;
  EXPECT_EQ(Count(screen, "fault") + Count(screen, "noise"), 0u) << screen;
  pane.Keys("Escape");
  pane.WaitFor("EXIT BACK TO MENU");
  pane.Keys("Escape");
  screen = pane.WaitFor("TEXT VIEWING WINDOW", "", true);
  EXPECT_NE(screen.find("Business Start Up MENU"), std::string::npos) << "the viewer went on, back to its menu\n"
                                                                      << screen;
}

}  // namespace
