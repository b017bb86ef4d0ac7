#pragma once
// The user's own files as the export reads them: a damaged one is a
// failure that names the file by its path and says what is wrong with it,
// where the program itself would quietly start afresh.
#include <string>

#include "platform/Files.h"

namespace tw::exporting {

// FIRMINFO.QDX, when anything stands at that name: thirteen quoted lines
// and a number, and a finished profile's answers among those the
// questionnaire gives. Throws a FileError naming the path.
void CheckFirmProfileFile(const Files& files, const std::string& name);

// A file error's report with the file named by its path rather than by the
// program's name for it ("C:STATENAM.QDX"), and a file that ended before
// its reader was done called empty or cut short.
std::string ReportByPath(const Files& files, const FileError& error);

}  // namespace tw::exporting
