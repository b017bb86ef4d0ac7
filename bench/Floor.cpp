#include "Floor.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace bench {

namespace {

int Digits(int n) { return static_cast<int>(std::to_string(n).size()); }

// CSI n X, where n = 1 may be left out.
int CountedCsi(int n) { return n == 1 ? 3 : 3 + Digits(n); }

int Horizontal(int from, int to) {
  if (from == to) return 0;
  int best = 3 + (to == 0 ? 0 : Digits(to + 1));  // CHA
  if (to == 0) best = std::min(best, 1);           // CR
  else best = std::min(best, 1 + CountedCsi(to));  // CR, CUF
  if (to > from) best = std::min(best, CountedCsi(to - from));
  else best = std::min({best, from - to, CountedCsi(from - to)});  // BS, CUB
  return best;
}

int Vertical(int from, int to) {
  if (from == to) return 0;
  int best = 3 + (to == 0 ? 0 : Digits(to + 1));  // VPA
  if (to > from) return std::min({best, to - from, CountedCsi(to - from)});  // LF, CUD
  return std::min({best, 2 * (from - to), CountedCsi(from - to)});         // RI, CUU
}

int Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

void Flag(std::vector<std::string>& p, std::uint8_t from, std::uint8_t to, std::uint8_t flag, const char* on,
          const char* off) {
  if ((from & flag) != (to & flag)) p.emplace_back(to & flag ? on : off);
}

std::string Colour(int colour, int base, int bright) {
  if (colour < 0) return std::to_string(base + 9);
  if (colour < 8) return std::to_string(base + colour);
  if (colour < 16) return std::to_string(bright + colour - 8);
  return std::to_string(base + 8) + ";5;" + std::to_string(colour);
}

int SgrLength(const std::vector<std::string>& p) {
  int n = 2 + 1 + static_cast<int>(p.size()) - 1;  // ESC [ ... m and the separators
  for (const std::string& s : p) n += static_cast<int>(s.size());
  return n;
}

// The changes, without a reset.
std::vector<std::string> Changes(const Attr& from, const Attr& to) {
  std::vector<std::string> p;
  std::uint8_t f = from.flags;
  const std::uint8_t boldDim = kBold | kDim;
  if ((f & boldDim) & ~(to.flags & boldDim)) {
    p.emplace_back("22");
    f = static_cast<std::uint8_t>(f & ~boldDim);
  }
  Flag(p, f, to.flags, kBold, "1", "22");
  Flag(p, f, to.flags, kDim, "2", "22");
  Flag(p, f, to.flags, kItalic, "3", "23");
  Flag(p, f, to.flags, kUnderline, "4", "24");
  Flag(p, f, to.flags, kBlink, "5", "25");
  Flag(p, f, to.flags, kReverse, "7", "27");
  Flag(p, f, to.flags, kInvisible, "8", "28");
  if (from.fg != to.fg) p.push_back(Colour(to.fg, 30, 90));
  if (from.bg != to.bg) p.push_back(Colour(to.bg, 40, 100));
  return p;
}

bool ShowsOnlyBackground(const Cell& c) {
  return c.ch == U' ' && (c.attr.flags & (kUnderline | kReverse)) == 0;
}

struct Pen {
  int row, col;
  bool wrapPending;
  Attr attr;
  bool lineSet;
};

// Bytes to write one cell where the pen stands; moves the pen on.
int Write(Pen& pen, const Cell& cell, int cols) {
  int cost = 0;
  if (ShowsOnlyBackground(cell)) {
    bool fits = pen.attr.bg == cell.attr.bg && (pen.attr.flags & (kUnderline | kReverse)) == 0;
    if (!fits) {
      Attr keep = pen.attr;
      keep.bg = cell.attr.bg;
      keep.flags = static_cast<std::uint8_t>(keep.flags & ~(kUnderline | kReverse));
      Attr exact = cell.attr;
      int viaKeep = AttrCost(pen.attr, keep), viaExact = AttrCost(pen.attr, exact);
      cost += std::min(viaKeep, viaExact);
      pen.attr = viaKeep <= viaExact ? keep : exact;
    }
  } else {
    cost += AttrCost(pen.attr, cell.attr);
    pen.attr = cell.attr;
  }
  if (cell.lineSet != pen.lineSet) ++cost;  // SO or SI
  pen.lineSet = cell.lineSet;
  cost += cell.lineSet ? 1 : Utf8Length(cell.ch);
  if (pen.wrapPending) {
    pen.wrapPending = false;
    pen.col = 0;
    ++pen.row;
  }
  if (pen.col == cols - 1) pen.wrapPending = true;
  else ++pen.col;
  return cost;
}

// Rewriting the unchanged cells up to `col` instead of moving over them;
// gives up once it costs more than `limit`.
int GapCost(const Screen& after, Pen pen, int col, int limit) {
  int cost = 0;
  while (pen.col < col && cost <= limit) cost += Write(pen, after.At(pen.row, pen.col), after.cols);
  return cost;
}

void Place(Pen& pen, int r, int c) {
  pen.row = r;
  pen.col = c;
  pen.wrapPending = false;
}

// Bytes to take a changed cell: move there (or rewrite the cells between),
// then write it.
int Take(const Screen& after, Pen& pen, int r, int c) {
  int move = MoveCost(pen.row, pen.col, pen.wrapPending, r, c);
  bool sameRow = pen.row == r && !pen.wrapPending && pen.col < c;
  int gap = sameRow && move > 0 ? GapCost(after, pen, c, move) : move + 1;
  if (gap < move) {
    while (pen.col < c) Write(pen, after.At(r, pen.col), after.cols);
  } else {
    Place(pen, r, c);
  }
  return std::min(gap, move) + Write(pen, after.At(r, c), after.cols);
}

int NextChanged(const Screen& before, const Screen& after, int r, int from) {
  while (from < after.cols && LooksSame(before.At(r, from), after.At(r, from))) ++from;
  return from;
}

// The pen's background set to `bg` for an erase (back colour erase).
int ToBackground(Pen& pen, int bg) {
  if (pen.attr.bg == bg && (pen.attr.flags & kReverse) == 0) return 0;
  Attr target = pen.attr;
  target.bg = bg;
  target.flags = static_cast<std::uint8_t>(target.flags & ~kReverse);
  int cost = AttrCost(pen.attr, target);
  pen.attr = target;
  return cost;
}

// Where blanks of one background run from `c`: the end of the run.
int BlankRun(const Screen& after, int r, int c) {
  const Cell& first = after.At(r, c);
  if (!ShowsOnlyBackground(first)) return c;
  int end = c;
  while (end < after.cols && ShowsOnlyBackground(after.At(r, end)) && after.At(r, end).attr.bg == first.attr.bg) ++end;
  return end;
}

// A run of changed blanks: written cell by cell, or erased (ECH, or EL to
// the end of the row), whichever costs less up to the next changed cell.
int TakeBlanks(const Screen& before, const Screen& after, Pen& pen, int r, int c, int end, int next) {
  Pen written = pen;
  int write = 0;
  for (int k = c; k < end; k = NextChanged(before, after, r, k + 1)) write += Take(after, written, r, k);
  Pen erased = pen;
  int erase = MoveCost(pen.row, pen.col, pen.wrapPending, r, c);
  Place(erased, r, c);
  erase += ToBackground(erased, after.At(r, c).attr.bg) + (end == after.cols ? 3 : CountedCsi(end - c));
  auto onward = [&](const Pen& p) { return next < after.cols ? MoveCost(p.row, p.col, p.wrapPending, r, next) : 0; };
  if (erase + onward(erased) < write + onward(written)) {
    pen = erased;
    return erase;
  }
  pen = written;
  return write;
}

// Row by row, each changed cell taken once.
long Plain(const Screen& before, const Screen& after, Pen pen) {
  long cost = 0;
  for (int r = 0; r < after.rows; ++r) {
    for (int c = NextChanged(before, after, r, 0); c < after.cols;) {
      int end = BlankRun(after, r, c);
      if (end - c >= 2) {
        int next = NextChanged(before, after, r, end);
        cost += TakeBlanks(before, after, pen, r, c, end, next);
        c = next;
      } else {
        cost += Take(after, pen, r, c);
        c = NextChanged(before, after, r, c + 1);
      }
    }
  }
  // The cursor where the program leaves it: a screen reader follows it,
  // shown or hidden.
  cost += MoveCost(pen.row, pen.col, pen.wrapPending, after.row, after.col);
  if (after.cursorVisible != before.cursorVisible) cost += 6;  // ESC [ ? 2 5 h or l
  return cost;
}

// The screen cleared first (ED 2 in the background most blanks have).
long Cleared(const Screen& before, const Screen& after, Pen pen) {
  std::map<int, int> blanks;
  for (const Cell& c : after.cells)
    if (ShowsOnlyBackground(c)) ++blanks[c.attr.bg];
  int bg = -1, most = 0;
  for (const auto& [colour, count] : blanks)
    if (count > most) bg = colour, most = count;
  long cost = ToBackground(pen, bg) + 4;
  Screen cleared = before;
  for (Cell& c : cleared.cells) c = Cell{U' ', Attr{-1, bg, 0}, false};
  return cost + Plain(cleared, after, pen);
}

bool RowsLookSame(const Screen& a, int ra, const Screen& b, int rb) {
  for (int c = 0; c < a.cols; ++c)
    if (!LooksSame(a.At(ra, c), b.At(rb, c))) return false;
  return true;
}

// Rows top..bottom moved by `by` (up when positive), the rows left open
// blank in the pen's background.
Screen Shifted(const Screen& before, int top, int bottom, int by, int bg) {
  Screen out = before;
  for (int r = top; r <= bottom; ++r) {
    int from = r + by;
    for (int c = 0; c < out.cols; ++c)
      out.At(r, c) = from >= top && from <= bottom ? before.At(from, c) : Cell{U' ', Attr{-1, bg, 0}, false};
  }
  return out;
}

// Bytes for that move: a scrolling region with SU or SD, or deleting and
// inserting lines; the pen ends where the cheaper one leaves the cursor.
int ScrollCost(Pen& pen, int top, int bottom, int by, int rows) {
  int n = std::abs(by);
  int region = top == 0 && bottom == rows - 1 ? 0 : 4 + Digits(top + 1) + Digits(bottom + 1) + 3;
  int viaRegion = region + CountedCsi(n);
  // Up: delete at the top, insert again below the region; down: the
  // reverse. A region down to the last row needs only the one at its top.
  int first = by > 0 || bottom == rows - 1 ? top : bottom - n + 1, end = first;
  int viaLines = MoveCost(pen.row, pen.col, pen.wrapPending, first, 0) + CountedCsi(n);
  if (bottom < rows - 1) {
    end = by > 0 ? bottom - n + 1 : top;
    viaLines += MoveCost(first, 0, false, end, 0) + CountedCsi(n);
  }
  if (viaLines < viaRegion) {
    Place(pen, end, 0);
    return viaLines;
  }
  if (region > 0) Place(pen, 0, 0);  // setting the region homes the cursor
  return viaRegion;
}

// For each distance, the longest stretch of rows that a scroll would bring
// into place: its cost with the rest written plainly.
long Scrolled(const Screen& before, const Screen& after, const Pen& pen) {
  long best = -1;
  for (int by = -(after.rows - 1); by < after.rows; ++by) {
    if (by == 0) continue;
    int bestLength = 0, bestStart = 0;
    for (int r = 0, length = 0; r < after.rows; ++r) {
      int from = r + by;
      length = from >= 0 && from < after.rows && RowsLookSame(after, r, before, from) ? length + 1 : 0;
      if (length > bestLength) bestLength = length, bestStart = r - length + 1;
    }
    if (bestLength == 0) continue;
    int top = by > 0 ? bestStart : bestStart + by;
    int bottom = bestStart + bestLength - 1 + (by > 0 ? by : 0);
    Pen p = pen;
    long cost = ScrollCost(p, top, bottom, by, after.rows);
    cost += Plain(Shifted(before, top, bottom, by, p.attr.bg), after, p);
    if (best < 0 || cost < best) best = cost;
  }
  return best;
}

}  // namespace

int MoveCost(int fromRow, int fromCol, bool wrapPending, int toRow, int toCol) {
  if (wrapPending && toRow == fromRow + 1 && toCol == 0) return 0;  // the next character wraps there
  if (!wrapPending && fromRow == toRow && fromCol == toCol) return 0;
  int cup = toRow == 0 && toCol == 0 ? 3 : 3 + Digits(toRow + 1) + (toCol == 0 ? 0 : 1 + Digits(toCol + 1));
  int horizontal = Horizontal(fromCol, toCol);
  if (wrapPending && horizontal == 0) horizontal = 3 + Digits(toCol + 1);  // CHA says where
  return std::min(cup, Vertical(fromRow, toRow) + horizontal);
}

int AttrCost(const Attr& from, const Attr& to) {
  if (from == to) return 0;
  std::vector<std::string> reset{"0"};
  for (const std::string& p : Changes(Attr{}, to)) reset.push_back(p);
  int viaReset = to == Attr{} ? 3 : SgrLength(reset);
  return std::min(viaReset, SgrLength(Changes(from, to)));
}

long Floor(const Screen& before, const Screen& after) {
  Pen pen{before.row, before.col, before.wrapPending, before.pen, before.lineSetActive};
  long best = std::min(Plain(before, after, pen), Cleared(before, after, pen));
  long scrolled = Scrolled(before, after, pen);
  return scrolled >= 0 ? std::min(best, scrolled) : best;
}

}  // namespace bench
