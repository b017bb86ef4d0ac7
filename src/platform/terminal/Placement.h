#pragma once
// Where the 80 x 25 grid stands in the terminal window: centred in a larger
// window, and in a window of 24 rows without one grid row that the screen
// can spare. Pure, so that positions both ways can be tested.
#include <optional>
#include <utility>

namespace tw {

struct GridPlacement {
  int top = 0;         // the terminal row (0-based) of grid row 1
  int left = 0;        // the terminal column (0-based) of grid column 1
  int droppedRow = 0;  // the grid row not shown (1..25); 0 when all show

  // The terminal row (0-based) of a grid row (1-based); nothing for the
  // dropped row.
  std::optional<int> TerminalRowOf(int row) const {
    if (row == droppedRow) return std::nullopt;
    return top + row - 1 - (droppedRow != 0 && row > droppedRow ? 1 : 0);
  }
  // The grid cell (row, column, 1-based) at a terminal position (0-based);
  // nothing outside the grid.
  std::optional<std::pair<int, int>> GridCellAt(int y, int x) const {
    int row = y - top + 1;
    if (droppedRow != 0 && row >= droppedRow) ++row;
    int col = x - left + 1;
    if (row < 1 || row > 25 || col < 1 || col > 80) return std::nullopt;
    return std::make_pair(row, col);
  }
};

}  // namespace tw
