// What each signal does to the program, the bytes written to put the
// terminal back when one ends it, and the wait that signals wake.
#include "platform/terminal/Signals.h"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tw {
namespace {

TEST(Signals, RestoreBytesLeaveOutPadding) {
  struct Case {
    const char* capability;
    const char* bytes;
  };
  const Case cases[] = {
      {"", ""},
      {"\x1b[?12l\x1b[?25h", "\x1b[?12l\x1b[?25h"},
      {"\x1b[m$<2>", "\x1b[m"},
      {"$<5*/>\x1b[?1049l", "\x1b[?1049l"},
      {"a$<1>b$<20/>c", "abc"},
      {"$5", "$5"},          // a dollar that starts no padding
      {"x$", "x$"},          // at the very end
      {"x$<3", "x$<3"},      // not closed: kept as it is
      {"$$<3>y", "$y"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutPadding(c.capability), c.bytes) << c.capability;
}

TEST(Signals, EachEndingSignalEndsTheProgramOneWay) {
  struct Case {
    int sig;
    SignalEnding ending;
  };
  const Case cases[] = {
      {SIGINT, SignalEnding::ByFlag},     {SIGTERM, SignalEnding::ByFlag},   {SIGHUP, SignalEnding::ByFlag},
      {SIGQUIT, SignalEnding::ByFlag},    {SIGPIPE, SignalEnding::ByFlag},   {SIGUSR1, SignalEnding::ByFlag},
      {SIGALRM, SignalEnding::ByFlag},    {SIGXCPU, SignalEnding::ByFlag},   {SIGRTMIN, SignalEnding::ByFlag},
      {SIGRTMAX, SignalEnding::ByFlag},   {SIGABRT, SignalEnding::InHandler}, {SIGSEGV, SignalEnding::InHandler},
      {SIGBUS, SignalEnding::InHandler},  {SIGFPE, SignalEnding::InHandler}, {SIGILL, SignalEnding::InHandler},
      // Job control, resizes and children are not endings; KILL and STOP
      // cannot be caught.
      {SIGTSTP, SignalEnding::None},      {SIGCONT, SignalEnding::None},     {SIGWINCH, SignalEnding::None},
      {SIGCHLD, SignalEnding::None},      {SIGTTIN, SignalEnding::None},     {SIGURG, SignalEnding::None},
      {SIGKILL, SignalEnding::None},      {SIGSTOP, SignalEnding::None},
  };
  for (const Case& c : cases) EXPECT_EQ(EndingOf(c.sig), c.ending) << strsignal(c.sig);
}

// The handlers are the process's while this lives.
class Handlers {
 public:
  Handlers() { InstallSignalHandlers(); }
  ~Handlers() { RemoveSignalHandlers(); }
  Handlers(const Handlers&) = delete;
  Handlers& operator=(const Handlers&) = delete;
};

class Pipe {
 public:
  Pipe() { EXPECT_EQ(pipe(fds_), 0); }
  ~Pipe() {
    for (int fd : fds_)
      if (fd >= 0) close(fd);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  int Read() const { return fds_[0]; }
  void Write(const char* text) { EXPECT_GT(write(fds_[1], text, strlen(text)), 0); }
  void CloseWrite() {
    close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  int fds_[2] = {-1, -1};
};

TEST(AwaitInput, EndsOnInputATimeoutOrASignalAndTellsWhich) {
  using namespace std::chrono_literals;
  using SteadyClock = std::chrono::steady_clock;
  Handlers handlers;
  Pipe in;
  EXPECT_EQ(AwaitInput(in.Read(), 0), WaitResult::Timeout);
  EXPECT_EQ(AwaitInput(in.Read(), 30), WaitResult::Timeout);

  // A signal that came before the wait began ends it at once, until taken.
  ASSERT_EQ(raise(SIGWINCH), 0);
  EXPECT_EQ(AwaitInput(in.Read(), -1), WaitResult::Signal);
  EXPECT_TRUE(TakeResized());
  EXPECT_FALSE(TakeResized());

  // One arriving during a wait without a time limit, from another thread.
  auto start = SteadyClock::now();
  std::thread later([] {
    std::this_thread::sleep_for(100ms);
    kill(getpid(), SIGWINCH);
  });
  WaitResult woken = AwaitInput(in.Read(), 10000);
  later.join();
  EXPECT_EQ(woken, WaitResult::Signal);
  EXPECT_LT(SteadyClock::now() - start, 5s);
  EXPECT_TRUE(TakeResized());

  // Input, even with a signal's byte still in the self-pipe.
  ASSERT_EQ(raise(SIGCONT), 0);
  EXPECT_TRUE(TakeContinued());
  in.Write("k");
  EXPECT_EQ(AwaitInput(in.Read(), -1), WaitResult::Input);
  char k = 0;
  EXPECT_EQ(read(in.Read(), &k, 1), 1);
  in.CloseWrite();
  EXPECT_EQ(AwaitInput(in.Read(), -1), WaitResult::Hangup);

  // An ending signal stays pending: every wait ends until the program acts.
  ASSERT_EQ(raise(SIGUSR1), 0);
  EXPECT_EQ(EndingSignal(), SIGUSR1);
  EXPECT_EQ(AwaitInput(in.Read(), -1), WaitResult::Signal);
  EXPECT_EQ(AwaitInput(in.Read(), -1), WaitResult::Signal);
}

// Ctrl-Z asks for the stop the waits act on, as SIGTSTP does; and like the
// signal it does nothing where whoever started the program left SIGTSTP
// ignored (no job control there to continue it).
TEST(Signals, AStopAskedForFromTheKeyboardFollowsTheSignal) {
  {
    Handlers handlers;
    RequestStop();
    EXPECT_TRUE(SignalPending());
    EXPECT_TRUE(TakeStopRequest());
    EXPECT_FALSE(TakeStopRequest());
  }
  struct sigaction ignore {};
  struct sigaction before {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ASSERT_EQ(sigaction(SIGTSTP, &ignore, &before), 0);
  {
    Handlers handlers;
    RequestStop();
    EXPECT_FALSE(SignalPending());
    EXPECT_FALSE(TakeStopRequest());
  }
  (void)sigaction(SIGTSTP, &before, nullptr);
}

}  // namespace
}  // namespace tw
