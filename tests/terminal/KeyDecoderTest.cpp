// Key decoding: what a terminal sends, as the program's keys.
#include "platform/terminal/KeyDecoder.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Keys.h"

namespace tw {
namespace {

TerminalInput C(int code) { return {false, code, ""}; }
TerminalInput F(int code, std::string name = "") { return {true, code, std::move(name)}; }

std::vector<TerminalInput> Chars(std::string_view text) {
  std::vector<TerminalInput> out;
  for (char c : text) out.push_back(C(static_cast<unsigned char>(c)));
  return out;
}

// Decodes a whole burst as the terminal does: front to back, each decode
// consuming what it used. Resize and interrupt show as markers.
std::vector<std::string> DecodeAll(std::vector<TerminalInput> in, bool utf8) {
  std::vector<std::string> keys;
  std::span<const TerminalInput> rest(in);
  while (!rest.empty()) {
    DecodedInput d = DecodeInput(rest, utf8);
    EXPECT_GE(d.consumed, 1);
    EXPECT_LE(static_cast<std::size_t>(d.consumed), rest.size());
    if (d.kind == InputKind::Key) keys.push_back(d.key);
    if (d.kind == InputKind::Resize) keys.push_back("<resize>");
    if (d.kind == InputKind::Interrupt) keys.push_back("<interrupt>");
    if (d.kind == InputKind::Quit) keys.push_back("<quit>");
    if (d.kind == InputKind::Suspend) keys.push_back("<suspend>");
    if (d.kind == InputKind::Redraw) keys.push_back("<redraw>");
    if (d.kind == InputKind::Mouse) {
      const char* names[] = {"click", "wheel up", "wheel down"};
      keys.push_back("<" + std::string(names[static_cast<int>(d.mouse.action)]) + " " +
                     std::to_string(d.mouse.row) + "," + std::to_string(d.mouse.col) + ">");
    }
    rest = rest.subspan(static_cast<std::size_t>(std::max(d.consumed, 1)));
  }
  return keys;
}

std::string X(int scan) { return key::Extended(scan); }
const std::string kUnused = key::Extended(kUnusedScan);
TerminalInput Mouse(unsigned long buttons, int y, int x) { return {true, KEY_MOUSE, "", buttons, y, x}; }

// A code point as the bytes UTF-8 gives it, one input each (as the library
// hands them over without a UTF-8 locale).
std::vector<TerminalInput> Bytes(std::string_view utf8) { return Chars(utf8); }

struct Case {
  const char* what;
  std::vector<TerminalInput> in;
  std::vector<std::string> keys;
  bool utf8 = true;
};

TEST(KeyDecoder, DecodesWhatTerminalsSend) {
  const std::vector<Case> cases = {
      {"printable ASCII", Chars("aZ ~5"), {"a", "Z", " ", "~", "5"}},
      {"Enter as CR, LF and the library's key", {C('\r'), C('\n'), F(KEY_ENTER)}, {"\r", "\r", "\r"}},
      {"Backspace as 8, 127 and the library's key", {C(8), C(127), F(KEY_BACKSPACE)}, {"\b", "\b", "\b"}},
      {"Tab", {C(9)}, {"\t"}},
      {"Ctrl letters as their codes", {C(1), C(25), C(29)}, {"\x01", "\x19", "\x1d"}},
      {"Ctrl-C interrupts", {C(3)}, {"<interrupt>"}},
      {"Ctrl-L, Ctrl-Z and Ctrl-\\ are for the terminal, not keys", {C(12), C(26), C(28)},
       {"<redraw>", "<suspend>", "<quit>"}},
      {"mouse: a press, the library's click and double click, the wheel",
       {Mouse(BUTTON1_PRESSED, 8, 10), Mouse(BUTTON1_CLICKED, 0, 0), Mouse(BUTTON1_DOUBLE_CLICKED, 24, 79),
        Mouse(BUTTON4_PRESSED, 12, 40), Mouse(BUTTON5_PRESSED, 13, 41)},
       {"<click 8,10>", "<click 0,0>", "<click 24,79>", "<wheel up 12,40>", "<wheel down 13,41>"}},
      {"mouse: releases, other buttons and a failed report are nothing",
       {Mouse(BUTTON1_RELEASED, 1, 1), Mouse(BUTTON3_PRESSED, 1, 1), Mouse(0, 1, 1), C('x')}, {"x"}},
      {"Ctrl-@ as the console gave it", {C(0)}, {X(3)}},
      {"function keys", {F(KEY_F(1)), F(KEY_F(2)), F(KEY_F(10)), F(KEY_F(11)), F(KEY_F(12))},
       {X(59), X(60), X(68), X(133), X(134)}},
      {"shifted, ctrl and alt F1", {F(KEY_F(13)), F(KEY_F(25)), F(KEY_F(49))}, {X(84), X(94), X(104)}},
      {"cursor block",
       {F(KEY_HOME), F(KEY_UP), F(KEY_PPAGE), F(KEY_LEFT), F(KEY_RIGHT), F(KEY_END), F(KEY_DOWN),
        F(KEY_NPAGE), F(KEY_IC), F(KEY_DC)},
       {X(71), X(72), X(73), X(75), X(77), X(79), X(80), X(81), X(82), X(83)}},
      {"keypad corners and centre are digits", {F(KEY_A1), F(KEY_A3), F(KEY_B2), F(KEY_C1), F(KEY_C3)},
       {"7", "9", "5", "1", "3"}},
      {"modified cursor keys known by name act as the plain key",
       {F(0x230, "kUP5"), F(0x231, "kLFT3"), F(0x232, "kNXT"), F(0x233, "kxIN")}, {X(72), X(75), X(81), kUnused}},
      {"resize is not a key", {F(KEY_RESIZE)}, {"<resize>"}},
      {"Esc alone", {C(27)}, {"\x1b"}},
      {"Esc then a letter typed at once", Chars("\x1bx"), {"\x1b", "x"}},
      {"Esc then a key the library decoded", {C(27), F(KEY_UP)}, {"\x1b", X(72)}},
      {"Esc Esc", Chars("\x1b\x1b"), {"\x1b", "\x1b"}},
      {"unknown cursor sequences", Chars("\x1b[A\x1b[1;5B\x1bOC\x1bOD"), {X(72), X(80), X(77), X(75)}},
      {"unknown tilde sequences", Chars("\x1b[5~\x1b[6~\x1b[2~\x1b[3~\x1b[1~\x1b[4~"),
       {X(73), X(81), X(82), X(83), X(71), X(79)}},
      {"function key sequences", Chars("\x1b[11~\x1b[24~\x1b[1;2P\x1bOQ\x1b[[A"), {X(59), X(134), X(84), X(60), X(59)}},
      {"keypad in application mode", Chars("\x1bOr\x1bOp\x1bOy\x1bOM\x1bOk"), {"2", "0", "9", "\r", "+"}},
      {"a sequence nobody knows is one unused key", Chars("\x1b[99~q"), {kUnused, "q"}},
      {"an unfinished sequence is Esc and what was typed", Chars("\x1b[1"), {"\x1b", "[", "1"}},
      {"Esc O with nothing after", Chars("\x1bO"), {"\x1b", "O"}},
      {"letters and signs code page 437 has",
       {C(U'é'), C(U'ñ'), C(U'ü'), C(U'ç'), C(U'å'), C(U'£'), C(U'¥'), C(U'½'), C(U'Ñ'), C(U'ß')},
       {"\x82", "\xa4", "\x81", "\x87", "\x86", "\x9c", "\x9d", "\xab", "\xa5", "\xe1"}},
      {"shade typed as itself", {C(0x2591)}, {"\xb0"}},
      {"characters the code page lacks are unused keys", {C(U'€'), C(0x1F600), C(U'ā')},
       {kUnused, kUnused, kUnused}},
      // Else a typed arrow or note would arrive as Esc, Ctrl-Z or Enter.
      {"characters the code page has only as control codes are unused keys",
       {C(U'←'), C(U'→'), C(U'♪'), C(U'☺'), C(U'⌂')}, {kUnused, kUnused, kUnused, kUnused, kUnused}},
      {"without UTF-8: a UTF-8 character given as bytes is one key", Bytes("Caf\xc3\xa9 Ni\xc3\xb1o \xc2\xa3" "5"),
       {"C", "a", "f", "\x82", " ", "N", "i", "\xa4", "o", " ", "\x9c", "5"}, false},
      {"without UTF-8: one the code page lacks is one unused key", Bytes("\xe2\x82\xac\xf0\x9f\x98\x80\xe2\x86\x90x"),
       {kUnused, kUnused, kUnused, "x"}, false},
      {"without UTF-8: a byte that begins no whole character is Latin-1", Bytes("\xe9x\xe2\x82\xc0\x80\xed\xa0\x80"),
       {"\x82", "x", "\x83", kUnused, kUnused, kUnused, "\xa1", "\xff", kUnused}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeAll(c.in, c.utf8), c.keys) << c.what;
}

}  // namespace
}  // namespace tw
