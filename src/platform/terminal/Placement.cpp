#include "platform/terminal/Placement.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace tw {

namespace {

// More changed rows than this between two frames: the screen was drawn anew.
constexpr int kWholesaleRows = kRows / 2;

// Rows in the order they are given up: the top margin, the bottom line,
// then upwards from the bottom, where screens keep their fill.
constexpr std::array<int, kRows> kPreference = {1,  25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14,
                                                13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2};

bool IsBlankish(std::uint8_t ch) {
  // Blanks, the three shades, and the single and double vertical lines.
  return ch == ' ' || ch == 0 || ch == 255 || (ch >= 176 && ch <= 179) || ch == 186;
}

bool IsFrameLine(std::uint8_t ch) { return ch >= 179 && ch <= 218; }

int TextCells(const Screen& grid, int row) {
  int n = 0;
  for (int c = 1; c <= kCols; ++c) {
    std::uint8_t ch = grid.At(row, c).ch;
    if (!IsBlankish(ch) && !IsFrameLine(ch)) ++n;
  }
  return n;
}

int ChangedRows(const Screen& a, const Screen& b) {
  int n = 0;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c)
      if (!(a.At(r, c) == b.At(r, c))) {
        ++n;
        break;
      }
  return n;
}

}  // namespace

GridPlacement PlaceGrid(int lines, int cols, int droppedRow) {
  GridPlacement p;
  p.left = std::max(0, (cols - kCols) / 2);
  if (lines < kRows) {
    p.droppedRow = droppedRow;
  } else {
    p.top = (lines - kRows) / 2;
  }
  return p;
}

Spare SpareOf(const Screen& grid, int row) {
  Spare spare = Spare::Blank;
  for (int c = 1; c <= kCols; ++c) {
    std::uint8_t ch = grid.At(row, c).ch;
    if (IsBlankish(ch)) continue;
    if (!IsFrameLine(ch)) return Spare::Text;
    spare = Spare::Lines;
  }
  return spare;
}

int RowDropper::For(const Screen& frame) {
  bool keep = row_ != 0 && row_ != frame.Row() && SpareOf(frame, row_) != Spare::Text &&
              ChangedRows(frame, last_) <= kWholesaleRows;
  if (!keep) row_ = Fresh(frame);
  last_ = frame;
  return row_;
}

int RowDropper::Fresh(const Screen& frame) {
  for (Spare wanted : {Spare::Blank, Spare::Lines})
    for (int row : kPreference)
      if (row != frame.Row() && SpareOf(frame, row) == wanted) return row;
  // Every row holds text: give up the one with the least.
  int best = 0;
  for (int row : kPreference)
    if (row != frame.Row() && (best == 0 || TextCells(frame, row) < TextCells(frame, best))) best = row;
  return best;
}

std::vector<std::string> TooSmallMessage(int lines, int cols, bool canQuit) {
  std::ostringstream text;
  text << "The terminal is " << cols << " x " << lines << "; TRADEWISE needs at least " << kMinCols << " x "
       << kMinLines << ". Make the window larger to go on"
       << (canQuit ? ", or press q, Esc or Ctrl-C to quit." : "; the work not yet saved waits as it is.");
  std::vector<std::string> out(1);
  std::istringstream words(text.str());
  auto width = static_cast<std::size_t>(std::max(cols, 1));
  for (std::string word; words >> word;) {
    word = word.substr(0, width);
    if (!out.back().empty() && out.back().size() + 1 + word.size() > width) out.emplace_back();
    if (!out.back().empty()) out.back() += ' ';
    out.back() += word;
  }
  return out;
}

}  // namespace tw
