// The key decoder on any run of terminal inputs made from the bytes: each
// decode uses at least one input and no more than there are, and a key is
// one character or a zero and a scan code.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Keys.h"
#include "platform/terminal/KeyDecoder.h"

namespace tw::fuzz {

namespace {

// The library's names of modified keys, and some that are not.
const char* const kNames[] = {"kUP5", "kDN3", "kLFT", "kRIT7", "kHOM2", "kEND6", "kPRV", "kNXT5",
                              "kIC3",  "kDC",  "kUPx", "",      "kf5",   "kUP99999999"};

// Each byte is one character, except two that begin a longer input:
// 0xFE and three bytes a function key (code, code, name), 0xFD and three
// bytes a code point (negative when the first has its top bit set).
constexpr int kFunctionKey = 0xFE, kCodePoint = 0xFD;

std::vector<TerminalInput> InputsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<TerminalInput> inputs;
  std::size_t i = 0;
  auto next = [&]() -> int { return i < size ? data[i++] : 0; };
  while (i < size) {
    int first = next();
    TerminalInput in;
    if (first == kFunctionKey) {
      in.function = true;
      int code = next() << 8;
      code |= next();
      in.code = KEY_MIN + code % (KEY_MAX - KEY_MIN + 2);
      in.name = kNames[static_cast<std::size_t>(next()) % std::size(kNames)];
    } else if (first == kCodePoint) {
      int high = next(), mid = next(), low = next();
      in.code = (high & 0x80 ? -1 : 1) * (((high & 0x7f) << 16) | (mid << 8) | low);
    } else {
      in.code = first;
    }
    inputs.push_back(in);
  }
  return inputs;
}

}  // namespace

int KeyDecoderInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<TerminalInput> inputs = InputsOf(data, size);
  for (bool utf8 : {true, false}) {
    std::span<const TerminalInput> rest(inputs);
    while (!rest.empty()) {
      DecodedInput d = DecodeInput(rest, utf8);
      FUZZ_CHECK(d.consumed >= 1 && static_cast<std::size_t>(d.consumed) <= rest.size(),
                 "consumed " + std::to_string(d.consumed) + " of " + std::to_string(rest.size()));
      if (d.kind == InputKind::Key)
        FUZZ_CHECK(d.key.size() == 1 || key::IsExtended(d.key), "a key that is neither a character nor extended");
      else
        FUZZ_CHECK(d.key.empty(), "a key given with a non-key input");
      if (d.consumed > 1)
        FUZZ_CHECK(!rest.front().function && (rest.front().code == 27 || (!utf8 && rest.front().code >= 0xC2)),
                   "a sequence begun by neither Esc nor a UTF-8 lead byte");
      rest = rest.subspan(static_cast<std::size_t>(d.consumed));
    }
  }
  FUZZ_CHECK(DecodeInput({}, true).consumed == 0, "nothing to decode consumed something");
  return 0;
}

}  // namespace tw::fuzz

TRADEWISE_FUZZ_ENTRY(tw::fuzz::KeyDecoderInput)
