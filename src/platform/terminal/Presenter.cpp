#include "platform/terminal/Presenter.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <string>

namespace tw {

namespace {

std::string Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";  // NOLINT(performance-no-int-to-ptr): the library marks a missing string with -1
  return value;
}

// The control strings of the terminal the library was set up for; ANSI
// ones where its description lacks them.
ReaderControls ControlsOfTerminal() {
  ReaderControls c;
  const std::string move = Capability("cup");
  c.moveTo = [move](int y, int x) {
    if (move.empty()) return "\x1b[" + std::to_string(y + 1) + ";" + std::to_string(x + 1) + "H";
    return std::string(tiparm(move.c_str(), y, x));
  };
  const std::string region = Capability("csr");
  c.scrollUp = Capability("ind");
  c.scrollDown = Capability("ri");
  if (!region.empty() && !c.scrollUp.empty() && !c.scrollDown.empty())
    c.scrollRegion = [region](int top, int bottom) { return std::string(tiparm(region.c_str(), top, bottom)); };
  c.clearScreen = Capability("clear");
  if (c.clearScreen.empty()) c.clearScreen = "\x1b[H\x1b[2J";
  c.clearToEnd = Capability("el");
  if (c.clearToEnd.empty()) c.clearToEnd = "\x1b[K";
  return c;
}

// All of it in one write, so that a reader sees one change.
void WriteWhole(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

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
  if (screenReader_) {
    readerControls_ = ControlsOfTerminal();
    // The library's first refresh clears the terminal, and a key read
    // refreshes: let it happen now, before our own frames.
    wnoutrefresh(stdscr);
    doupdate();
  }
  fullRedraw_ = true;
}

bool Presenter::TooSmall() { return !FitsGrid(LINES, COLS); }

void Presenter::Present(bool placeCursor) {
  bool same = !fullRedraw_ && screen_.Generation() == presentedGeneration_ && screen_.Row() == presentedRow_ &&
              screen_.Col() == presentedCol_ && LINES == presentedLines_ && COLS == presentedCols_;
  if (!same) Redraw(placeCursor);
}

void Presenter::Redraw(bool placeCursor) {
  if (LINES >= kRows) dropper_.Reset();
  GridPlacement next = PlaceGrid(LINES, COLS, LINES < kRows ? dropper_.For(screen_) : 0);
  bool moved = !(next == placement_);
  placement_ = next;
  if (screenReader_) {
    PresentForReader(fullRedraw_ || moved, placeCursor);
  } else {
    PresentThroughLibrary(moved);
  }
  shown_ = screen_;
  presentedGeneration_ = screen_.Generation();
  presentedRow_ = screen_.Row();
  presentedCol_ = screen_.Col();
  presentedLines_ = LINES;
  presentedCols_ = COLS;
  fullRedraw_ = false;
}

void Presenter::PresentForReader(bool all, bool placeCursor) {
  ReaderFrameRequest request;
  request.shown = all || !readerShownKnown_ ? nullptr : &readerShown_;
  for (int r = 1; r <= kRows; ++r) request.next[static_cast<std::size_t>(r - 1)] = ScreenReaderText(screen_, r);
  request.repeatRow = screen_.TakeRepeatRow();
  request.placement = placement_;
  request.terminalLines = LINES;
  request.shownCursorRow = readerCursorRow_;
  request.shownCursorCol = readerCursorCol_;
  if (placeCursor) {
    readerCursorRow_ = std::clamp(screen_.Row(), 1, kRows);
    readerCursorCol_ = std::clamp(screen_.Col(), 1, kCols);
  }
  request.cursorRow = readerCursorRow_;
  request.cursorCol = readerCursorCol_;
  SetCursorVisibility(showCursor_ || screen_.CursorVisible());
  WriteWhole(ReaderFrame(request, readerControls_));
  readerShown_ = request.next;
  readerShownKnown_ = true;
}

void Presenter::PresentThroughLibrary(bool moved) {
  (void)screen_.TakeRepeatRow();  // a row is sent again only for a screen reader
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
}

void Presenter::DrawRow(int r, bool all) {
  std::optional<int> y = placement_.TerminalRowOf(r);
  if (!y || *y >= LINES) return;
  if (all) {
    DrawCells(r, 0, kCols - 1);
    return;
  }
  // Sends each run of changed cells in one call: changes in columns 3, 4 and 9 give DrawCells(r,
  // 2, 3) and DrawCells(r, 8, 8).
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
  for (int c = first; c <= last; ++c) {
    const Cell& cell = screen_.At(r, c + 1);
    CellLook look = Look(cell);
    const bool lineDrawing = !look.hidden && glyphs_[cell.ch].lineDrawing;
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.blink) attrs |= A_BLINK;
    if (look.reverse) attrs |= A_REVERSE;
    if (lineDrawing) attrs |= A_ALTCHARSET;
    short pair = caps_.Monochrome() ? short{0} : PairFor(look.fg, look.bg);
    auto ch = static_cast<wchar_t>(glyphs_[cell.ch].ch);
    wchar_t text[2] = {look.hidden ? L' ' : ch, L'\0'};
    setcchar(&line[c - first], text, attrs, pair, nullptr);
  }
  mvadd_wchnstr(*placement_.TerminalRowOf(r), placement_.left + first, line, last - first + 1);
}

CellLook Presenter::Look(const Cell& cell) const { return LookOf(cell, caps_.colour); }

void Presenter::PlaceCursor() {
  int row = std::clamp(screen_.Row(), 1, kRows);
  int col = std::clamp(screen_.Col(), 1, kCols);
  wmove(stdscr, placement_.CursorRowOf(row), placement_.left + col - 1);
  SetCursorVisibility(showCursor_ || screen_.CursorVisible());
}

void Presenter::SetCursorVisibility(bool visible) {
  if (visible == cursorShown_) return;
  cursorShown_ = visible;
  curs_set(cursorShown_ ? 1 : 0);
}

short Presenter::PairFor(int fg, int bg) {
  ColourPairs::Assignment given = pairs_.For(fg, bg);
  if (given.reset) pairsReset_ = true;
  if (given.fresh) init_pair(given.pair, static_cast<short>(fg), static_cast<short>(bg));
  return given.pair;
}

void Presenter::ShowTooSmall(bool canQuit) {
  werase(stdscr);
  // The library may not know what is on the terminal (a screen reader's
  // frames are written without it): all of it again.
  clearok(curscr, TRUE);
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
  if (screenReader_) {
    // The library's refresh sets the terminal up again; our frame follows.
    werase(stdscr);
    clearok(curscr, TRUE);
    wnoutrefresh(stdscr);
    doupdate();
  }
  Redraw();  // the first refresh after endwin sets the terminal up again
}

}  // namespace tw
