#pragma once
// The character the terminal is sent for a code page 437 byte.
#include <cstdint>

namespace tw {

struct Glyph {
  char32_t ch = U' ';
  // ch is a letter of the terminal's line-drawing set, not a character.
  bool lineDrawing = false;
  bool operator==(const Glyph&) const = default;
};

// With Unicode, the byte's code page 437 character (0 as a blank, 1..31
// and 127 as their glyphs); without, a printable ASCII stand-in or a
// line-drawing letter. Never a control character.
Glyph GlyphFor(std::uint8_t code, bool unicode);

}  // namespace tw
