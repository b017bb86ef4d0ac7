#pragma once
// What the terminal is sent for one frame in the screen-reader mode, built
// by us rather than by the library so that it leaves in one write: a
// reader that compares the screen after each burst of output would speak a
// frame sent in pieces piece by piece. Only the rows whose text changed go
// out, each whole, so that both kinds of reader hear the same lines; a
// block of rows that moved by one line is scrolled, so that only the line
// that came into view is sent; a character typed at the cursor goes out
// alone, as it is echoed; the cursor ends where the user is. Pure: the
// terminal's control strings come in.
#include <array>
#include <functional>
#include <string>

#include "platform/Screen.h"
#include "platform/terminal/Placement.h"

namespace tw {

// The terminal's control strings, 0-based positions.
struct ReaderControls {
  std::function<std::string(int y, int x)> moveTo;
  // Limits scrolling to the terminal rows top..bottom; empty where the
  // terminal cannot, and then nothing is scrolled.
  std::function<std::string(int top, int bottom)> scrollRegion;
  std::string clearScreen;  // the whole screen blank, the cursor home
  std::string clearToEnd;   // of the line
  std::string scrollUp;     // at the region's last row: its rows move up one
  std::string scrollDown;   // at the region's first row: its rows move down one
};

// Each grid row as the reader is given it: 80 printable characters.
using ReaderRows = std::array<std::string, kRows>;

struct ReaderFrameRequest {
  const ReaderRows* shown = nullptr;  // what the terminal shows; nullptr: unknown
  ReaderRows next;
  int repeatRow = 0;  // a grid row to send again though unchanged; 0 none
  GridPlacement placement;
  int terminalLines = kRows;
  int cursorRow = 1, cursorCol = 1;  // grid cell the cursor ends on
  int shownCursorRow = 1, shownCursorCol = 1;  // and the one it is on now
};

std::string ReaderFrame(const ReaderFrameRequest& request, const ReaderControls& controls);

}  // namespace tw
