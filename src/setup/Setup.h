#pragma once
// Setup and locale: the disk configuration, the state selection, the title,
// age warning and exit screens.
#include <string>

#include "ui/Next.h"
#include "ui/Program.h"

namespace tw {

// CFIG.QDX.
void LoadDiskConfig(Program& p);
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
void SelectState(Program& p);
void MakeBookTitle(Program& p);
// The five lines of the update notice into TextLines 17 to 21.
void WriteUpdateNotice(Program& p);

// Title and exit screens.
void ShowTitleScreen(Program& p);
void ShowAgeWarning(Program& p);
void PrintNoticeLines(Program& p);
[[nodiscard]] Next ShowExitScreen(Program& p);

}  // namespace tw
