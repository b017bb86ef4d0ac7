#pragma once
// Where the 80 x 25 grid stands in the terminal window: centred in a larger
// window, and in a window of 24 rows without one grid row that the screen
// can spare. Pure, so that positions both ways can be tested.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Screen.h"

namespace tw {

// The smallest window the grid fits in, with one row left out.
constexpr int kMinLines = kRows - 1;
constexpr int kMinCols = kCols;

struct GridPlacement {
  int top = 0;         // the terminal row (0-based) of grid row 1
  int left = 0;        // the terminal column (0-based) of grid column 1
  int droppedRow = 0;  // the grid row not shown (1..25); 0 when all show

  bool operator==(const GridPlacement&) const = default;

  // The terminal row (0-based) of a grid row (1-based); nothing for the
  // dropped row.
  std::optional<int> TerminalRowOf(int row) const {
    if (row == droppedRow) return std::nullopt;
    return top + row - 1 - (droppedRow != 0 && row > droppedRow ? 1 : 0);
  }
  // The terminal row for the cursor on a grid row: the dropped row's
  // place is taken by the row after it (or before it, for the last row).
  int CursorRowOf(int row) const {
    if (row != droppedRow) return *TerminalRowOf(row);
    return *TerminalRowOf(row < kRows ? row + 1 : row - 1);
  }
  // The grid cell (row, column, 1-based) at a terminal position (0-based);
  // nothing outside the grid.
  std::optional<std::pair<int, int>> GridCellAt(int y, int x) const {
    int row = y - top + 1;
    if (droppedRow != 0 && row >= droppedRow) ++row;
    int col = x - left + 1;
    if (row < 1 || row > kRows || col < 1 || col > kCols) return std::nullopt;
    return std::make_pair(row, col);
  }
};

// Whether a window of that size shows the grid.
inline bool FitsGrid(int lines, int cols) { return lines >= kMinLines && cols >= kMinCols; }

// The grid centred in a window of that size (which FitsGrid); droppedRow is
// used only where the window has fewer lines than the grid.
GridPlacement PlaceGrid(int lines, int cols, int droppedRow);

// How much of a row the screen can do without: a row holding only blanks,
// shades and vertical frame lines (fill, texture, shadow, an empty frame
// row) is Blank; one with horizontal frame lines too (a frame's top or
// bottom) is Lines; anything else holds text.
enum class Spare { Text, Lines, Blank };
Spare SpareOf(const Screen& grid, int row);

// Picks the grid row a 24-row window leaves out, frame by frame: the row
// stays while the screen keeps it spare, and is picked afresh when the
// screen is drawn anew (most rows changed) or text arrives in it. The row
// the cursor is on is never left out.
class RowDropper {
 public:
  int For(const Screen& frame);
  // Forgets the frames seen (the window grew to full height).
  void Reset() { row_ = 0; }

 private:
  static int Fresh(const Screen& frame);

  Screen last_;
  int row_ = 0;  // 0 until a frame was seen
};

// The lines (each at most cols long, at least one) asking for a larger
// window: the size now, the size needed and how to quit; without canQuit
// (work not yet saved is open) that it waits instead.
std::vector<std::string> TooSmallMessage(int lines, int cols, bool canQuit = true);

}  // namespace tw
