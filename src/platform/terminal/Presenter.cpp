#include "platform/terminal/Presenter.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <algorithm>
#include <cwchar>
#include <string>

namespace tw {

void Presenter::Begin(const Capabilities& caps, bool showCursor, bool screenReader) {
  caps_ = caps;
  showCursor_ = showCursor;
  screenReader_ = screenReader;
  if (!caps_.Monochrome() && !screenReader_) {
    start_color();
    // The surround and the library's resets in the terminal's own colours;
    // every grid cell names its colours.
    (void)use_default_colors();
    pairs_.Reset(COLOR_PAIRS);
  }
  for (int code = 0; code < 256; ++code) {
    Glyph g = GlyphFor(static_cast<std::uint8_t>(code), caps_.utf8);
    // A character the terminal would not draw in one cell gets its stand-in.
    if (caps_.utf8 && wcwidth(static_cast<wchar_t>(g.ch)) != 1) g = GlyphFor(static_cast<std::uint8_t>(code), false);
    glyphs_[static_cast<std::size_t>(code)] = g;
  }
  fullRedraw_ = true;
}

bool Presenter::TooSmall() { return !FitsGrid(LINES, COLS); }

void Presenter::Present() {
  bool same = !fullRedraw_ && screen_.Generation() == presentedGeneration_ && screen_.Row() == presentedRow_ &&
              screen_.Col() == presentedCol_ && LINES == presentedLines_ && COLS == presentedCols_;
  if (!same) Redraw();
}

void Presenter::Redraw() {
  if (LINES >= kRows) dropper_.Reset();
  GridPlacement next = PlaceGrid(LINES, COLS, LINES < kRows ? dropper_.For(screen_) : 0);
  bool moved = !(next == placement_);
  placement_ = next;
  // A row a screen reader should hear again goes out whole.
  if (int repeat = screen_.TakeRepeatRow(); screenReader_ && repeat > 0) {
    if (std::optional<int> y = placement_.TerminalRowOf(repeat); y && *y < LINES) wredrawln(stdscr, *y, 1);
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    pairsReset_ = false;
    bool all = fullRedraw_ || moved;
    if (all) werase(stdscr);  // the surround in the terminal's colours
    if (fullRedraw_) clearok(curscr, TRUE);
    for (int r = 1; r <= kRows; ++r) DrawRow(r, all);
    if (!pairsReset_) break;
    fullRedraw_ = true;  // pairs were redefined under cells already shown
  }
  PlaceCursor();
  wnoutrefresh(stdscr);
  doupdate();
  shown_ = screen_;
  presentedGeneration_ = screen_.Generation();
  presentedRow_ = screen_.Row();
  presentedCol_ = screen_.Col();
  presentedLines_ = LINES;
  presentedCols_ = COLS;
  fullRedraw_ = false;
}

void Presenter::DrawRow(int r, bool all) {
  std::optional<int> y = placement_.TerminalRowOf(r);
  if (!y || *y >= LINES) return;
  if (all) {
    DrawCells(r, 0, kCols - 1);
    return;
  }
  for (int c = 0; c < kCols;) {
    if (screen_.At(r, c + 1) == shown_.At(r, c + 1)) {
      ++c;
      continue;
    }
    int first = c;
    while (c < kCols && !(screen_.At(r, c + 1) == shown_.At(r, c + 1))) ++c;
    DrawCells(r, first, c - 1);
  }
}

void Presenter::DrawCells(int r, int first, int last) {
  cchar_t line[kCols];
  const std::string spoken = screenReader_ ? ScreenReaderText(screen_, r) : std::string();
  for (int c = first; c <= last; ++c) {
    const Cell& cell = screen_.At(r, c + 1);
    CellLook look = Look(cell);
    const bool lineDrawing = !screenReader_ && !look.hidden && glyphs_[cell.ch].lineDrawing;
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.blink) attrs |= A_BLINK;
    if (look.reverse) attrs |= A_REVERSE;
    if (lineDrawing) attrs |= A_ALTCHARSET;
    short pair = caps_.Monochrome() || screenReader_ ? short{0} : PairFor(look.fg, look.bg);
    wchar_t ch = screenReader_ ? static_cast<wchar_t>(spoken[static_cast<std::size_t>(c)])
                               : static_cast<wchar_t>(glyphs_[cell.ch].ch);
    wchar_t text[2] = {look.hidden ? L' ' : ch, L'\0'};
    setcchar(&line[c - first], text, attrs, pair, nullptr);
  }
  mvadd_wchnstr(*placement_.TerminalRowOf(r), placement_.left + first, line, last - first + 1);
}

CellLook Presenter::Look(const Cell& cell) const {
  return screenReader_ ? ScreenReaderLookOf(cell) : LookOf(cell, caps_.colour);
}

void Presenter::PlaceCursor() {
  int row = std::clamp(screen_.Row(), 1, kRows);
  int col = std::clamp(screen_.Col(), 1, kCols);
  wmove(stdscr, placement_.CursorRowOf(row), placement_.left + col - 1);
  bool visible = showCursor_ || screen_.CursorVisible();
  if (visible != cursorShown_) {
    cursorShown_ = visible;
    curs_set(cursorShown_ ? 1 : 0);
  }
}

short Presenter::PairFor(int fg, int bg) {
  ColourPairs::Assignment given = pairs_.For(fg, bg);
  if (given.reset) pairsReset_ = true;
  if (given.fresh) init_pair(given.pair, static_cast<short>(fg), static_cast<short>(bg));
  return given.pair;
}

void Presenter::ShowTooSmall(bool canQuit) {
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  int y = 0;
  for (const std::string& line : TooSmallMessage(LINES, COLS, canQuit))
    if (y < LINES) mvwaddnstr(stdscr, y++, 0, line.c_str(), COLS);
  wnoutrefresh(stdscr);
  doupdate();
}

void Presenter::Resume() {
  fullRedraw_ = true;
  curs_set(0);
  cursorShown_ = false;
  Redraw();  // the first refresh after endwin sets the terminal up again
}

}  // namespace tw
