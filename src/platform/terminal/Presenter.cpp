#include "platform/terminal/Presenter.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <algorithm>
#include <cwchar>

namespace tw {

namespace {
constexpr const char* kTooSmall = "Please enlarge the terminal to at least 80 x 25 to go on.";
}

void Presenter::Begin(const Capabilities& caps) {
  caps_ = caps;
  if (!caps_.Monochrome()) {
    start_color();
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

bool Presenter::TooSmall() { return LINES < kRows || COLS < kCols; }

void Presenter::Present() {
  if (!fullRedraw_ && screen_.Generation() == presentedGeneration_) return;
  Redraw();
}

void Presenter::Redraw() {
  for (int attempt = 0; attempt < 2; ++attempt) {
    pairsReset_ = false;
    if (fullRedraw_) {
      werase(stdscr);
      clearok(curscr, TRUE);
    }
    for (int r = 0; r < kRows && r < LINES; ++r) DrawRow(r);
    if (!pairsReset_) break;
    fullRedraw_ = true;  // pairs were redefined under cells already written
  }
  wmove(stdscr, std::clamp(screen_.Row(), 1, kRows) - 1, std::clamp(screen_.Col(), 1, kCols) - 1);
  if (screen_.CursorVisible() != cursorShown_) {
    cursorShown_ = screen_.CursorVisible();
    curs_set(cursorShown_ ? 1 : 0);
  }
  wnoutrefresh(stdscr);
  doupdate();
  presentedGeneration_ = screen_.Generation();
  fullRedraw_ = false;
}

void Presenter::DrawRow(int r) {
  cchar_t line[kCols];
  for (int c = 0; c < kCols; ++c) {
    const Cell& cell = screen_.At(r + 1, c + 1);
    CellLook look = LookOf(cell, caps_.colour);
    Glyph glyph = look.hidden ? Glyph{} : glyphs_[cell.ch];
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.blink) attrs |= A_BLINK;
    if (look.reverse) attrs |= A_REVERSE;
    if (glyph.lineDrawing) attrs |= A_ALTCHARSET;
    short pair = caps_.Monochrome() ? short{0} : PairFor(look.fg, look.bg);
    wchar_t text[2] = {static_cast<wchar_t>(glyph.ch), L'\0'};
    setcchar(&line[c], text, attrs, pair, nullptr);
  }
  mvadd_wchnstr(r, 0, line, kCols);
}

short Presenter::PairFor(int fg, int bg) {
  ColourPairs::Assignment given = pairs_.For(fg, bg);
  if (given.reset) pairsReset_ = true;
  if (given.fresh) init_pair(given.pair, static_cast<short>(fg), static_cast<short>(bg));
  return given.pair;
}

void Presenter::ShowTooSmall() {
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  mvwaddnstr(stdscr, 0, 0, kTooSmall, COLS);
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
