#include "worksheets/WorksheetFiles.h"

#include <algorithm>

#include "platform/FieldReader.h"
#include "topics/Topics.h"

namespace tw {

namespace {

struct WorksheetFiles {
  const char* topicCode;
  const char* headerCode;
  const char* blankCode;
  const char* title;
};

constexpr WorksheetFiles kWorksheets[] = {
    {"MARK", "212", "214", "marketing feasibility study"},
    {"HIRE", "221", "222", "hiring and personnel policy"},
    {"PLAN", "223", "224", "business plan"},
};

constexpr char kAnswerMarker = 16;

}  // namespace

WorksheetNames NamesFor(const Program& p) {
  const WorksheetFiles* row = &kWorksheets[0];
  for (const WorksheetFiles& w : kWorksheets)
    if (p.TopicCode == w.topicCode) row = &w;
  const std::string& drive = p.TextDrive;
  return {drive + "F" + row->headerCode + ".QDX", drive + "F213.QDX", drive + "F" + row->blankCode + ".QDX",
          p.ProgramDrive + p.TopicCode + ".QDX", row->title};
}

std::string SavedWorksheetBytes(const Program& p) {
  std::string out;
  int last = std::min(std::max(p.PrintEnd, p.PrintFrom), kTextLines);
  for (int i = std::max(p.PrintFrom, 1); i <= last; ++i) {
    std::string line = p.TextLines[i];
    if (!line.empty() && line[0] == kAnswerMarker) line[0] = '>';
    // Quoted, so commas and leading blanks come back as they went. A line
    // the reader would take for a header or a passage mark once its quotes
    // are blanks ("@\"1 in 5" becomes "@ 1 in 5") would be lost when the
    // worksheet is continued: a blank before it keeps it a line.
    std::string field = QuotedField(line);
    if (ReadsAsDirective(field.substr(1, field.size() - 2))) field = QuotedField(" " + line);
    out += field + "\r\n";
  }
  return out;
}

bool IsDisketteDrive(const std::string& drive) { return drive == "A:" || drive == "B:"; }

}  // namespace tw
