#include "platform/terminal/ReaderFrame.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace tw {

namespace {

// Column 80 stays blank on every screen; writing it could wrap the line.
constexpr int kWrittenCols = kCols - 1;

class FrameWriter {
 public:
  FrameWriter(const ReaderFrameRequest& request, const ReaderControls& controls)
      : request_(request), controls_(controls) {}

  std::string Write() {
    if (request_.shown == nullptr) {
      out_ += controls_.clearScreen;
      for (int r = 1; r <= kRows; ++r) Row(r, true);
    } else {
      for (int r = 1; r <= kRows;) r = Changes(r);
    }
    const GridPlacement& at = request_.placement;
    out_ += controls_.moveTo(at.CursorRowOf(request_.cursorRow), at.left + request_.cursorCol - 1);
    return out_;
  }

 private:
  const std::string& Shown(int r) const { return (*request_.shown)[static_cast<std::size_t>(r - 1)]; }
  const std::string& Next(int r) const { return request_.next[static_cast<std::size_t>(r - 1)]; }
  bool Changed(int r) const { return Shown(r) != Next(r); }

  // Rows from r on: a scrolled block, a changed row, or a row passed over;
  // returns the next row to look at.
  int Changes(int r) {
    if (!Changed(r)) {
      if (r == request_.repeatRow) Row(r, false);
      return r + 1;
    }
    if (int last = MovedUpTo(r); last > 0) {
      Scroll(r, last, controls_.scrollUp, last);
      return last + 1;
    }
    if (int last = MovedDownTo(r); last > 0) {
      Scroll(r, last, controls_.scrollDown, r);
      return last + 1;
    }
    if (Typed(r))
      Span(r);
    else
      Row(r, false);
    return r + 1;
  }

  // A character typed or rubbed out at the cursor: the change starts where
  // the cursor was or goes, which moved by one along its row.
  bool Typed(int r) const {
    const ReaderFrameRequest& q = request_;
    if (r != q.cursorRow || r != q.shownCursorRow || std::abs(q.cursorCol - q.shownCursorCol) != 1) return false;
    return FirstChange(r) + 1 == std::min(q.cursorCol, q.shownCursorCol);
  }
  int FirstChange(int r) const {
    int c = 0;
    while (c < kWrittenCols && Shown(r)[static_cast<std::size_t>(c)] == Next(r)[static_cast<std::size_t>(c)]) ++c;
    return c;
  }
  // Only the cells that changed, as they are echoed.
  void Span(int r) {
    const int first = FirstChange(r);
    int last = kWrittenCols - 1;
    while (last > first && Shown(r)[static_cast<std::size_t>(last)] == Next(r)[static_cast<std::size_t>(last)]) --last;
    std::optional<int> y = request_.placement.TerminalRowOf(r);
    if (!y) return;
    out_ += controls_.moveTo(*y, request_.placement.left + first);
    const int count = last - first + 1;
    out_ += Next(r).substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
  }

  // The last row of a block from r whose rows each took the text of the
  // row below, the last one new; 0 when there is none worth scrolling.
  int MovedUpTo(int r) const {
    int last = r;
    while (last + 1 <= kRows && Next(last) == Shown(last + 1)) ++last;
    return Scrollable(r, last, r, last - 1) ? last : 0;
  }
  // The same for rows that each took the text of the row above.
  int MovedDownTo(int r) const {
    int last = r;
    while (last + 1 <= kRows && Next(last + 1) == Shown(last)) ++last;
    return Scrollable(r, last, r + 1, last) ? last : 0;
  }
  // A block is scrolled when the terminal can, the block is whole on the
  // terminal, and rows with text moved (blank rows "move" anywhere).
  bool Scrollable(int first, int last, int movedFrom, int movedTo) const {
    if (!controls_.scrollRegion) return false;
    const int dropped = request_.placement.droppedRow;
    if (dropped != 0 && dropped >= first && dropped <= last) return false;
    int withText = 0;
    for (int k = movedFrom; k <= movedTo; ++k)
      if (Next(k).find_first_not_of(' ') != std::string::npos) ++withText;
    return withText >= kLeastMovedText;
  }
  static constexpr int kLeastMovedText = 2;

  // Scrolls the grid rows first..last by one and sends the row that came
  // into view.
  void Scroll(int first, int last, const std::string& scroll, int fresh) {
    const GridPlacement& at = request_.placement;
    const int top = *at.TerminalRowOf(first);
    const int bottom = *at.TerminalRowOf(last);
    out_ += controls_.scrollRegion(top, bottom);
    out_ += controls_.moveTo(fresh == last ? bottom : top, 0);
    out_ += scroll;
    out_ += controls_.scrollRegion(0, request_.terminalLines - 1);
    Row(fresh, false);
    const int repeat = request_.repeatRow;
    if (repeat >= first && repeat <= last && repeat != fresh) Row(repeat, false);
  }

  // The row whole: cleared, then its text from its first character.
  void Row(int r, bool onBlank) {
    std::optional<int> y = request_.placement.TerminalRowOf(r);
    if (!y || *y >= request_.terminalLines) return;
    const std::string text = Next(r).substr(0, kWrittenCols);
    const std::size_t first = text.find_first_not_of(' ');
    const int left = request_.placement.left;
    if (!onBlank) out_ += controls_.moveTo(*y, left) + controls_.clearToEnd;
    if (first == std::string::npos) return;
    const std::size_t last = text.find_last_not_of(' ');
    out_ += controls_.moveTo(*y, left + static_cast<int>(first));
    out_ += text.substr(first, last - first + 1);
  }

  const ReaderFrameRequest& request_;
  const ReaderControls& controls_;
  std::string out_;
};

}  // namespace

std::string ReaderFrame(const ReaderFrameRequest& request, const ReaderControls& controls) {
  return FrameWriter(request, controls).Write();
}

}  // namespace tw
