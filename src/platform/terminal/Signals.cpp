#include "platform/terminal/Signals.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace tw {

namespace {

volatile std::sig_atomic_t gSignal = 0;
volatile std::sig_atomic_t gStop = 0;
volatile std::sig_atomic_t gResumed = 0;

// For a second ending signal while the program never got to act on the
// first: put the terminal back with prepared bytes and die of the signal.
struct termios gShellModes;
bool gHaveShellModes = false;
char gRestoreBytes[256];
std::size_t gRestoreLength = 0;

void OnEndingSignal(int sig) {
  if (gSignal != 0) {
    if (gRestoreLength > 0) {
      ssize_t ignored = write(STDOUT_FILENO, gRestoreBytes, gRestoreLength);
      (void)ignored;
    }
    if (gHaveShellModes) (void)tcsetattr(STDIN_FILENO, TCSADRAIN, &gShellModes);
    (void)std::signal(sig, SIG_DFL);
    (void)raise(sig);
    return;
  }
  gSignal = sig;
}
void OnStop(int /*sig*/) { gStop = 1; }
void OnContinue(int /*sig*/) { gResumed = 1; }

struct Handler {
  int sig;
  void (*handler)(int);
  struct sigaction old;
  bool installed;
};
Handler gHandlers[] = {
    {SIGINT, OnEndingSignal, {}, false}, {SIGTERM, OnEndingSignal, {}, false},
    {SIGHUP, OnEndingSignal, {}, false}, {SIGTSTP, OnStop, {}, false},
    {SIGCONT, OnContinue, {}, false},
};

}  // namespace

void InstallSignalHandlers() {
  gHaveShellModes = tcgetattr(STDIN_FILENO, &gShellModes) == 0;
  gSignal = 0;
  gStop = 0;
  gResumed = 0;
  for (Handler& h : gHandlers) {
    struct sigaction now {};
    sigaction(h.sig, nullptr, &now);
    // A signal ignored by whoever started us (nohup, no job control) stays so.
    if (h.sig != SIGCONT && now.sa_handler == SIG_IGN) continue;
    struct sigaction act {};
    act.sa_handler = h.handler;
    sigemptyset(&act.sa_mask);
    act.sa_flags = 0;  // no restart: a blocked read wakes up
    h.installed = sigaction(h.sig, &act, &h.old) == 0;
  }
}

void RemoveSignalHandlers() {
  for (Handler& h : gHandlers) {
    if (h.installed) sigaction(h.sig, &h.old, nullptr);
    h.installed = false;
  }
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

bool SignalPending() { return gSignal != 0 || gStop != 0 || gResumed != 0; }

bool TakeStopRequest() {
  if (gStop == 0) return false;
  gStop = 0;
  return true;
}

bool TakeContinued() {
  if (gResumed == 0) return false;
  gResumed = 0;
  return true;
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

}  // namespace tw
