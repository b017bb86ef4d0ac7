// TMP.QDX (the hand-off record for the tax program, or the restore record
// of a memory recovery) and the two memory measures.
#include "checklist/FirmProfileFile.h"
#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "setup/Setup.h"
#include "shell/Shell.h"

namespace tw {

namespace {

// Carries the session through a shortage of text memory: the menu position and screen settings go
// to TMP.QDX, the firm profile to its own file, the state is cleared and rebuilt, and the command
// is dispatched again. The same file name also serves the four-field hand-off record, so whichever
// was written last is what it holds.
constexpr long kTrimThreshold = 25000;

std::string TmpFile(const Program& p) { return p.ProgramDrive + "TMP.QDX"; }

void WriteRestoreRecord(Program& p) {
  p.svc.files.Write(TmpFile(p), RecordLine({
      NumberField(p.CurrentMenu), NumberField(p.SelectedItem), NumberField(p.MenuOffset),
      NumberField(p.FillChar), NumberField(p.ShadowChar), NumberField(p.ShadowColour),
      QuotedField(p.ScreenTexture), NumberField(p.ItemCount), QuotedField(p.TopicCode),
      NumberField(p.EditionOld), QuotedField(p.BannerCredit), NumberField(p.ReminderDue)}));
}

// Fields have no names in the file, so this order must match WriteRestoreRecord one for one.
void ReadRestoreRecord(Program& p) {
  FieldReader in(TmpFile(p), p.svc.files.Read(TmpFile(p)));
  p.CurrentMenu = WholeInt(in.NextNumber());
  p.SelectedItem = WholeInt(in.NextNumber());
  p.MenuOffset = WholeInt(in.NextNumber());
  p.FillChar = WholeInt(in.NextNumber());
  p.ShadowChar = WholeInt(in.NextNumber());
  p.ShadowColour = WholeInt(in.NextNumber());
  p.ScreenTexture = in.Next();
  p.ItemCount = WholeInt(in.NextNumber());
  p.TopicCode = in.Next();
  p.EditionOld = WholeInt(in.NextNumber());
  p.BannerCredit = in.Next();
  p.ReminderDue = WholeInt(in.NextNumber());
}

}  // namespace

// A recovery overwrites this record, so the TAXES command writes it afresh before the program
// ends.
void WriteHandOff(Program& p) {
  p.svc.files.Write(TmpFile(p), RecordLine({QuotedField(p.ColourDisplay), QuotedField(p.ScreenTexture),
                                            QuotedField(p.StateName), QuotedField(p.StateCode)}));
}

Next RecoverMemory(Program& p) {
  WriteRestoreRecord(p);
  SaveFirmProfile(p);
  // Both saves must come before this line, which drops the values they store.
  p.ClearState();
  p.UpperHalfLine = Repeat(223, 78);
  p.TenBlanks = Repeat(' ', 10);
  LoadDiskConfig(p);
  MakeBookTitle(p);
  LoadFirmProfile(p);
  BuildMenuTables(p);
  // Read last, so the saved values win over whatever the reloads above have set.
  ReadRestoreRecord(p);
  // Should memory still be short, the command runs anyway: recovery never
  // repeats without end.
  p.RecoveredOnce = true;
  return Next::DispatchCommand;
}

void TrimTextBuffer(Program& p) {
  // Runs before the dispatcher puts the reference list in TextLines[1]; later it would wipe that
  // list.
  if (FreeTextMemory(p) > kTrimThreshold) return;
  for (std::string& line : p.TextLines) line.clear();
}

}  // namespace tw
