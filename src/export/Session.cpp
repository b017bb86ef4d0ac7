#include "export/Session.h"

#include "checklist/FirmProfileFile.h"
#include "export/Errors.h"
#include "export/StateChoice.h"
#include "export/StoredFiles.h"
#include "setup/Setup.h"
#include "ui/Vocabulary.h"

namespace tw::exporting {

Session::Session(Files& files, const std::string& today)
    : clock_(today),
      printer_(NoPrinterPort()),
      program_({screen_, keyboard_, clock_, speaker_, display_, files, printer_, {}}) {}

void Session::ReadDrives() { ReadDiskConfig(program_); }

void Session::Configure(const std::string& requestedState) {
  Program& p = program_;
  ReadDiskConfig(p);
  if (!requestedState.empty()) {
    StateEntry state = StateNamed(ReadStateList(p.svc.files, p.ProgramDrive), requestedState);
    p.StateCode = state.code;
    p.StateName = state.name;
  } else if (p.StateField == kInstallMode) {
    throw Failure("no state chosen yet: start tradewise once to choose it, or give --state CODE");
  }
  MakeBookTitle(p);
  p.EditionOld = EditionOldOn(p.svc.clock.Today(), p.StateCode);
  CheckFirmProfileFile(p.svc.files, p.ProgramDrive + "FIRMINFO.QDX");
  LoadFirmProfile(p);
}

}  // namespace tw::exporting
