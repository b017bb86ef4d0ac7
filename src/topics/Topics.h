#pragma once
// The topic library: topic files into TextLines, the text viewing window,
// printing.
#include <string>

#include "ui/Next.h"
#include "ui/Program.h"

namespace tw {

// The last line a text file may fill: FinishText needs ten lines after it.
constexpr int kLastTextLine = kTextLines - 10;

// Who opens a topic: a menu item, the index or keyword search, or the viewer
// itself (a cross-reference or checklist detail, in the frame already drawn).
enum class TopicEntry { FromMenu, FromIndex, FromViewer };

// Loads the topics of `references` (a text whose reference list starts at
// its first backslash: "\\211", or an index line) and hands them to the
// viewer.
[[nodiscard]] Next OpenTopic(Program& p, TopicEntry entry, const std::string& references);
// The memory check, the loading notice and the reader; appends after TextEnd.
void LoadTextFile(Program& p, const std::string& fileName);
// The reader alone.
void ReadTextFile(Program& p, const std::string& fileName);
// Whether the reader takes a field for a header line or a passage mark
// rather than a line of text.
bool ReadsAsDirective(const std::string& field);
// Disclaimer, closing line and block lines; then the viewer, unless a
// worksheet is open (EditMode kWorksheetOpen), when its caller carries on.
[[nodiscard]] Handover FinishText(Program& p);
// The topic file name of a three-digit topic number, with its drive;
// empty when the number is not three digits.
std::string TopicFileName(const Program& p, const std::string& number);

// The viewer.
void DrawTextWindow(Program& p);
void PaintWindow(Program& p);
[[nodiscard]] Next StartViewer(Program& p);
[[nodiscard]] Next LeaveViewer(Program& p);

// The lines of TextLines a printout takes: those after `after` up to `last`
// (or a line that holds "--END OF", whichever comes first).
struct PrintRange {
  int after;
  int last;
};
void PrintText(Program& p, PrintRange range);
// A line as the printer gets it.
std::string PrinterLine(const std::string& source);

}  // namespace tw
