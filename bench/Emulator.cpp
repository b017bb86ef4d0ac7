/*
 * Turns a stream of terminal output bytes into a grid of cells plus a cursor, a pen and modes,
 * which can be read back as text or compared cell by cell. Feed runs a state machine one byte at a
 * time: plain bytes reach Control or go through Utf8Byte to Print, and escape sequences go to
 * EscapeFinal and CsiFinal, which pick a handler. The state lasts between calls, so a character or
 * sequence may be split across two of them. Handlers act on whichever of the two screens is shown,
 * while the scrolling region, saved cursor and character sets are shared by both.
 */
#include "Emulator.h"

#include <algorithm>

namespace bench {

namespace {

// The value picks the length and is not checked for being a valid code point. U+2500 takes the
// three-byte branch and gives e2 94 80.
void AppendUtf8(std::string& out, char32_t ch) {
  auto byte = [&](std::uint32_t v) { out += static_cast<char>(v); };
  std::uint32_t c = ch;
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xc0 | (c >> 6));
    byte(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    byte(0xe0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3f));
    byte(0x80 | (c & 0x3f));
  } else {
    byte(0xf0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3f));
    byte(0x80 | ((c >> 6) & 0x3f));
    byte(0x80 | (c & 0x3f));
  }
}

// The DEC line-drawing letters as the glyphs they stand for, for RowText.
char32_t LineGlyph(char32_t letter) {
  switch (letter) {
    case U'j': return U'┘';
    case U'k': return U'┐';
    case U'l': return U'┌';
    case U'm': return U'└';
    case U'n': return U'┼';
    case U'q': return U'─';
    case U't': return U'├';
    case U'u': return U'┤';
    case U'v': return U'┴';
    case U'w': return U'┬';
    case U'x': return U'│';
    case U'a': return U'▒';
    case U'0': return U'█';
    case U'h': return U'░';
    case U'~': return U'·';
    default: return letter;
  }
}

// Underline and reverse make even a space show the foreground colour, so such a space is not a
// mere blank. Bold, a foreground colour and the other flags leave no trace on one.
bool ShowsOnlyBackground(const Cell& c) {
  return c.ch == U' ' && (c.attr.flags & (kUnderline | kReverse)) == 0;
}

}  // namespace

// Each column gives one character and trailing blanks stay, so the string can hold more bytes than
// the row has columns.
std::string Screen::RowText(int r) const {
  std::string out;
  for (int c = 0; c < cols; ++c) {
    const Cell& cell = At(r, c);
    AppendUtf8(out, cell.lineSet ? LineGlyph(cell.ch) : cell.ch);
  }
  return out;
}

// Rows are searched one at a time, so text that wraps from one row to the next is not found.
bool Screen::Contains(const std::string& text) const {
  for (int r = 0; r < rows; ++r)
    if (RowText(r).find(text) != std::string::npos) return true;
  return false;
}

// Two plain blanks match even when their foregrounds differ; otherwise every field must agree, the
// line-drawing mark included.
bool LooksSame(const Cell& a, const Cell& b) {
  if (ShowsOnlyBackground(a) && ShowsOnlyBackground(b)) return a.attr.bg == b.attr.bg;
  return a == b;
}

// Both screens have the same size, which is why one scrolling region, at first the whole height,
// can serve both.
Emulator::Emulator(int rows, int cols) : main_(rows, cols), alt_(rows, cols), bottom_(rows - 1) {}

// The swap leaves replies_ empty, so each answer is handed over once.
std::string Emulator::TakeReplies() {
  std::string out;
  out.swap(replies_);
  return out;
}

Cell Emulator::Blank() const {
  // Erasing fills with the pen's background (back colour erase).
  Cell c;
  c.attr.bg = Shown().pen.bg;
  return c;
}

// Callers pass targets without checking them, even negative ones, and rely on the clamp here. Any
// explicit move also cancels a pending wrap.
void Emulator::MoveTo(int r, int c) {
  Screen& s = S();
  s.row = std::clamp(r, 0, s.rows - 1);
  s.col = std::clamp(c, 0, s.cols - 1);
  s.wrapPending = false;
}

// Columns are clamped, so a caller may pass a count that runs past the right edge. The row is not,
// and must be on the screen.
void Emulator::EraseCells(int r, int from, int to) {
  Screen& s = S();
  Cell blank = Blank();
  for (int c = std::max(0, from); c < std::min(to, s.cols); ++c) s.At(r, c) = blank;
}

void Emulator::ScrollUp(int top, int bottom, int n) {
  Screen& s = S();
  for (int k = 0; k < n; ++k) {
    // Going downwards, each row is read before it is overwritten. With n at or above the height of
    // the band, the whole band ends up blank.
    for (int r = top; r < bottom; ++r)
      for (int c = 0; c < s.cols; ++c) s.At(r, c) = s.At(r + 1, c);
    EraseCells(bottom, 0, s.cols);
  }
}

void Emulator::ScrollDown(int top, int bottom, int n) {
  Screen& s = S();
  for (int k = 0; k < n; ++k) {
    // Going upwards, for the same reason: the other order would copy the top row over the whole
    // band.
    for (int r = bottom; r > top; --r)
      for (int c = 0; c < s.cols; ++c) s.At(r, c) = s.At(r - 1, c);
    EraseCells(top, 0, s.cols);
  }
}

void Emulator::Index() {
  Screen& s = S();
  // Only the bottom margin scrolls. A cursor below the region moves down to the last row and then
  // stays there.
  if (s.row == bottom_) ScrollUp(top_, bottom_, 1);
  else if (s.row < s.rows - 1) ++s.row;
  s.wrapPending = false;
}

void Emulator::ReverseIndex() {
  Screen& s = S();
  if (s.row == top_) ScrollDown(top_, bottom_, 1);
  else if (s.row > 0) --s.row;
  s.wrapPending = false;
}

void Emulator::SwitchScreen(bool alternate) {
  // Asking for the screen already shown must do nothing, or a repeated request would overwrite the
  // saved cursor and wipe the alternate screen.
  if (alternate == alternate_) return;
  if (alternate) {
    savedRow_ = main_.row;
    savedCol_ = main_.col;
    savedPen_ = main_.pen;
    alt_.pen = main_.pen;
    alt_.cursorVisible = main_.cursorVisible;
    // The flag has to change before the erase and the move, since both act on the shown screen.
    // The pen was copied earlier so that the erase uses the current background.
    alternate_ = true;
    for (int r = 0; r < alt_.rows; ++r) EraseCells(r, 0, alt_.cols);
    MoveTo(savedRow_, savedCol_);
  } else {
    main_.cursorVisible = alt_.cursorVisible;
    alternate_ = false;
    MoveTo(savedRow_, savedCol_);
    main_.pen = savedPen_;
  }
}

void Emulator::Print(char32_t ch) {
  Screen& s = S();
  // A character in the last column leaves the cursor there and only marks the wrap; the next
  // character carries it out. Filling the bottom right cell therefore does not scroll by itself.
  // With autowrap off, later characters overwrite the last column.
  if (s.wrapPending && autowrap_) {
    s.col = 0;
    Index();
  }
  bool lines = shiftedOut_ ? g1Lines_ : g0Lines_;
  Cell& cell = s.At(s.row, s.col);
  cell.ch = ch;
  cell.attr = s.pen;
  cell.lineSet = lines && ch >= 0x5f && ch <= 0x7e;
  lastPrinted_ = ch;
  if (s.col == s.cols - 1) s.wrapPending = true;
  else ++s.col;
}

void Emulator::Utf8Byte(unsigned char c) {
  // For e2 94 80 the lead byte leaves 2 with two bytes to come, then 2 becomes 0x94 and 0x94
  // becomes 0x2500, which is printed.
  if (utf8Left_ > 0 && (c & 0xc0) == 0x80) {
    utf8_ = (utf8_ << 6) | (c & 0x3f);
    if (--utf8Left_ == 0) Print(utf8_);
    return;
  }
  // A sequence cut short is dropped without a mark, and this byte is taken as a fresh start.
  utf8Left_ = 0;
  if (c < 0x80) {
    Print(c);
  } else if ((c & 0xe0) == 0xc0) {
    utf8_ = c & 0x1f;
    utf8Left_ = 1;
  } else if ((c & 0xf0) == 0xe0) {
    utf8_ = c & 0x0f;
    utf8Left_ = 2;
  } else if ((c & 0xf8) == 0xf0) {
    utf8_ = c & 0x07;
    utf8Left_ = 3;
  } else {
    Print(U'\uFFFD');
  }
}

void Emulator::Control(unsigned char c) {
  Screen& s = S();
  switch (c) {
    case 0x08:
      if (s.col > 0 && !s.wrapPending) --s.col;
      s.wrapPending = false;
      break;
    case 0x09:
      // Tab stops stand every eight columns: column 5 goes to 8 and column 8 to 16, but not past
      // the last column.
      s.col = std::min(s.cols - 1, (s.col / 8 + 1) * 8);
      s.wrapPending = false;
      break;
    case 0x0a: case 0x0b: case 0x0c: Index(); break;
    case 0x0d: s.col = 0; s.wrapPending = false; break;
    case 0x0e: shiftedOut_ = true; break;
    case 0x0f: shiftedOut_ = false; break;
    default: break;  // BEL and the rest show nothing
  }
  s.lineSetActive = shiftedOut_ ? g1Lines_ : g0Lines_;
}

void Emulator::Feed(const char* data, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(data[i]);
    switch (state_) {
      case State::Ground:
        if (c == 0x1b) state_ = State::Escape;
        else if (c < 0x20 || c == 0x7f) Control(c);
        else Utf8Byte(c);
        break;
      case State::Escape:
        EscapeFinal(c);
        break;
      case State::Designate:
        // This byte must be consumed even when it selects nothing here, or it would be printed as
        // text.
        if (designating_ == '(') g0Lines_ = c == '0';
        if (designating_ == ')') g1Lines_ = c == '0';
        S().lineSetActive = shiftedOut_ ? g1Lines_ : g0Lines_;
        state_ = State::Ground;
        break;
      case State::Csi:
        if (c >= 0x40 && c <= 0x7e) {
          CsiFinal(c);
          state_ = State::Ground;
        } else if (c >= 0x3c && c <= 0x3f && params_.empty()) {
          privateMark_ = static_cast<char>(c);
        } else if (c >= 0x20 && c <= 0x2f) {
          intermediates_ += static_cast<char>(c);
        } else {
          params_ += static_cast<char>(c);
        }
        break;
      case State::String:  // OSC, DCS, APC, PM: skipped to BEL or ST
        if (c == 0x07) state_ = State::Ground;
        else if (c == 0x1b) state_ = State::StringEscape;
        break;
      case State::StringEscape:
        // Only a backslash after ESC ends the string; any other byte resumes the skipping.
        state_ = c == '\\' ? State::Ground : State::String;
        break;
    }
  }
}

void Emulator::EscapeFinal(unsigned char c) {
  // Ground is the default, and the cases that need more bytes override it below.
  state_ = State::Ground;
  Screen& s = S();
  switch (c) {
    case '[':
      state_ = State::Csi;
      params_.clear();
      intermediates_.clear();
      privateMark_ = 0;
      break;
    case ']': case 'P': case '_': case '^': state_ = State::String; break;
    case '(': case ')': case '*': case '+': designating_ = static_cast<char>(c); state_ = State::Designate; break;
    case '#': case '%': designating_ = 0; state_ = State::Designate; break;
    case '7': savedRow_ = s.row; savedCol_ = s.col; savedPen_ = s.pen; break;
    case '8': MoveTo(savedRow_, savedCol_); s.pen = savedPen_; break;
    case 'D': Index(); break;
    case 'E': s.col = 0; Index(); break;
    case 'M': ReverseIndex(); break;
    // A full reset also drops replies not yet taken.
    case 'c': *this = Emulator(s.rows, s.cols); break;
    default: break;  // keypad modes and the rest change no cell
  }
}

// A missing parameter and a zero both give the default.
int Emulator::Param(std::size_t i, int otherwise) const {
  return i < args_.size() && args_[i] > 0 ? args_[i] : otherwise;
}

void Emulator::CsiFinal(unsigned char c) {
  args_.clear();
  std::string item;
  // The added semicolon closes the last item, so args_ has at least one entry: an empty string
  // gives 0, and "5;;7" gives 5, 0, 7.
  for (char ch : params_ + ";") {
    if (ch == ';' || ch == ':') {
      args_.push_back(item.empty() ? 0 : std::stoi(item));
      item.clear();
    } else if (ch >= '0' && ch <= '9') {
      item += ch;
    }
  }
  if (!intermediates_.empty()) return;  // cursor style and the like
  if (privateMark_ == '?' && (c == 'h' || c == 'l')) return Modes(c == 'h');
  // Sequences with another private mark must stop here, or one ending in m would be read as
  // colours.
  if (privateMark_ != 0) return Report(c);
  if (c == 'm') return Sgr();
  if (c == 'n' || c == 'c' || c == 't') return Report(c);
  if (c == 'r') {
    // Parameters count from 1 and the fields from 0, both ends included: 5;20 becomes rows 4 to
    // 19. A region of fewer than two rows falls back to the full height.
    top_ = Param(0, 1) - 1;
    bottom_ = std::min(Param(1, S().rows), S().rows) - 1;
    if (top_ >= bottom_) top_ = 0, bottom_ = S().rows - 1;
    return MoveTo(0, 0);
  }
  if (c == 's') savedRow_ = S().row, savedCol_ = S().col;
  else if (c == 'u') MoveTo(savedRow_, savedCol_);
  else if (std::string("ABCDEFGHIZ`adef").find(static_cast<char>(c)) != std::string::npos) CursorCsi(c);
  else EditCsi(c);
}

void Emulator::CursorCsi(unsigned char c) {
  Screen& s = S();
  int n = Param(0, 1);
  switch (c) {
    // The margin stops the cursor only if it starts on or below it; from above the region it can
    // reach row 0. Moving down mirrors this.
    case 'A': MoveTo(std::max(s.row - n, s.row >= top_ ? top_ : 0), s.col); break;
    case 'B': case 'e': MoveTo(std::min(s.row + n, s.row <= bottom_ ? bottom_ : s.rows - 1), s.col); break;
    case 'C': case 'a': MoveTo(s.row, s.col + n); break;
    case 'D': MoveTo(s.row, s.col - n); break;
    case 'E': MoveTo(s.row + n, 0); break;
    case 'F': MoveTo(s.row - n, 0); break;
    case 'G': case '`': MoveTo(s.row, n - 1); break;
    case 'H': case 'f': MoveTo(Param(0, 1) - 1, Param(1, 1) - 1); break;
    case 'I': for (int k = 0; k < n; ++k) Control(0x09); break;
    // From column 20 one step gives 16, and from 16 it gives 8, since col - 1 keeps a cursor on a
    // stop from staying put.
    case 'Z': MoveTo(s.row, ((s.col - 1) / 8 - (n - 1)) * 8); break;
    case 'd': MoveTo(n - 1, s.col); break;
    default: break;
  }
}

void Emulator::EditCsi(unsigned char c) {
  Screen& s = S();
  int n = Param(0, 1);
  int mode = args_.empty() ? 0 : args_[0];
  switch (c) {
    case 'J':
      if (mode == 0) EraseCells(s.row, s.col, s.cols);
      if (mode == 1) EraseCells(s.row, 0, s.col + 1);
      for (int r = 0; r < s.rows; ++r)
        if ((mode == 0 && r > s.row) || (mode == 1 && r < s.row) || mode >= 2) EraseCells(r, 0, s.cols);
      break;
    case 'K':
      if (mode == 0) EraseCells(s.row, s.col, s.cols);
      if (mode == 1) EraseCells(s.row, 0, s.col + 1);
      if (mode == 2) EraseCells(s.row, 0, s.cols);
      break;
    case 'X': EraseCells(s.row, s.col, s.col + n); break;
    case '@':
      // Working from the right edge keeps the source cells intact. At column 10 with n = 3, column
      // 13 receives column 10 last, then 10 to 12 are blanked.
      for (int col = s.cols - 1; col >= s.col + n; --col) s.At(s.row, col) = s.At(s.row, col - n);
      EraseCells(s.row, s.col, s.col + n);
      break;
    case 'P':
      for (int col = s.col; col < s.cols; ++col)
        s.At(s.row, col) = col + n < s.cols ? s.At(s.row, col + n) : Blank();
      break;
    // Lines are inserted by scrolling the part of the region from the cursor row down; outside the
    // region nothing happens.
    case 'L': if (s.row >= top_ && s.row <= bottom_) ScrollDown(s.row, bottom_, n); break;
    case 'M': if (s.row >= top_ && s.row <= bottom_) ScrollUp(s.row, bottom_, n); break;
    case 'S': ScrollUp(top_, bottom_, n); break;
    case 'T': ScrollDown(top_, bottom_, n); break;
    case 'b': for (int k = 0; k < n; ++k) Print(lastPrinted_); break;
    default: break;
  }
  // Editing cancels a pending wrap, but a repeat goes through Print, which may have just set one
  // that must survive.
  s.wrapPending = s.wrapPending && c == 'b';
}

void Emulator::Modes(bool on) {
  for (int mode : args_) {
    if (mode == 1) cursorKeysApp_ = on;
    else if (mode == 7) autowrap_ = on;
    else if (mode == 25) S().cursorVisible = on;
    else if (mode == 47 || mode == 1047 || mode == 1049) SwitchScreen(on);
  }
}

void Emulator::Report(unsigned char c) {
  const Screen& s = Shown();
  // Positions are reported from 1, so row 4, column 9 answers 5;10. Requests that match no branch
  // get no answer.
  if (privateMark_ == 0 && c == 'n' && Param(0, 0) == 6)
    replies_ += "\x1b[" + std::to_string(s.row + 1) + ";" + std::to_string(s.col + 1) + "R";
  else if (privateMark_ == 0 && c == 'n' && Param(0, 0) == 5)
    replies_ += "\x1b[0n";
  else if (privateMark_ == 0 && c == 'c')
    replies_ += "\x1b[?62;22c";
  else if (privateMark_ == '>' && c == 'c')
    replies_ += "\x1b[>41;390;0c";
  else if (privateMark_ == 0 && c == 't' && Param(0, 0) == 18)
    replies_ += "\x1b[8;" + std::to_string(s.rows) + ";" + std::to_string(s.cols) + "t";
}

// Leaves i on the last argument used, because the loop in Sgr then steps past it. In 38;5;196;1
// the colour becomes 196, i goes from 0 to 2, and the 1 is read as bold.
void Emulator::SgrExtended(std::size_t& i, int& colour) {
  if (i + 2 < args_.size() && args_[i + 1] == 5) {
    colour = args_[i + 2];
    i += 2;
  } else if (i + 1 < args_.size() && args_[i + 1] == 2) {
    colour = -1;  // direct colour: not used by the program
    i = std::min(args_.size() - 1, i + 4);
  }
}

void Emulator::Sgr() {
  Attr& a = S().pen;
  if (args_.empty()) args_.push_back(0);
  for (std::size_t i = 0; i < args_.size(); ++i) {
    int v = args_[i];
    if (v == 0) a = Attr{};
    else if (v == 1) a.flags |= kBold;
    else if (v == 2) a.flags |= kDim;
    else if (v == 3) a.flags |= kItalic;
    else if (v == 4) a.flags |= kUnderline;
    else if (v == 5) a.flags |= kBlink;
    else if (v == 7) a.flags |= kReverse;
    else if (v == 8) a.flags |= kInvisible;
    else if (v == 22) a.flags &= static_cast<std::uint8_t>(~(kBold | kDim));
    else if (v == 23) a.flags &= static_cast<std::uint8_t>(~kItalic);
    else if (v == 24) a.flags &= static_cast<std::uint8_t>(~kUnderline);
    else if (v == 25) a.flags &= static_cast<std::uint8_t>(~kBlink);
    else if (v == 27) a.flags &= static_cast<std::uint8_t>(~kReverse);
    else if (v == 28) a.flags &= static_cast<std::uint8_t>(~kInvisible);
    else if (v >= 30 && v <= 37) a.fg = v - 30;
    else if (v == 38) SgrExtended(i, a.fg);
    else if (v == 39) a.fg = -1;
    else if (v >= 40 && v <= 47) a.bg = v - 40;
    else if (v == 48) SgrExtended(i, a.bg);
    else if (v == 49) a.bg = -1;
    else if (v >= 90 && v <= 97) a.fg = v - 90 + 8;
    else if (v >= 100 && v <= 107) a.bg = v - 100 + 8;
  }
}

}  // namespace bench
