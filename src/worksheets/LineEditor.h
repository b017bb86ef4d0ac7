#pragma once
// The worksheet line editor: moving through the worksheet in the text
// viewing window and changing it one answer line at a time.
#include <string>

#include "ui/Program.h"

namespace tw {

// Runs until Esc; WindowTop and WindowBottom are set by the caller. The
// title names the worksheet for Ctrl-G ("business plan").
void EditWorksheet(Program& p, const std::string& title);

// Status displays on rows 1 and 25.
void ShowTypingMode(Program& p);
void ShowUndoHint(Program& p);
void MemoryGauge(Program& p);
// What the gauge shows: the free text memory, or 6 % of it once the
// worksheet nears its last line.
long GaugeFigure(const Program& p);

}  // namespace tw
