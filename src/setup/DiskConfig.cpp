// CFIG.QDX and the dialog in which the user confirms or changes the drives.
#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "setup/Setup.h"
#include "ui/Ui.h"

namespace tw {

namespace {

const char* const kConfigFile = "CFIG.QDX";

void DerivePrefixes(Program& p) {
  p.ProgramDrive = p.DriveLetters.empty() ? "" : p.DriveLetters.substr(0, 1) + ":";
  p.TextDrive = p.DriveLetters.size() < 2 ? p.ProgramDrive : p.DriveLetters.substr(1, 1) + ":";
}

std::string ReadKeyChar(Program& p) {
  std::string k = WaitKey(p);
  return k.size() == 1 ? k : std::string();
}

void ShowConfiguration(Program& p) {
  std::string d = p.DriveLetters;
  std::string description = "ALL PROGRAM FILES ON DRIVE " + d.substr(0, 1) + ":";
  if (d.size() >= 2 && d[0] != d[1])
    description = " FILES ON TWO DRIVES, " + d.substr(0, 1) + " AND " + d.substr(1, 1);
  Color(p, role::kWindow);
  PrintAt(p, 10, 49, "`TRADEWISE'");
  PrintAt(p, 11, 51, "Program Files Setup:");
  PrintAt(p, 13, 46, description);
  PrintAt(p, 16, 46, "Is the current configuration");
  PrintAt(p, 17, 46, "correct?   [Y/N]");
}

void AskOneDrive(Program& p) {
  PrintAt(p, 18, 46, Chr(16) + " WHICH DRIVE? (A,B,C,D etc.)");
  char letter = ReadDriveLetter(p);
  p.DriveLetters = std::string(2, letter);
}

void AskTwoDrives(Program& p) {
  Pause(p, 2);
  DrawConfigHeading(p);
  p.DriveLetters.clear();
  for (int d = 1; d <= 2; ++d) {
    PrintAt(p, 10, 47, "Files from DISKETTE #" + NumberForm(d));
    PrintAt(p, 11, 47, "are in which disk drive?");
    PrintAt(p, 13, 47, "SELECT DRIVE (A,B,C,D etc.)");
    ShowAnswerMarker(p, 14 + d, 47);
    Color(p, role::kWindow);
    char letter = ReadDriveLetter(p);
    p.DriveLetters.push_back(letter);
    PrintAt(p, 14 + d, 46, "DISKETTE #" + std::to_string(d) + " FILES IN DRIVE " + letter + ":");
  }
  PrintAt(p, 18, 47, "(PRESS ANY KEY TO CONTINUE)");
  WaitKey(p);
}

}  // namespace

std::string DiskConfigBytes(const Program& p) {
  return RecordLine({QuotedField(p.ColourDisplay), QuotedField(p.StateName),
                     QuotedField(p.StateCode), QuotedField(p.DriveLetters),
                     QuotedField(p.LastStartDate), QuotedField(p.ScreenTexture),
                     NumberField(p.AgeReminderMonth)});
}

void LoadDiskConfig(Program& p) {
  std::string name = p.ProgramDrive + kConfigFile;
  FieldReader in(name, p.svc.files.Read(name));
  p.ColourDisplay = in.Next();
  p.StateField = in.Next();
  p.StateCode = in.Next();
  p.DriveLetters = in.Next();
  p.LastStartDate = in.Next();
  p.ScreenTexture = in.Next();
  p.AgeReminderMonth = WholeInt(in.NextNumber());
  DerivePrefixes(p);
  if (p.ScreenTexture.empty()) p.ScreenTexture = "NC";
  p.ColourDisplay = p.svc.display.IsMonochrome() ? "N" : "Y";
  if (p.StateField != "INSTALL") {
    p.StateName = p.StateField;
    return;
  }
  ConfirmDiskConfig(p);
  ShowConfigSaving(p);
  Pause(p, 2);
  SelectState(p);
}

void WriteDiskConfig(Program& p) { p.svc.files.Write(p.ProgramDrive + kConfigFile, DiskConfigBytes(p)); }

void SaveDiskConfig(Program& p) {
  p.LastStartDate = Today(p);
  WriteDiskConfig(p);
}

void DrawConfigHeading(Program& p) {
  DrawDialogWindow(p);
  PrintAt(p, 8, 49, role::kWindowTitle, "  CONFIGURATION INFO:  ");
  Color(p, role::kWindow);
}

char ReadDriveLetter(Program& p) {
  for (;;) {
    std::string k = ReadKeyChar(p);
    if (k.empty()) continue;
    int code = static_cast<unsigned char>(k[0]);
    if (code > 96) code -= 32;
    if (code >= 65 && code <= 90) return static_cast<char>(code);
  }
}

void ConfirmDiskConfig(Program& p) {
  Color(p, role::kCyanFill);
  p.screen().Cls();
  for (;;) {
    DrawConfigHeading(p);
    if (p.DriveLetters.empty()) {
      p.DriveLetters = "AB";
      p.ProgramDrive = "A:";
      p.TextDrive = "B:";
    }
    ShowConfiguration(p);
    std::string answer;
    while (answer != "Y" && answer != "y" && answer != "N" && answer != "n") answer = ReadKeyChar(p);
    if (answer == "Y" || answer == "y") return;
    p.ConfigChanged = 1;
    DrawConfigHeading(p);
    PrintAt(p, 10, 47, "Are you running the program");
    PrintAt(p, 12, 48, "from 1 drive or 2 drives?");
    PrintAt(p, 14, 53, "(PRESS " + NumberForm(1) + " OR " + NumberForm(2) + ")");
    std::string drives;
    while (drives != "1" && drives != "2") drives = ReadKeyChar(p);
    int count = drives == "1" ? 1 : 2;
    PrintAt(p, 16, 53, NumberForm(count) + "DRIVE" + (count == 2 ? "S" : "") + " SELECTED....");
    if (count == 1) AskOneDrive(p);
    else AskTwoDrives(p);
    p.ProgramDrive = p.DriveLetters.substr(0, 1) + ":";
    p.TextDrive = p.DriveLetters.substr(1, 1) + ":";
  }
}

void ShowConfigSaving(Program& p) {
  PrintAt(p, 18, 47, role::kProgress, Chr(16) + " SAVING TO FILE " + p.ProgramDrive + kConfigFile);
  p.ConfigChanged = 0;
}

}  // namespace tw
