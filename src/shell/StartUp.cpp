// The start-up sequence: the date check, the configuration, the title page
// once a day, the firm profile, and the hand-over to the menu loop.
#include <string>

#include "checklist/FirmProfileFile.h"
#include "platform/Basic.h"
#include "platform/Keys.h"
#include "setup/Setup.h"
#include "shell/Shell.h"
#include "ui/Vocabulary.h"

namespace tw {

namespace {

const char* const kBannerCredit = "(c) Quillmere Press";

// The wrong-clock screen; true when the user chooses to go on.
bool ShowClockWarning(Program& p) {
  Color(p, role::kPlain);
  p.screen().Cls();
  PrintAt(p, 10, 10, "YOUR CLOCK/CALENDAR MAY BE WRONG--IT SHOWS A");
  PrintAt(p, 12, 10, "CURRENT DATE OF:  " + Today(p));
  PrintAt(p, 14, 10, "DO YOU WISH TO EXIT TO DOS TO ENTER CORRECT DATE?");
  PrintAt(p, 16, 33, "[Y=YES   N=NO]");
  std::string k = WaitKeyAt(p, 16, 34);
  if (key::IsLetter(k, 'N')) return true;
  p.screen().Cls();
  PrintAt(p, 12, 10, "PLEASE ENTER CORRECT DATE BEFORE RE-STARTING THIS PROGRAM!");
  WaitKey(p);
  return false;
}

bool FirstStartToday(Program& p) { return Today(p) != p.LastStartDate; }

}  // namespace

void ComputeMonthNumber(Program& p) {
  p.MonthNumber = MonthNumberOf(Today(p));
  p.EditionMonth = kEditionMonth;
  p.AgeLimitMonth = kAgeLimitMonth;
}

Next StartUp(Program& p) {
  p.UpperHalfLine = Repeat(223, 78);
  p.TenBlanks = Repeat(' ', 10);
  p.BannerCredit = kBannerCredit;
  ComputeMonthNumber(p);
  if (p.EditionMonth > p.MonthNumber && !ShowClockWarning(p)) return Next::End;
  if (p.MonthNumber >= p.AgeLimitMonth) p.EditionOld = -1;
  LoadDiskConfig(p);
  if (p.StateField == kInstallMode) p.LastStartDate.clear();
  if (GuideBookPending(p.StateCode)) p.EditionOld = 0;
  if (p.MonthNumber >= p.AgeLimitMonth && p.AgeReminderMonth == 0)
    p.AgeReminderMonth = p.MonthNumber + 3;
  if (p.AgeReminderMonth > 0 && p.AgeReminderMonth < p.MonthNumber) p.ReminderDue = 1;
  if (FirstStartToday(p)) ShowTitleScreen(p);
  LoadFirmProfile(p);
  if (FirstStartToday(p)) WaitKey(p);
  return Next::ContinueStartUp;
}

Next ContinueStartUp(Program& p) {
  if (!p.StateName.empty()) MakeBookTitle(p);
  if (FirstStartToday(p)) {
    bool install = p.StateField == kInstallMode;
    if (!install) ConfirmDiskConfig(p);
    SaveDiskConfig(p);
    if (!install && p.ConfigChanged == 1) {
      ShowConfigSaving(p);
      Pause(p, 2);
    }
    if (install) p.StateField = p.StateName;  // install mode is over
  }
  ApplyTexture(p);
  BuildMenuTables(p);
  WriteHandOff(p);
  return ShowMainScreen(p);
}

}  // namespace tw
