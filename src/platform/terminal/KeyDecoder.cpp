#include "platform/terminal/KeyDecoder.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <optional>
#include <string_view>

#include "platform/Cp437.h"
#include "platform/Keys.h"

namespace tw {

namespace {

DecodedInput Key(std::string key, int consumed = 1) { return {InputKind::Key, std::move(key), consumed}; }
DecodedInput Scan(int scan, int consumed = 1) { return Key(key::Extended(scan), consumed); }
DecodedInput Unused(int consumed = 1) { return Scan(kUnusedScan, consumed); }

enum class Modifier { None, Shift, Ctrl, Alt };

// The modifier parameter of a terminal key sequence (2 shift, 3 alt, 4 shift
// alt, 5 ctrl, 6 ctrl shift, 7 ctrl alt, 8 all); Alt ranks over Ctrl over
// Shift, as the console keyboard reported them.
Modifier ModifierOf(int parameter) {
  int bits = parameter - 1;
  if (bits <= 0) return Modifier::None;
  if (bits & 2) return Modifier::Alt;
  if (bits & 4) return Modifier::Ctrl;
  return Modifier::Shift;
}

// F1..F12 with a modifier, by the console's scan codes.
int FunctionScan(int n, Modifier m) {
  static constexpr int kBase[] = {59, 84, 94, 104};    // F1 plain, shift, ctrl, alt
  static constexpr int kHigh[] = {133, 135, 137, 139};  // F11 plain, shift, ctrl, alt
  int i = static_cast<int>(m);
  return n <= 10 ? kBase[i] + n - 1 : kHigh[i] + n - 11;
}

// The library numbers F13..F63 as the terminal's shifted, ctrl and alt
// function keys, twelve at a time.
DecodedInput LibraryFunctionKey(int n) {
  static constexpr Modifier kGroups[] = {Modifier::None, Modifier::Shift, Modifier::Ctrl,
                                         Modifier::Ctrl, Modifier::Alt,  Modifier::Alt};
  int group = (n - 1) / 12;
  if (n < 1 || group >= 6) return Unused();
  return Scan(FunctionScan((n - 1) % 12 + 1, kGroups[group]));
}

// Modified cursor keys the library knows by name only ("kUP5", "kLFT3"):
// they act as the plain key.
DecodedInput NamedKey(std::string_view name) {
  struct Named {
    std::string_view prefix;
    int scan;
  };
  static constexpr Named kNamed[] = {
      {"kUP", key::kUp},     {"kDN", key::kDown},  {"kLFT", key::kLeft}, {"kRIT", key::kRight},
      {"kHOM", key::kHome},  {"kEND", key::kEnd},  {"kPRV", key::kPgUp}, {"kNXT", key::kPgDn},
      {"kIC", key::kIns},    {"kDC", key::kDel},
  };
  for (const Named& n : kNamed) {
    if (!name.starts_with(n.prefix)) continue;
    std::string_view rest = name.substr(n.prefix.size());
    bool digits = true;
    for (char c : rest) digits = digits && c >= '0' && c <= '9';
    if (digits) return Scan(n.scan);
  }
  return Unused();
}

// A press of the first button (or the click the library made of it) and a
// wheel notch; releases, moves and other buttons are not used.
DecodedInput DecodeMouse(const TerminalInput& in) {
  constexpr unsigned long kClick = BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED;
  MouseEvent::Action action = MouseEvent::Action::Click;
  if ((in.buttons & kClick) != 0) action = MouseEvent::Action::Click;
  else if ((in.buttons & BUTTON4_PRESSED) != 0) action = MouseEvent::Action::WheelUp;
  else if ((in.buttons & BUTTON5_PRESSED) != 0) action = MouseEvent::Action::WheelDown;
  else return {InputKind::Ignored, "", 1};
  return {InputKind::Mouse, "", 1, {action, in.y, in.x}};
}

DecodedInput DecodeFunction(const TerminalInput& in) {
  switch (in.code) {
    case KEY_UP: case KEY_SR: return Scan(key::kUp);
    case KEY_DOWN: case KEY_SF: return Scan(key::kDown);
    case KEY_LEFT: case KEY_SLEFT: return Scan(key::kLeft);
    case KEY_RIGHT: case KEY_SRIGHT: return Scan(key::kRight);
    case KEY_HOME: case KEY_SHOME: case KEY_FIND: return Scan(key::kHome);
    case KEY_END: case KEY_SEND: case KEY_SELECT: return Scan(key::kEnd);
    case KEY_PPAGE: case KEY_SPREVIOUS: return Scan(key::kPgUp);
    case KEY_NPAGE: case KEY_SNEXT: return Scan(key::kPgDn);
    case KEY_IC: case KEY_SIC: return Scan(key::kIns);
    case KEY_DC: case KEY_SDC: return Scan(key::kDel);
    case KEY_BTAB: return Scan(15);
    case KEY_ENTER: return Key(key::kEnter);
    case KEY_BACKSPACE: return Key(key::kBackspace);
    // The keypad's corners and centre.
    case KEY_A1: return Key("7");
    case KEY_A3: return Key("9");
    case KEY_B2: case KEY_BEG: return Key("5");
    case KEY_C1: return Key("1");
    case KEY_C3: return Key("3");
    case KEY_RESIZE: return {InputKind::Resize, "", 1};
    case KEY_MOUSE: return DecodeMouse(in);
    default: break;
  }
  if (in.code >= KEY_F(1) && in.code <= KEY_F(63)) return LibraryFunctionKey(in.code - KEY_F0);
  return NamedKey(in.name);
}

bool IsChar(std::span<const TerminalInput> in, std::size_t i) { return i < in.size() && !in[i].function; }

// ESC O x: the keypad in application mode and some cursor keys.
DecodedInput DecodeSs3(int final) {
  switch (final) {
    case 'A': return Scan(key::kUp, 3);
    case 'B': return Scan(key::kDown, 3);
    case 'C': return Scan(key::kRight, 3);
    case 'D': return Scan(key::kLeft, 3);
    case 'H': return Scan(key::kHome, 3);
    case 'F': return Scan(key::kEnd, 3);
    case 'P': case 'Q': case 'R': case 'S': return Scan(key::kF1 + final - 'P', 3);
    case 'M': return Key(key::kEnter, 3);
    case 'k': return Key("+", 3);
    case 'm': return Key("-", 3);
    case 'j': return Key("*", 3);
    case 'o': return Key("/", 3);
    case 'n': return Key(".", 3);
    case 'l': return Key(",", 3);
    case 'X': return Key("=", 3);
    default: break;
  }
  if (final >= 'p' && final <= 'y') return Key(std::string(1, static_cast<char>('0' + final - 'p')), 3);
  return Unused(3);
}

// ESC [ parameters final.
DecodedInput DecodeCsi(int first, int modifier, int final, int consumed) {
  Modifier m = ModifierOf(modifier);
  switch (final) {
    case 'A': return Scan(key::kUp, consumed);
    case 'B': return Scan(key::kDown, consumed);
    case 'C': return Scan(key::kRight, consumed);
    case 'D': return Scan(key::kLeft, consumed);
    case 'H': return Scan(key::kHome, consumed);
    case 'F': return Scan(key::kEnd, consumed);
    case 'Z': return Scan(15, consumed);
    case 'P': case 'Q': case 'R': case 'S': return Scan(FunctionScan(final - 'P' + 1, m), consumed);
    case '~': break;
    default: return Unused(consumed);
  }
  switch (first) {
    case 1: case 7: return Scan(key::kHome, consumed);
    case 2: return Scan(key::kIns, consumed);
    case 3: return Scan(key::kDel, consumed);
    case 4: case 8: return Scan(key::kEnd, consumed);
    case 5: return Scan(key::kPgUp, consumed);
    case 6: return Scan(key::kPgDn, consumed);
    default: break;
  }
  // 11..15 F1..F5, 17..21 F6..F10, 23 F11, 24 F12.
  static constexpr int kFunctionNumbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
  for (int n = 1; n <= 12; ++n)
    if (kFunctionNumbers[n - 1] == first) return Scan(FunctionScan(n, m), consumed);
  return Unused(consumed);
}

// The first two numeric parameters of a control sequence, each 1 when
// left out.
class CsiParameters {
 public:
  void Take(int c) {
    if (c == ';') {
      ++index_;
    } else if (c >= '0' && c <= '9' && index_ < 2) {
      int& value = values_[index_];
      value = (given_[index_] ? value : 0) * 10 + (c - '0');
      if (value > 9999) value = 9999;
      given_[index_] = true;
    }
  }
  int First() const { return given_[0] ? values_[0] : 1; }
  int Second() const { return given_[1] ? values_[1] : 1; }

 private:
  int values_[2] = {0, 1};
  bool given_[2] = {false, false};
  int index_ = 0;
};

// ESC [ parameters final: the key it names, or nothing when the bytes are
// not such a sequence (or not finished).
std::optional<DecodedInput> DecodeCsiSequence(std::span<const TerminalInput> in) {
  constexpr std::size_t kLongest = 24;
  CsiParameters parameters;
  for (std::size_t i = 2; i < kLongest && IsChar(in, i); ++i) {
    int c = in[i].code;
    if (c >= 0x40 && c <= 0x7E) return DecodeCsi(parameters.First(), parameters.Second(), c, static_cast<int>(i + 1));
    if (c < 0x20 || c > 0x3F) return std::nullopt;  // not a sequence after all
    parameters.Take(c);
  }
  return std::nullopt;  // unfinished: an Esc typed just before '['
}

// An Esc the library handed over as a character: alone, or the start of a
// sequence it did not know, which is decoded here rather than typed as
// Esc followed by letters.
DecodedInput DecodeEscape(std::span<const TerminalInput> in) {
  DecodedInput esc = Key(key::kEsc);
  if (!IsChar(in, 1)) return esc;
  if (in[1].code == 'O') return IsChar(in, 2) && in[2].code >= 0x40 && in[2].code <= 0x7E ? DecodeSs3(in[2].code) : esc;
  if (in[1].code != '[') return esc;
  // The console's F1..F5: ESC [ [ A..E.
  if (IsChar(in, 2) && in[2].code == '[')
    return IsChar(in, 3) && in[3].code >= 'A' && in[3].code <= 'E' ? Scan(key::kF1 + in[3].code - 'A', 4) : esc;
  return DecodeCsiSequence(in).value_or(esc);
}

// A typed character beyond ASCII as its code page 437 code. One the code
// page lacks, or has only among the control codes (a typed arrow would
// otherwise arrive as Esc or Ctrl-Z), is an unused key.
DecodedInput CharacterOf(char32_t c, int consumed) {
  int code = UnicodeToCp437(c);
  if (code < 128) return Unused(consumed);
  return Key(std::string(1, static_cast<char>(code)), consumed);
}

// Without a UTF-8 locale the library hands over bytes: a whole UTF-8
// character among them is still one key; any other byte above 127 is taken
// as Latin-1.
DecodedInput DecodeHighByte(std::span<const TerminalInput> in) {
  const int lead = in[0].code;
  const int extra = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
  auto c = static_cast<char32_t>(lead & (0x3F >> extra));
  bool whole = extra > 0;
  for (int k = 1; whole && k <= extra; ++k) {
    auto i = static_cast<std::size_t>(k);
    whole = IsChar(in, i) && (in[i].code & 0xC0) == 0x80 && in[i].code <= 0xFF;
    if (whole) c = (c << 6) | static_cast<char32_t>(in[i].code & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  whole = whole && c >= kLeast[extra] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
  if (!whole) return CharacterOf(static_cast<char32_t>(lead), 1);
  return CharacterOf(c, extra + 1);
}

DecodedInput DecodeCharacter(std::span<const TerminalInput> in, bool utf8) {
  const int c = in[0].code;
  switch (c) {
    case 3: return {InputKind::Interrupt, "", 1};
    case 12: return {InputKind::Redraw, "", 1};
    case 26: return {InputKind::Suspend, "", 1};
    case 28: return {InputKind::Quit, "", 1};
    case '\r': case '\n': return Key(key::kEnter);
    case 8: case 127: return Key(key::kBackspace);
    case 0: return Scan(3);  // Ctrl-@, as the console reported it
    default: break;
  }
  if (c < 0) return {InputKind::Ignored, "", 1};
  if (c < 128) return Key(std::string(1, static_cast<char>(c)));
  if (!utf8 && c <= 0xFF) return DecodeHighByte(in);
  return CharacterOf(static_cast<char32_t>(c), 1);
}

}  // namespace

DecodedInput DecodeInput(std::span<const TerminalInput> inputs, bool utf8) {
  if (inputs.empty()) return {InputKind::Ignored, "", 0};
  const TerminalInput& in = inputs.front();
  if (in.function) return DecodeFunction(in);
  if (in.code == 27) return DecodeEscape(inputs);
  return DecodeCharacter(inputs, utf8);
}

}  // namespace tw
