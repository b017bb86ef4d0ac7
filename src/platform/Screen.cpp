#include "platform/Screen.h"

#include <algorithm>

namespace tw {

Screen::Screen() { Cls(); }

void Screen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
}

void Screen::Color(int fg, int bg) {
  fg = std::clamp(fg, 0, 31);
  blink_ = fg >= 16;
  fg_ = static_cast<std::uint8_t>(fg & 15);
  bg_ = static_cast<std::uint8_t>(std::clamp(bg, 0, 15) & 7);
}

void Screen::Print(std::string_view text) {
  for (char c : text) {
    if (row_ > kRows) return;
    Cell& cell = cells_[row_ - 1][col_ - 1];
    Cell next{static_cast<std::uint8_t>(c), fg_, bg_, blink_};
    if (!(cell == next)) {
      cell = next;
      ++generation_;
    }
    if (++col_ > kCols) {
      col_ = 1;
      ++row_;
    }
  }
  if (row_ > kRows) {
    row_ = kRows;
    col_ = kCols;
  }
}

void Screen::Cls() {
  for (auto& row : cells_) row.fill(Cell{' ', fg_, bg_, blink_});
  row_ = col_ = 1;
  ++generation_;
}

const Cell& Screen::At(int row, int col) const {
  return cells_[std::clamp(row, 1, kRows) - 1][std::clamp(col, 1, kCols) - 1];
}

bool Screen::ShownAlone(int row, int col) const {
  return std::all_of(alone_.begin(), alone_.end(), [row, col](const Region& box) {
    return row < box.top || row > box.bottom || box.Covers(row, col);
  });
}

std::string Screen::Text(int row, int col, int count) const {
  std::string out;
  for (int c = col; c < col + count && c <= kCols; ++c)
    out.push_back(static_cast<char>(At(row, c).ch));
  return out;
}

}  // namespace tw
