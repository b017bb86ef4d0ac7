// CFIG.QDX and the dialog in which the user confirms or changes the drives.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/Basic.h"
#include "platform/Keys.h"
#include "platform/FieldReader.h"
#include "setup/Setup.h"
#include "ui/Ui.h"
#include "ui/Vocabulary.h"

namespace tw {

namespace {

const char* const kConfigFile = "CFIG.QDX";

void DerivePrefixes(Program& p) {
  p.ProgramDrive = p.DriveLetters.empty() ? "" : p.DriveLetters.substr(0, 1) + ":";
  p.TextDrive = p.DriveLetters.size() < 2 ? p.ProgramDrive : p.DriveLetters.substr(1, 1) + ":";
}

// The seven fields of CFIG.QDX as read, before any is used.
using ConfigRecord = std::array<std::string, 7>;

struct FieldRule {
  const char* label;
  std::size_t maxLength;
};

// Longer than any value the program writes: a field past its length means
// the file is not one of ours (or its fields have slipped). The state is
// written as the state list names it, however long.
constexpr FieldRule kFieldRules[7] = {{"display", 1},        {"state", kLongestStateName}, {"state code", 2},
                                      {"drives", 2},         {"last start date", 10},      {"screen texture", 2},
                                      {"age reminder month", 6}};

[[noreturn]] void BadField(const std::string& name, std::size_t index, const std::string& why) {
  throw FileError(name, "field " + std::to_string(index + 1) + " (" + kFieldRules[index].label + ") " + why);
}

bool OneOf(const std::string& value, std::initializer_list<std::string> allowed) {
  return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

enum class Kind { Digits, Letters, Capitals };

// ASCII only, whatever the locale.
bool AllOf(const std::string& value, Kind kind) {
  return std::all_of(value.begin(), value.end(), [kind](char c) {
    bool upper = c >= 'A' && c <= 'Z';
    if (kind == Kind::Digits) return c >= '0' && c <= '9';
    return kind == Kind::Capitals ? upper : upper || (c >= 'a' && c <= 'z');
  });
}

bool HasControl(const std::string& value) {
  return std::any_of(value.begin(), value.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
  });
}

bool IsDate(const std::string& d) {
  if (d.empty()) return true;
  if (d.size() != 10 || d[2] != '-' || d[5] != '-') return false;
  return AllOf(d.substr(0, 2) + d.substr(3, 2) + d.substr(6), Kind::Digits);
}

// The codes of the state list, or none when it cannot be read (only the
// state selection needs it; its own read reports that).
std::vector<std::string> StateCodes(const Files& files, const std::string& prefix) {
  std::vector<std::string> codes;
  try {
    FieldReader in(prefix + "STATENAM.QDX", files.Read(prefix + "STATENAM.QDX"));
    while (!in.AtEnd()) codes.push_back(in.Next().substr(0, 2));
  } catch (const FileError&) {
    codes.clear();
  }
  return codes;
}

bool KnownCode(const std::string& code, const std::vector<std::string>& codes) {
  if (codes.empty()) return code.size() == 2 && AllOf(code, Kind::Capitals);
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void CheckFields(const std::string& name, const ConfigRecord& f, const std::vector<std::string>& codes) {
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (HasControl(f[i])) BadField(name, i, "holds a control character");
    if (f[i].size() > kFieldRules[i].maxLength)
      BadField(name, i, "is longer than " + std::to_string(kFieldRules[i].maxLength) + " characters");
  }
  if (!OneOf(f[0], {"", kYes, kNo})) BadField(name, 0, "\"" + f[0] + "\" is not Y or N");
  bool install = f[1] == kInstallMode;
  if (!(install && f[2].empty()) && !KnownCode(f[2], codes))
    BadField(name, 2, "\"" + f[2] + "\" is not a state code of STATENAM.QDX");
  if (!AllOf(f[3], Kind::Letters)) BadField(name, 3, "\"" + f[3] + "\" is not drive letters");
  if (!IsDate(f[4])) BadField(name, 4, "\"" + f[4] + "\" is not a date MM-DD-YYYY");
  if (!OneOf(f[5], {"", texture::kShaded, texture::kPlain, texture::kMonochrome, texture::kNoShadows})) BadField(name, 5, "\"" + f[5] + "\" is not Y, N, NC or NS");
  if (!AllOf(f[6], Kind::Digits)) BadField(name, 6, "\"" + f[6] + "\" is not a whole number");
}

// Reads and checks CFIG.QDX; an impossible field ends the program with a
// report naming it, before anything is shown or written.
ConfigRecord ReadConfigRecord(const Files& files, const std::string& prefix) {
  std::string name = prefix + kConfigFile;
  FieldReader in(name, files.Read(name));
  ConfigRecord f;
  for (std::string& field : f) field = in.Next();
  CheckFields(name, f, StateCodes(files, prefix));
  return f;
}

// One typed character, with the cursor on the answer's place; "" for any
// other key.
std::string ReadKeyChar(Program& p, int row, int col) {
  std::string k = WaitKeyAt(p, row, col);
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
  char letter = ReadDriveLetter(p, 18, 46);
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
    char letter = ReadDriveLetter(p, 14 + d, 47);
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

void ReadDiskConfig(Program& p) {
  ConfigRecord f = ReadConfigRecord(p.svc.files, p.ProgramDrive);
  p.ColourDisplay = f[0];
  p.StateField = f[1];
  p.StateCode = f[2];
  p.DriveLetters = f[3];
  p.LastStartDate = f[4];
  p.ScreenTexture = f[5];
  p.AgeReminderMonth = WholeInt(LeadingValue(f[6]));
  DerivePrefixes(p);
  if (p.ScreenTexture.empty()) p.ScreenTexture = texture::kMonochrome;
  p.ColourDisplay = p.svc.display.IsMonochrome() ? kNo : kYes;
  if (p.StateField != kInstallMode) p.StateName = p.StateField;
}

void LoadDiskConfig(Program& p) {
  ReadDiskConfig(p);
  if (p.StateField != kInstallMode) return;
  ConfirmDiskConfig(p);
  ShowConfigSaving(p);
  Pause(p, 2);
  SelectState(p);
}

void CheckDiskConfig(const Files& files) { static_cast<void>(ReadConfigRecord(files, "")); }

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

char ReadDriveLetter(Program& p, int row, int col) {
  for (;;) {
    std::string k = ReadKeyChar(p, row, col);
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
    // The cursor on the Y of "[Y/N]".
    while (!key::IsLetter(answer, 'Y') && !key::IsLetter(answer, 'N')) answer = ReadKeyChar(p, 17, 58);
    if (key::IsLetter(answer, 'Y')) return;
    p.ConfigChanged = 1;
    DrawConfigHeading(p);
    PrintAt(p, 10, 47, "Are you running the program");
    PrintAt(p, 12, 48, "from 1 drive or 2 drives?");
    PrintAt(p, 14, 53, "(PRESS " + NumberForm(1) + " OR " + NumberForm(2) + ")");
    std::string drives;
    while (drives != "1" && drives != "2") drives = ReadKeyChar(p, 14, 61);  // on the 1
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
