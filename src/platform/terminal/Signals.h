#pragma once
// Signals and job control. Signals are process-wide, so this state is too:
// the handlers set flags and wake the terminal's wait, which acts on them.
#include <string>
#include <string_view>

namespace tw {

// Saves the shell's terminal modes and takes the signals that end the
// program, SIGTSTP, SIGCONT and SIGWINCH, clearing their flags. A signal
// ignored by whoever started the program stays ignored.
void InstallSignalHandlers();
// Gives the signals back to their earlier handlers.
void RemoveSignalHandlers();

// What puts the terminal back from inside a handler: on a second ending
// signal the program never got to act on, and on a fatal one (SIGABRT,
// SIGSEGV and the like), before the program dies of it (cut to 256 bytes).
// "" disarms.
void SetEmergencyRestore(std::string_view bytes);
// The bytes of a terminal string with its padding ("$<5>", "$<2*/>") left out.
std::string WithoutPadding(std::string_view capability);

// Whether the program ends on sig by way of the flag (main restores the
// terminal and exits with 128 + sig), or dies of it in the handler right
// after the terminal is put back, for faults and aborts it cannot go on from.
enum class SignalEnding { None, ByFlag, InHandler };
SignalEnding EndingOf(int sig);

// The ending signal that arrived, 0 for none.
int EndingSignal();
// Records a hang-up unless another ending signal came first.
void NoteHangup();
// Whether any signal is waiting to be acted on.
bool SignalPending();
// Whether SIGTSTP, SIGCONT or SIGWINCH arrived since the last call; clears
// the flag.
bool TakeStopRequest();
bool TakeContinued();
bool TakeResized();
// A stop asked for from the keyboard (Ctrl-Z): handled as SIGTSTP is, and
// like it nothing while SIGTSTP is left ignored.
void RequestStop();

// Stops the process as SIGTSTP would by default and returns once it is
// continued; the SIGCONT this brings is taken, not left pending.
void StopUntilContinued();

enum class WaitResult { Input, Signal, Timeout, Hangup };
// Blocks until fd has input, a signal is to be acted on, or timeoutMs
// passes (negative: no time limit). One system call, so an idle program
// wakes for nothing but these.
WaitResult AwaitInput(int fd, int timeoutMs);

}  // namespace tw
