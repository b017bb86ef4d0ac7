#include "platform/terminal/Signals.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace tw {

namespace {

volatile std::sig_atomic_t gSignal = 0;
volatile std::sig_atomic_t gStop = 0;
volatile std::sig_atomic_t gResumed = 0;
volatile std::sig_atomic_t gResized = 0;

// The self-pipe: each handler writes a byte, so a wait that began just
// before the signal still wakes.
int gWakeRead = -1;
int gWakeWrite = -1;

// For a handler that must put the terminal back itself: prepared bytes and
// the shell's modes.
struct termios gShellModes;
bool gHaveShellModes = false;
char gRestoreBytes[256];
std::size_t gRestoreLength = 0;

struct Taken {
  struct sigaction old;
  bool installed;
};
std::array<Taken, NSIG> gTaken{};

void Wake() {
  int saved = errno;
  if (gWakeWrite >= 0) {
    ssize_t ignored = write(gWakeWrite, "s", 1);
    (void)ignored;
  }
  errno = saved;
}

void EmergencyRestore() {
  if (gRestoreLength > 0) {
    ssize_t ignored = write(STDOUT_FILENO, gRestoreBytes, gRestoreLength);
    (void)ignored;
  }
  if (gHaveShellModes) (void)tcsetattr(STDIN_FILENO, TCSADRAIN, &gShellModes);
}

void OnEndingSignal(int sig) {
  if (gSignal != 0) {
    // The first one was never acted on: the program is stuck somewhere.
    EmergencyRestore();
    (void)std::signal(sig, SIG_DFL);
    (void)raise(sig);
    return;
  }
  gSignal = sig;
  Wake();
}

// A fault or an abort: nothing after this can be trusted to run, so the
// terminal is put back here, and the earlier handler (the default: die)
// gets the signal.
void OnFatalSignal(int sig, siginfo_t* info, void* /*context*/) {
  EmergencyRestore();
  (void)sigaction(sig, &gTaken[static_cast<std::size_t>(sig)].old, nullptr);
  // A fault the processor raised happens again on return, with its details;
  // one sent by kill or abort is sent again.
  bool fault = info != nullptr && info->si_code > 0 &&
               (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL);
  if (!fault) (void)raise(sig);
}

void OnStop(int /*sig*/) {
  gStop = 1;
  Wake();
}
void OnContinue(int /*sig*/) {
  gResumed = 1;
  Wake();
}
void OnResize(int /*sig*/) {
  gResized = 1;
  Wake();
}

void OpenWakePipe() {
  if (gWakeRead >= 0) return;
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;  // waits then wake on EINTR alone
  gWakeRead = fds[0];
  gWakeWrite = fds[1];
}

void CloseWakePipe() {
  if (gWakeRead < 0) return;
  (void)close(gWakeRead);
  (void)close(gWakeWrite);
  gWakeRead = gWakeWrite = -1;
}

void DrainWakePipe() {
  char buffer[64];
  while (gWakeRead >= 0 && read(gWakeRead, buffer, sizeof buffer) > 0) {
  }
}

// The handler for sig, with its flags; false for a signal left alone.
bool ActionFor(int sig, struct sigaction& act) {
  act = {};
  sigemptyset(&act.sa_mask);
  // Reads and writes go on after a handler; the wait is woken by the
  // self-pipe (and poll is never restarted anyway).
  act.sa_flags = SA_RESTART;
  switch (EndingOf(sig)) {
    case SignalEnding::ByFlag: act.sa_handler = OnEndingSignal; return true;
    case SignalEnding::InHandler:
      act.sa_sigaction = OnFatalSignal;
      act.sa_flags = SA_SIGINFO | SA_RESTART;
      return true;
    case SignalEnding::None: break;
  }
  if (sig == SIGTSTP) act.sa_handler = OnStop;
  else if (sig == SIGCONT) act.sa_handler = OnContinue;
  else if (sig == SIGWINCH) act.sa_handler = OnResize;
  else return false;
  return true;
}

}  // namespace

SignalEnding EndingOf(int sig) {
  switch (sig) {
    case SIGABRT: case SIGSEGV: case SIGBUS: case SIGFPE: case SIGILL: case SIGSYS: case SIGTRAP:
      return SignalEnding::InHandler;
    case SIGINT: case SIGTERM: case SIGHUP: case SIGQUIT: case SIGPIPE: case SIGALRM: case SIGUSR1:
    case SIGUSR2: case SIGVTALRM: case SIGPROF: case SIGXCPU: case SIGXFSZ: case SIGIO: case SIGPWR:
    case SIGSTKFLT:
      return SignalEnding::ByFlag;
    default: break;
  }
  // The real-time signals end a program by default too.
  if (sig >= SIGRTMIN && sig <= SIGRTMAX) return SignalEnding::ByFlag;
  return SignalEnding::None;
}

void InstallSignalHandlers() {
  gHaveShellModes = tcgetattr(STDIN_FILENO, &gShellModes) == 0;
  gSignal = 0;
  gStop = 0;
  gResumed = 0;
  gResized = 0;
  OpenWakePipe();
  DrainWakePipe();
  for (int sig = 1; sig < NSIG; ++sig) {
    Taken& t = gTaken[static_cast<std::size_t>(sig)];
    struct sigaction act {};
    if (t.installed || !ActionFor(sig, act)) continue;
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) != 0) continue;
    // A signal ignored by whoever started us (nohup, no job control) stays so.
    if (sig != SIGCONT && now.sa_handler == SIG_IGN) continue;
    t.installed = sigaction(sig, &act, &t.old) == 0;
  }
}

void RemoveSignalHandlers() {
  for (int sig = 1; sig < NSIG; ++sig) {
    Taken& t = gTaken[static_cast<std::size_t>(sig)];
    if (t.installed) (void)sigaction(sig, &t.old, nullptr);
    t.installed = false;
  }
  CloseWakePipe();
}

void SetEmergencyRestore(std::string_view bytes) {
  gRestoreLength = 0;  // never half a string for a handler to find
  std::size_t length = std::min(bytes.size(), sizeof gRestoreBytes);
  std::memcpy(gRestoreBytes, bytes.data(), length);
  gRestoreLength = length;
}

std::string WithoutPadding(std::string_view capability) {
  std::string bytes;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability.substr(i, 2) == "$<") {
      std::size_t end = capability.find('>', i);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    bytes.push_back(capability[i]);
  }
  return bytes;
}

int EndingSignal() { return gSignal; }

void NoteHangup() {
  if (gSignal == 0) gSignal = SIGHUP;
}

bool SignalPending() { return gSignal != 0 || gStop != 0 || gResumed != 0 || gResized != 0; }

namespace {
bool TakeFlag(volatile std::sig_atomic_t& flag) {
  if (flag == 0) return false;
  flag = 0;
  return true;
}
}  // namespace

bool TakeStopRequest() { return TakeFlag(gStop); }
bool TakeContinued() { return TakeFlag(gResumed); }
bool TakeResized() { return TakeFlag(gResized); }

void RequestStop() {
  // As the signal would: nothing where whoever started us left it ignored
  // (no job control there to continue us).
  if (gTaken[static_cast<std::size_t>(SIGTSTP)].installed) gStop = 1;
}

void StopUntilContinued() {
  struct sigaction byDefault {};
  struct sigaction mine {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGTSTP, &byDefault, &mine);
  sigset_t stop;
  sigset_t old;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  (void)sigprocmask(SIG_UNBLOCK, &stop, &old);
  (void)raise(SIGTSTP);  // stopped here until continued
  (void)sigprocmask(SIG_SETMASK, &old, nullptr);
  sigaction(SIGTSTP, &mine, nullptr);
  gResumed = 0;
}

WaitResult AwaitInput(int fd, int timeoutMs) {
  // Emptied before the flags are looked at: a signal after this point
  // leaves a byte that wakes the poll below.
  DrainWakePipe();
  if (SignalPending()) return WaitResult::Signal;
  pollfd fds[2] = {{fd, POLLIN, 0}, {gWakeRead, POLLIN, 0}};
  int n = poll(fds, gWakeRead >= 0 ? 2 : 1, timeoutMs < 0 ? -1 : timeoutMs);
  if (n < 0) return errno == EINTR ? WaitResult::Signal : WaitResult::Hangup;
  if (n == 0) return WaitResult::Timeout;
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return WaitResult::Hangup;
  if ((fds[0].revents & POLLIN) != 0) return WaitResult::Input;
  return WaitResult::Signal;
}

}  // namespace tw
