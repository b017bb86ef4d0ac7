#include "worksheets/WorksheetFiles.h"

#include <algorithm>

#include "platform/FieldReader.h"
#include "platform/Files.h"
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
    // worksheet is continued: a blank before it keeps it a line. A line
    // already a field long (only a damaged file gives one) gives up its last
    // character for the blank, or it would come back as two lines.
    std::string field = QuotedField(line);
    if (ReadsAsDirective(field.substr(1, field.size() - 2))) {
      if (line.size() >= kMaxField) line.resize(kMaxField - 1);
      field = QuotedField(" " + line);
    }
    out += field + "\r\n";
  }
  return out;
}

void CheckSavedWorksheet(const std::string& path, const std::string& bytes) {
  if (bytes.empty()) throw FileError(path, "empty, not a saved worksheet");
  const std::vector<WrittenLine> lines = WrittenLines(bytes);
  std::size_t complete = 0;
  for (const WrittenLine& line : lines) {
    // The end of a file whose writing stopped: inside a line, or after it
    // before its line end.
    if (!line.ended && (IsQuotedLine(line.text) || IsQuotedLineBegun(line.text)))
      throw FileError(path, CutShortAfter(complete));
    if (!IsQuotedLine(line.text))
      throw FileError(path, "not a worksheet file (line " + std::to_string(complete + 1) + " is not a quoted line)");
    ++complete;
  }
  // Every template ends in its end line, which the editor cannot delete: a
  // file without it stopped at a line's end.
  if (bytes.find("--END OF") == std::string::npos)
    throw FileError(path, CutShortAfter(complete) + " (no --END OF line)");
}

bool IsDisketteDrive(const std::string& drive) { return drive == "A:" || drive == "B:"; }

}  // namespace tw
