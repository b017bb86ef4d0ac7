// The terminal put back on every way out of the program, and the signals
// that stop, continue, wake and end it, in a real pseudo-terminal (a tmux
// pane).
#include <signal.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "ProgramPane.h"
#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using namespace tw::test::pane;
using tw::test::Quote;

using TerminalRun = AtMainScreen;

TEST(TerminalStart, RestoredOnEveryWayOut) {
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

// GNU screen in a tmux pane, as screen is by default: without an alternate
// screen, though its terminal description offers one. The session goes
// when the test does.
class ScreenWithoutAlternateScreen {
 public:
  explicit ScreenWithoutAlternateScreen(Tmux& t) : t_(t), sockets_(t.Dir() / "screens") {
    fs::create_directories(sockets_);
    fs::permissions(sockets_, fs::perms::owner_all, fs::perm_options::replace);  // as screen demands
    std::ofstream(t.Dir() / "screenrc") << "startup_message off\naltscreen off\nterm screen\n";
  }
  ~ScreenWithoutAlternateScreen() { tw::test::Shell(Env() + " screen -S tw -X quit >/dev/null 2>&1"); }
  ScreenWithoutAlternateScreen(const ScreenWithoutAlternateScreen&) = delete;
  ScreenWithoutAlternateScreen& operator=(const ScreenWithoutAlternateScreen&) = delete;

  // Runs the command in the session's one window, which stays open a while
  // after it.
  void Start(const std::string& command) {
    t_.Start(Env() + " screen -c " + Quote((t_.Dir() / "screenrc").string()) + " -S tw sh -c " +
             Quote(command + "; exec sleep 60"));
  }

 private:
  std::string Env() const { return "env -u STY -u TMUX SCREENDIR=" + Quote(sockets_.string()); }
  Tmux& t_;
  fs::path sockets_;
};

// Whatever way the program ends, the screen is cleared before it is left:
// on a terminal without an alternate screen only the shell's own output
// (here a stand-in prompt) is left.
TEST(TerminalStart, NothingIsLeftWhereTheTerminalHasNoAlternateScreen) {
  REQUIRE_TMUX();
  if (tw::test::Shell("command -v screen").empty()) {
    if (std::getenv("CI") != nullptr) FAIL() << "GNU screen is not installed";
    GTEST_SKIP() << "GNU screen is not installed";
  }
  struct Ending {
    const char* what;
    std::function<void(Tmux&, int pid)> end;
    std::string status;
  };
  const Ending endings[] = {
      {"END",
       [](Tmux& t, int) {
         t.Keys("Up Enter");
         WaitUntil([&] { return Joined(t).find("Hit any key") != std::string::npos; });
         t.Keys("x");
       },
       "0"},
      {"SIGTERM", [](Tmux&, int pid) { kill(pid, SIGTERM); }, "143"},
      // Put back from the signal handler.
      {"SIGABRT", [](Tmux&, int pid) { kill(pid, SIGABRT); }, "134"},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.what);
    Tmux t;
    ScreenWithoutAlternateScreen screen(t);
    ConfiguredHome(t.Dir() / "home");
    // The shell's own messages (of a signal the program died of) are not
    // what is looked for.
    screen.Start("exec 2>/dev/null; ulimit -c 0; env -u NO_COLOR LANG=C.UTF-8 LC_ALL=C.UTF-8 " +
                 Quote(TRADEWISE_BINARY) + " --home " + Quote((t.Dir() / "home").string()) + " --data " +
                 Quote(TRADEWISE_SOURCE_DATA) + " --date 03-15-1990; echo $? > " +
                 Quote((t.Dir() / "rc").string()) + "; printf 'after$ '");
    ASSERT_TRUE(WaitUntil([&] { return OnMainScreen(t); })) << t.Cmd("capture-pane -p");
    int pid = DescendantNamed(t.PanePid(), "tradewise");
    ASSERT_GT(pid, 0);
    e.end(t, pid);
    ASSERT_TRUE(WaitUntil([&] { return !ReadFile(t.Dir() / "rc").empty(); })) << t.Cmd("capture-pane -p");
    EXPECT_EQ(ReadFile(t.Dir() / "rc"), e.status + "\n");
    ASSERT_TRUE(WaitUntil([&] { return Joined(t).find("after$") != std::string::npos; }));
    std::string shown;  // the rows that hold anything, without their trailing blanks
    for (const std::string& row : t.Text())
      if (row.find_first_not_of(' ') != std::string::npos) shown += row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
    EXPECT_EQ(shown, "after$\n");
  }
}

TEST(TerminalStart, StopGivesTheShellItsTerminalAndContinueRedraws) {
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

TEST(TerminalStart, CtrlZStopsAsTheSignalDoes) {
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

// TAXES ends the program at once; once the terminal is back, one line says
// where the hand-off record is and that its program is not part of this one.
TEST_F(TerminalRun, TaxesSaysWhatItDidOnceTheTerminalIsBack) {
  t.Keys("t");
  ASSERT_TRUE(WaitUntil([&] { return HighlightedRow(t) == 13; }, 5s)) << t.Cmd("capture-pane -p");
  t.Keys("Enter");
  ASSERT_TRUE(WaitUntil([&] { return !ReadFile(t.Dir() / "stty").empty(); })) << t.Cmd("capture-pane -p");
  EXPECT_EQ(ReadFile(t.Dir() / "rc"), "0\n");
  ExpectTerminalRestored(t, ReadFile(t.Dir() / "stty"));
  const std::string record = (t.Dir() / "home" / "TMP.QDX").string();
  // The pane wraps the line at its width: compared without blanks.
  auto unspaced = [](std::string text) {
    std::erase(text, ' ');
    return text;
  };
  EXPECT_NE(unspaced(Joined(t)).find(unspaced("The hand-off record for the tax-calculation program is in " + record +
                                              "; that program is not part of TRADEWISE.")),
            std::string::npos)
      << Joined(t);
}

// While a worksheet is open Ctrl-\ typed is a key like the other control
// keys, dropped in the field, and the worksheet stays with its text; the
// signal sent from outside still ends the program, the terminal put back.
TEST_F(TerminalRun, CtrlBackslashInAWorksheetIsDroppedAndSigquitStillEnds) {
  ASSERT_TRUE(TypingInNewMarketingWorksheet(t)) << t.Cmd("capture-pane -p");
  t.Cmd("send-keys -l ab");
  t.Keys("-H 1c");
  t.Cmd("send-keys -l cd");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(16, 24, 4) == "abcd"; }, 5s)) << t.Cmd("capture-pane -p");
  // Stored, then Ctrl-\ between lines too.
  t.Keys("Enter");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(14, 24, 5) == "abcd "; }, 5s)) << t.Cmd("capture-pane -p");
  t.Keys("-H 1c");
  std::this_thread::sleep_for(300ms);
  t.Keys("Up");
  ASSERT_TRUE(WaitUntil([&] { return t.TextAt(15, 24, 5) == "abcd "; }, 5s)) << t.Cmd("capture-pane -p");
  const int pid = DescendantNamed(t.PanePid(), "tradewise");
  ASSERT_GT(pid, 0) << "still running";

  kill(pid, SIGQUIT);
  ASSERT_TRUE(WaitUntil([&] { return !ReadFile(t.Dir() / "stty").empty(); }, 5s)) << t.Cmd("capture-pane -p");
  EXPECT_EQ(ReadFile(t.Dir() / "rc"), "131\n");
  ExpectTerminalRestored(t, ReadFile(t.Dir() / "stty"));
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

TEST_F(TerminalRun, IdleBlocksWithoutWakingAndSignalsStillActAtOnce) {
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
}  // namespace
