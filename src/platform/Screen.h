#pragma once
// The 80 x 25 text console as a grid of cells. The grid is the truth; a
// terminal backend only presents it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

constexpr int kRows = 25;
constexpr int kCols = 80;

struct Cell {
  std::uint8_t ch = ' ';  // code page 437 byte
  std::uint8_t fg = 7;    // 0..15
  std::uint8_t bg = 0;    // 0..7
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

// A rectangle of cells, 1-based and inclusive.
struct Region {
  int top, left, bottom, right;
  bool Covers(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
  bool operator==(const Region&) const = default;
};

class Screen {
 public:
  Screen();

  // Rows and columns are 1-based, as the console counts them.
  void Locate(int row, int col);
  // Foreground 0..31 (16..31 blink), background 0..7.
  void Color(int fg, int bg);
  // Writes the bytes at the cursor without a line end; wraps at column 80
  // to the next row and clips past the last cell.
  void Print(std::string_view text);
  // Clears every cell in the current colours; cursor to 1,1.
  void Cls();

  int Row() const { return row_; }
  int Col() const { return col_; }
  int Foreground() const { return fg_ + (blink_ ? 16 : 0); }
  int Background() const { return bg_; }

  const Cell& At(int row, int col) const;
  // Characters of a row from a column, as bytes.
  std::string Text(int row, int col = 1, int count = kCols) const;

  // Grows whenever a cell changes, so a presenter can skip idle redraws.
  std::uint64_t Generation() const { return generation_; }
  // Forces the next presentation to repaint (after a resize, a resume).
  void Touch() { ++generation_; }

  // Asks the next presentation to send this row again whole, even where it
  // has not changed, so that a screen reader, which speaks what arrives,
  // says it: the row the selection or the reading position moved to.
  void RepeatRow(int row) {
    repeatRow_ = row;
    ++generation_;
  }
  // The row to send again, once: 0 when none.
  int TakeRepeatRow() { return std::exchange(repeatRow_, 0); }

  // While a box is open, a screen reader should be given its rows with
  // nothing beside the box: each region pushed keeps only its own columns
  // on its rows, until it is popped. The cells themselves are untouched.
  void PushAlone(const Region& box) {
    alone_.push_back(box);
    ++generation_;
  }
  void PopAlone() {
    if (alone_.empty()) return;
    alone_.pop_back();
    ++generation_;
  }
  // Whether a screen reader is given the cell: outside every box's rows, or
  // inside the columns of each box whose rows hold it.
  bool ShownAlone(int row, int col) const;

  // The cursor is shown only where the user types into a line with no
  // pointer of its own.
  void SetCursorVisible(bool visible) {
    if (visible != cursorVisible_) ++generation_;
    cursorVisible_ = visible;
  }
  bool CursorVisible() const { return cursorVisible_; }

 private:
  std::array<std::array<Cell, kCols>, kRows> cells_{};
  int row_ = 1, col_ = 1;
  std::uint8_t fg_ = 7, bg_ = 0;
  bool blink_ = false;
  bool cursorVisible_ = false;
  int repeatRow_ = 0;
  std::vector<Region> alone_;
  std::uint64_t generation_ = 0;
};

// Shows the cursor while the user types into a field, however the typing
// ends.
class ShownCursor {
 public:
  explicit ShownCursor(Screen& screen) : screen_(screen) { screen_.SetCursorVisible(true); }
  ~ShownCursor() { screen_.SetCursorVisible(false); }
  ShownCursor(const ShownCursor&) = delete;
  ShownCursor& operator=(const ShownCursor&) = delete;

 private:
  Screen& screen_;
};

}  // namespace tw
