// A small terminal emulator: enough of what an xterm-256color terminal does
// to know, after any stretch of a program's output, what its screen shows.
// It keeps the cells (character, colours, attributes, line-drawing set), the
// cursor, the pen and the modes a key encoder needs (cursor-key mode).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

enum Flag : std::uint8_t {
  kBold = 1,
  kDim = 2,
  kItalic = 4,
  kUnderline = 8,
  kBlink = 16,
  kReverse = 32,
  kInvisible = 64,
};

// Colours are terminal numbers 0..255; -1 is the terminal's default.
struct Attr {
  int fg = -1, bg = -1;
  std::uint8_t flags = 0;
  bool operator==(const Attr&) const = default;
};

struct Cell {
  char32_t ch = U' ';
  Attr attr;
  bool lineSet = false;  // drawn from the DEC line-drawing set (SO or ESC ( 0)
  bool operator==(const Cell&) const = default;
};

// What a person sees, and the state the next byte starts from.
struct Screen {
  int rows = 0, cols = 0;
  std::vector<Cell> cells;
  int row = 0, col = 0;
  bool wrapPending = false;
  bool cursorVisible = true;
  Attr pen;
  bool lineSetActive = false;

  Screen(int r, int c) : rows(r), cols(c), cells(static_cast<std::size_t>(r * c)) {}
  Cell& At(int r, int c) { return cells[static_cast<std::size_t>(r * cols + c)]; }
  const Cell& At(int r, int c) const { return cells[static_cast<std::size_t>(r * cols + c)]; }
  std::string RowText(int r) const;  // UTF-8
  bool Contains(const std::string& text) const;
};

// Two cells look the same: a blank shows only its background.
bool LooksSame(const Cell& a, const Cell& b);

class Emulator {
 public:
  Emulator(int rows, int cols);

  void Feed(const char* data, std::size_t n);
  // Answers the terminal owes the program (cursor position, device kind).
  std::string TakeReplies();

  const Screen& Shown() const { return alternate_ ? alt_ : main_; }
  bool CursorKeysApplication() const { return cursorKeysApp_; }

 private:
  enum class State { Ground, Escape, Designate, Csi, String, StringEscape };

  Screen& S() { return alternate_ ? alt_ : main_; }
  void Control(unsigned char c);
  void EscapeFinal(unsigned char c);
  void CsiFinal(unsigned char c);
  void Print(char32_t ch);
  void Utf8Byte(unsigned char c);
  int Param(std::size_t i, int otherwise) const;
  void Sgr();
  void SgrExtended(std::size_t& i, int& colour);
  void Modes(bool on);
  void CursorCsi(unsigned char c);
  void EditCsi(unsigned char c);
  void Report(unsigned char c);

  void Index();
  void ReverseIndex();
  void ScrollUp(int top, int bottom, int n);
  void ScrollDown(int top, int bottom, int n);
  void EraseCells(int r, int from, int to);  // [from, to)
  Cell Blank() const;
  void MoveTo(int r, int c);
  void SwitchScreen(bool alternate);

  Screen main_, alt_;
  bool alternate_ = false;
  State state_ = State::Ground;
  std::string params_;
  char privateMark_ = 0;
  std::string intermediates_;
  std::vector<int> args_;
  char designating_ = 0;
  bool g0Lines_ = false, g1Lines_ = false, shiftedOut_ = false;
  char32_t utf8_ = 0;
  int utf8Left_ = 0;
  char32_t lastPrinted_ = U' ';
  int top_ = 0, bottom_ = 0;  // scrolling region, inclusive
  int savedRow_ = 0, savedCol_ = 0;
  Attr savedPen_;
  bool autowrap_ = true;
  bool cursorKeysApp_ = false;
  std::string replies_;
};

}  // namespace bench
