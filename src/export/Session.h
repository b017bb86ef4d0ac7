#pragma once
// The program an export reads with, on services that need no terminal: its
// state as the configuration (or --state) gives it, the state's guide book,
// the edition's age on the day, and the firm profile.
#include <string>

#include "export/NoTerminal.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "ui/Program.h"

namespace tw::exporting {

class Session {
 public:
  Session(Files& files, const std::string& today);

  // Reads CFIG.QDX (never its install dialog) and FIRMINFO.QDX; the state
  // is `requestedState` when given. A home still in install mode with no
  // state requested is a failure that says so.
  void Configure(const std::string& requestedState);
  // The drives alone, for what needs no state.
  void ReadDrives();

  Program& program() { return program_; }

 private:
  Screen screen_;
  NoKeyboard keyboard_;
  FixedDateClock clock_;
  NoSpeaker speaker_;
  ColourDisplay display_;
  Printer printer_;
  Program program_;
};

}  // namespace tw::exporting
