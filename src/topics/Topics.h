#pragma once
// The topic library: topic files into TextLines, the text viewing window,
// printing.
#include <string>

#include "ui/Next.h"
#include "ui/Program.h"

namespace tw {

// The last line a text file may fill: FinishText needs ten lines after it.
constexpr int kLastTextLine = kTextLines - 10;

enum class TopicEntry {
  FromMenu,    // a menu item put the reference list in line 1
  FromIndex,   // the index or keyword search: WindowBottom is the chosen line
  FromViewer,  // a cross-reference or checklist detail: no frame redraw
};

// Builds the topic named by line WindowBottom and hands it to the viewer.
[[nodiscard]] Next OpenTopic(Program& p, TopicEntry entry);
// The memory check, the loading notice and the reader; appends after TextEnd.
void LoadTextFile(Program& p, const std::string& fileName);
// The reader alone.
void ReadTextFile(Program& p, const std::string& fileName);
// Disclaimer, closing line and block lines; then the viewer, unless a
// worksheet is being edited (EditMode "EDIT"), when its caller carries on.
[[nodiscard]] Handover FinishText(Program& p);
// The topic file name of a three-digit topic number, with its drive;
// empty when the number is not three digits.
std::string TopicFileName(const Program& p, const std::string& number);

// The viewer.
void DrawTextWindow(Program& p);
void PaintWindow(Program& p);
[[nodiscard]] Next StartViewer(Program& p);
[[nodiscard]] Next LeaveViewer(Program& p);

// Printing of TextLines after PrintFrom up to PrintEnd or "--END OF".
void PrintText(Program& p);
// A line as the printer gets it.
std::string PrinterLine(const std::string& source);

}  // namespace tw
