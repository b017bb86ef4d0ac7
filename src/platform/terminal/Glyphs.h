#pragma once
// The character the terminal is sent for a code page 437 byte.
#include <cstdint>
#include <string>

#include "platform/Screen.h"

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

// For a screen reader: printable ASCII only, never the line-drawing set.
// Frames, shades, blocks and every other character of the box-drawing and
// block ranges are blanks; the symbols that carry meaning (the pointers,
// arrows, bullets, the small square) get their ASCII stand-ins, letters with
// accents their plain letter.
char ScreenReaderGlyphFor(std::uint8_t code);

// A row of the grid as a screen reader is given it: 80 printable ASCII
// characters, the Enter key's symbol (a pointer, a line and a corner drawn
// together) as "<-'"; blanks for black on black, for the cells beside an
// open box on its rows, and for a rule or underline drawn as a run of one
// sign. A screen reader needs no colours or attributes: it speaks what
// arrives in pieces split at each attribute change, and the bar's reverse
// video would have the item it leaves spoken again at every move.
std::string ScreenReaderText(const Screen& screen, int row);

}  // namespace tw
