#pragma once
// The files a worksheet is composed from and the file it is saved in.
#include <string>

#include "ui/Program.h"

namespace tw {

struct WorksheetNames {
  std::string header;    // the worksheet's own introduction
  std::string common;    // the instructions all three share
  std::string blank;     // the template of a new worksheet
  std::string saved;     // the user's saved worksheet
  std::string title;     // what it is, in words: "business plan"
};

// By TopicCode; any code but HIRE and PLAN takes the MARK files.
WorksheetNames NamesFor(const Program& p);

// The saved form of TextLines PrintFrom to PrintEnd (at least the first of
// them): one quoted record a line, answer markers back to ">".
std::string SavedWorksheetBytes(const Program& p);

// Throws a FileError naming `path` when the bytes are not a saved
// worksheet as SavedWorksheetBytes writes them: empty, cut short (a last
// line without its closing quote or line end, or no end line of the
// template's), or something else.
void CheckSavedWorksheet(const std::string& path, const std::string& bytes);

// The drives that ask for a diskette to be put in.
bool IsDisketteDrive(const std::string& drive);

}  // namespace tw
