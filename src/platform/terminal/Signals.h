#pragma once
// Signals and job control. Signals are process-wide, so this state is too:
// the handlers only set flags, and the terminal's waits act on them.
#include <string>
#include <string_view>

namespace tw {

// Saves the shell's terminal modes and takes SIGINT, SIGTERM, SIGHUP,
// SIGTSTP and SIGCONT, clearing their flags. A signal ignored by whoever
// started the program stays ignored.
void InstallSignalHandlers();
// Gives the signals back to their earlier handlers.
void RemoveSignalHandlers();

// What a second ending signal writes, when the program never got to act on
// the first, before it dies of that signal (cut to 256 bytes). "" disarms.
void SetEmergencyRestore(std::string_view bytes);
// The bytes of a terminal string with its padding ("$<5>", "$<2*/>") left out.
std::string WithoutPadding(std::string_view capability);

// The ending signal that arrived (SIGINT, SIGTERM, SIGHUP), 0 for none.
int EndingSignal();
// Records a hang-up unless another ending signal came first.
void NoteHangup();
// Whether any signal is waiting to be acted on.
bool SignalPending();
// Whether SIGTSTP or SIGCONT arrived since the last call; clears the flag.
bool TakeStopRequest();
bool TakeContinued();

// Stops the process as SIGTSTP would by default and returns once it is
// continued; the SIGCONT this brings is taken, not left pending.
void StopUntilContinued();

}  // namespace tw
