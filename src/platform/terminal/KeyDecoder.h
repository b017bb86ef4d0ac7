#pragma once
// Turns what the terminal sends into the program's keys: one character, or
// '\0' and a scan code for an extended key. Pure, so it is table-tested.
#include <span>
#include <string>

namespace tw {

// One input as the terminal library returns it: a character (a code point
// with a UTF-8 locale, else a byte) or a function key code with its name.
struct TerminalInput {
  bool function = false;
  int code = 0;
  std::string name;  // the library's name of a function key ("kUP5")
};

enum class InputKind { Key, Ignored, Resize, Interrupt };

struct DecodedInput {
  InputKind kind = InputKind::Ignored;
  std::string key;
  int consumed = 1;  // inputs used from the front
  bool operator==(const DecodedInput&) const = default;
};

// The scan code given to keys the program has no use for, so that "press
// any key" still answers to them.
constexpr int kUnusedScan = 0xFF;
// The character given to typed characters code page 437 has no place for.
constexpr unsigned char kUnknownCharacter = 0xA8;  // inverted question mark

// Decodes the input at the front. `inputs` holds it and whatever arrived
// with it; an escape sequence the library did not know consumes several.
DecodedInput DecodeInput(std::span<const TerminalInput> inputs, bool utf8);

}  // namespace tw
