#pragma once
// What counts as decoration in speech and in the bytes sent to the
// terminal. One definition, used by the tests and by the baseline count.
//
// An utterance carries decoration when, in any locale:
//   - it holds a character of the box-drawing (U+2500-U+257F) or block
//     (U+2580-U+259F, the shades among them) ranges, or the cut-off start of
//     a box-drawing character (bytes E2 94 or E2 95 not followed by the rest:
//     a screen reader that loses count of multi-byte characters speaks those);
//   - it is "repeats N times" right after an utterance that carries
//     decoration (the screen reader's way of saying a run of one character).
// And where the terminal has no UTF-8 (TerminalText::Ascii), when it holds
// what the program's line-drawing and shade stand-ins are spoken as:
//   - a word made only of the line letters j k l m n q t u v w x with at
//     least one q or x in it ("lqqqqk", "x", "mqqj");
//   - a word with a vertical line stuck to its text: "x" first and then no
//     lowercase letter ("xALL"), or "x" last after no lowercase letter ("C:x");
//   - a word of two or more shade stand-ins : % # ("::::"), or an utterance
//     that is one of them alone (a shadow cell);
//   - a word of one block letter 0 o s three or more times ("oooooo"), or an
//     utterance whose only characters are '0' (the full block: the title's
//     block letters, the editor's drawn cursor);
//   - a single character (CHAR) that is x, q, 0 or a shade stand-in.
// The letters that are also words (a typed "t", the "n" of an answer) count
// only in those shapes, which text does not take.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "screenreader/Utterance.h"

namespace tw::test::sr {

// What the program draws its frames and shades with: Unicode characters, or
// (without UTF-8) the terminal's line-drawing set and ASCII stand-ins.
enum class TerminalText { Utf8, Ascii };

// TerminalText for a locale name as LANG and LC_ALL take it.
TerminalText TextFor(const std::string& locale);

bool HasBoxOrBlockCharacter(std::string_view bytes);
bool HasLineDrawingResidue(const Utterance& utterance);

// One flag per utterance: does it carry decoration (the rules above)?
std::vector<bool> DecorationFlags(const Utterances& spoken, TerminalText text);
Utterances Decorated(const Utterances& spoken, TerminalText text);
std::size_t CountDecorated(const Utterances& spoken, TerminalText text);
bool AnyDecoration(const Utterances& spoken, TerminalText text);

// Only blanks: a screen reader says "blank" or nothing.
bool IsBlank(const Utterance& utterance);
// Not valid UTF-8: the screen reader cut a character apart.
bool HasBrokenUtf8(std::string_view bytes);

// The sequences in terminal output that switch to the line-drawing set:
// SO (0x0E, which selects the set designated as G1) and ESC ( 0 (which
// makes it G0). Returns a name for each one found, in order. SI and ESC ( B
// switch back to ASCII and come with every attribute reset, so they are no
// switch here; neither is ESC ) 0, which designates the set without
// selecting it.
std::vector<std::string> LineDrawingSwitches(std::string_view output);
bool OutputHasLineDrawingSwitch(std::string_view output);

}  // namespace tw::test::sr
