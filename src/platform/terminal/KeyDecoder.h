#pragma once
// Turns what the terminal sends into the program's keys: one character, or
// '\0' and a scan code for an extended key. Pure, so it is table-tested.
#include <span>
#include <string>

#include "platform/Services.h"

namespace tw {

// One input as the terminal library returns it: a character (a code point
// with a UTF-8 locale, else a byte) or a function key code with its name.
struct TerminalInput {
  bool function = false;
  int code = 0;
  std::string name;  // the library's name of a function key ("kUP5")
  // A mouse report (the library's mouse key): its button state and the
  // terminal position (0-based).
  unsigned long buttons = 0;
  int y = 0, x = 0;
};

// Redraw is Ctrl-L, Suspend Ctrl-Z, Quit Ctrl-\ and Interrupt Ctrl-C.
enum class InputKind { Key, Ignored, Resize, Interrupt, Quit, Suspend, Redraw, Mouse };

struct DecodedInput {
  InputKind kind = InputKind::Ignored;
  std::string key;
  int consumed = 1;  // inputs used from the front
  // Mouse: the event, its row and col the terminal position (0-based).
  MouseEvent mouse{};
  bool operator==(const DecodedInput&) const = default;
};

// The scan code given to keys the program has no use for, so that "press
// any key" still answers to them. A typed character code page 437 lacks
// (or has only as a control code) arrives as such a key too.
constexpr int kUnusedScan = 0xFF;

// Decodes the input at the front. `inputs` holds it and whatever arrived
// with it; an escape sequence the library did not know consumes several, and
// so does a UTF-8 character that arrived as bytes (without a UTF-8 locale).
DecodedInput DecodeInput(std::span<const TerminalInput> inputs, bool utf8);

}  // namespace tw
