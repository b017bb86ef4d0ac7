#pragma once
// Setup and locale: the disk configuration, the state selection, the title,
// age warning and exit screens.
#include <string>

#include "platform/FieldReader.h"
#include "ui/Next.h"
#include "ui/Program.h"

namespace tw {

// CFIG.QDX.
void LoadDiskConfig(Program& p);
// CFIG.QDX's fields into the program, as LoadDiskConfig takes them, without
// the drive dialog and the state choice of install mode (StateField then
// stays kInstallMode and StateName empty).
void ReadDiskConfig(Program& p);
// Reads CFIG.QDX as the start-up will and throws the FileError that
// reading would (an unreadable file, an impossible field), before any screen.
void CheckDiskConfig(const Files& files);
void WriteDiskConfig(Program& p);
void SaveDiskConfig(Program& p);
std::string DiskConfigBytes(const Program& p);
void ConfirmDiskConfig(Program& p);
void ShowConfigSaving(Program& p);
void DrawConfigHeading(Program& p);
// A drive letter, upper case; the cursor waits at (row, col).
char ReadDriveLetter(Program& p, int row, int col);

// State selection.
// A state list entry is one field: the code, a blank, then the name.
constexpr std::size_t kLongestStateName = kMaxField - 3;
void SelectState(Program& p);
void MakeBookTitle(Program& p);
// The five lines of the update notice into TextLines 17 to 21.
void WriteUpdateNotice(Program& p);

// The edition's age: months counted so that January 1990 is 13, from a
// date MM-DD-YYYY.
int MonthNumberOf(const std::string& date);
inline constexpr int kEditionMonth = 13;   // January 1990
inline constexpr int kAgeLimitMonth = 31;  // July 1991: from then on the edition is old
// The states whose guide book is not out yet: no age warning, no chapter
// references in the topics.
bool GuideBookPending(const std::string& stateCode);
// EditionOld for a day and a state: -1 when the edition is old and the
// state has its guide book, else 0.
int EditionOldOn(const std::string& date, const std::string& stateCode);

// Title and exit screens.
void ShowTitleScreen(Program& p);
void ShowAgeWarning(Program& p);
void PrintNoticeLines(Program& p);
[[nodiscard]] Next ShowExitScreen(Program& p);

}  // namespace tw
