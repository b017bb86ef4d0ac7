// Topic files into TextLines: fields, the header line, state passages,
// the firm and state name markers, and the chapter block.
#include <cctype>

#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "topics/Topics.h"
#include "ui/Ui.h"
#include "ui/Vocabulary.h"

namespace tw {

namespace {

constexpr long kLoadReserve = 12000;
constexpr int kChapterBlockLines = 4;

enum class Section { Common, StateIn, StateSkip, Stop };

void ApplySectionLine(const std::string& field, const std::string& stateCode, bool& matched,
                      Section& mode) {
  std::string tag = Mid(field, 7, 2);
  if (stateCode.size() == 2 && field.find(" " + stateCode) != std::string::npos) {
    matched = true;
    mode = Section::StateIn;
  } else if (tag == "OF") {
    mode = Section::Common;
  } else if (tag == "EN") {
    mode = matched ? Section::Stop : Section::Common;
  } else {
    if (mode == Section::Common) mode = Section::StateSkip;
    if (tag == "NF" && mode == Section::StateSkip) mode = Section::Stop;
  }
}

std::string ReplaceMarkers(const Program& p, std::string line) {
  std::size_t at = line.find("@NAME");
  if (at != std::string::npos && !p.Firm.FirmName.empty()) {
    for (std::size_t i = 0; i < p.Firm.FirmName.size() && at + i < line.size(); ++i)
      line[at + i] = p.Firm.FirmName[i];
  }
  at = line.find("@STATE");
  if (at != std::string::npos) {
    // What follows the marker in the visible part; a hidden tail after
    // column 71 is dropped rather than shifted into view.
    std::string visible = line.substr(0, kTextWidth);
    long keep = kTextWidth - static_cast<long>(at + 1) - 5;
    std::string rest = keep > 0 && static_cast<std::size_t>(keep) <= visible.size()
                           ? visible.substr(visible.size() - static_cast<std::size_t>(keep))
                           : std::string();
    line = (line.substr(0, at) + p.StateName + rest + Repeat(' ', kTextWidth)).substr(0, kTextWidth);
  }
  return line;
}

std::string TrimTrailingBlanks(std::string line) {
  while (line.size() >= 5 && line.compare(line.size() - 5, 5, "     ") == 0) line.resize(line.size() - 5);
  return line;
}

// The reference to the state guide book after each file's text.
void WriteChapterBlock(Program& p, const std::string& chapter) {
  std::string also = p.BookTitle.size() < 50 ? "also " : "";
  std::string number = LeadingValue(chapter) < 10 ? chapter.substr(chapter.size() - 1) : chapter;
  std::string reference = Chr(16) + "See " + also + p.BookTitle + ", Chap. " + number + Repeat(' ', 40);
  if (also.size() + p.BookTitle.size() < 50) reference = Repeat(' ', 5) + reference;
  int slot = p.TextEnd;
  p.TextLines[slot] = Repeat(205, kTextWidth);
  p.TextLines[slot + 1] = reference.substr(0, kTextWidth);
  p.TextLines[slot + 2] = Repeat(205, kTextWidth);
  p.TextLines[slot + 3] = Repeat(' ', kTextWidth);
  p.TextEnd = slot + 3;
}

bool IsThreeDigits(const std::string& s) {
  return s.size() == 3 && std::isdigit(static_cast<unsigned char>(s[0])) &&
         std::isdigit(static_cast<unsigned char>(s[1])) && std::isdigit(static_cast<unsigned char>(s[2]));
}

// The line count of a header line ("@085 CH07"), or 0 for any other field.
int HeaderCount(const std::string& field) {
  if (field.empty() || field[0] != '@') return 0;
  return WholeInt(LeadingValue(Mid(field, 2, 3)));  // "@9e9" is a number too
}

// A text line into the next slot, padded, its markers filled in.
void StoreTextLine(Program& p, std::string line) {
  if (line.size() < static_cast<std::size_t>(kTextWidth)) line.resize(kTextWidth, ' ');
  p.TextLines[p.TextEnd] = TrimTrailingBlanks(ReplaceMarkers(p, line));
  ++p.TextEnd;
}

}  // namespace

bool ReadsAsDirective(const std::string& field) { return HeaderCount(field) > 0 || field.rfind("@CODE:", 0) == 0; }

void ReadTextFile(Program& p, const std::string& fileName) {
  FieldReader in(fileName, p.svc.files.Read(fileName));
  ++p.TextEnd;
  std::string chapter;
  bool matched = false;
  Section mode = Section::Common;
  while (!in.AtEnd() && mode != Section::Stop) {
    if (p.TextEnd > kLastTextLine) break;  // the array is full: stop cleanly
    std::string field = in.Next();
    if (int count = HeaderCount(field); count > 0) {
      p.TextLines[p.TextEnd] = Repeat(' ', kTextWidth);
      if (count > kTextLines - p.TextEnd) return;  // refused; the blank slot stays
      chapter = field.size() >= 2 ? field.substr(field.size() - 2) : field;
    } else if (field.rfind("@CODE:", 0) == 0) {
      ApplySectionLine(field, p.StateCode, matched, mode);
    } else if (mode != Section::StateSkip) {
      StoreTextLine(p, field);
    }
  }
  if (p.EditionOld == 0 || chapter.empty() || p.TextEnd + kChapterBlockLines - 1 > kLastTextLine) {
    --p.TextEnd;
    return;
  }
  WriteChapterBlock(p, chapter);
}

void LoadTextFile(Program& p, const std::string& fileName) {
  if (FreeTextMemory(p) < kLoadReserve) {
    p.PendingRefs.clear();
    return;
  }
  PrintAt(p, 21, 25, role::kPlain, " LOADING FILE ");
  Color(p, role::kLoadingName);
  Print(p, "  " + Chr(16) + fileName + " " + Chr(17) + "   ");
  ReadTextFile(p, fileName);
}

std::string TopicFileName(const Program& p, const std::string& number) {
  if (!IsThreeDigits(number)) return "";
  std::string name = "F" + number + ".QDX";
  return (number[0] == '2' ? p.TextDrive : p.ProgramDrive) + name;
}

Next OpenTopic(Program& p, TopicEntry entry, const std::string& references) {
  if (entry == TopicEntry::FromMenu) SetMenuCursor(p, {.item = p.SelectedItem});
  // A text without a backslash opens nothing (the index never offers one).
  std::size_t slash = references.find('\\');
  p.PendingRefs = slash == std::string::npos ? std::string() : references.substr(slash);
  if (entry != TopicEntry::FromViewer) DrawTextWindow(p);
  p.PrintFrom = 10;
  p.PrintEnd = 0;
  for (int i = 1; i <= 13; ++i) p.TextLines[i] = Repeat(' ', kTextWidth);
  p.TextEnd = 13;
  while (!p.PendingRefs.empty() && p.PendingRefs[0] == '\\') {
    std::string name = TopicFileName(p, Mid(p.PendingRefs, 2, 3));
    p.PendingRefs = p.PendingRefs.size() < 4 ? std::string() : p.PendingRefs.substr(4);
    if (name.empty()) continue;  // not a topic number: it could name any path
    try {
      LoadTextFile(p, name);
    } catch (const FileError&) {
      // A missing topic file shows as a line in its place.
      if (p.TextEnd < kLastTextLine)
        p.TextLines[++p.TextEnd] = "     (The topic file " + name + " could not be read.)";
    }
  }
  return Required(FinishText(p));
}

Handover FinishText(Program& p) {
  const std::string& code = p.TopicCode;
  bool document = code == "HIRE" || code == "PLAN" || code == "MARK" || code == "STAR" || code == "DATA";
  if (!document) {
    SetDataListPosition(p, 1);
    for (int i = 1; i <= 9; ++i) p.TextLines[p.TextEnd + i] = Fit(Repeat(' ', 7) + ReadDataItem(p), kTextWidth);
    p.TextEnd += 9;
  }
  p.TextLines[p.TextEnd + 1] = Repeat(' ', kTextWidth);
  if (p.PrintEnd == 0) p.PrintEnd = p.TextEnd + 1;
  for (int i = p.TextEnd + 2; i <= p.TextEnd + 13 && i <= 500; ++i) p.TextLines[i] = Repeat(219, kTextWidth);
  if (p.EditMode == kWorksheetOpen) return kCarryOn;
  return Next::StartViewer;
}

}  // namespace tw
