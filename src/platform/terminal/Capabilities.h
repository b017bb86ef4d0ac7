#pragma once
// What the terminal can show, and how one cell looks on it. Pure functions of
// their inputs, so they are table-tested without a terminal.
#include <string>
#include <string_view>

#include "platform/Screen.h"

namespace tw {

enum class ColourMode { Monochrome, Eight, Sixteen };

// What the terminal and the environment report.
struct TerminalFacts {
  bool hasColours = false;  // the terminal description says it has colours
  int colours = 0;          // its number of colours
  int pairs = 0;            // its number of colour pairs
  std::string noColor;      // the NO_COLOR variable ("" when unset)
  bool monoOption = false;  // --mono
  std::string codeset;      // the locale's character set
};

struct Capabilities {
  ColourMode colour = ColourMode::Monochrome;
  bool utf8 = false;
  bool Monochrome() const { return colour == ColourMode::Monochrome; }
};

bool IsUtf8Codeset(std::string_view codeset);
Capabilities DetectCapabilities(const TerminalFacts& facts);

// Console colour 0..7 (black, blue, green, cyan, red, magenta, brown, light
// grey) as the terminal's colour number 0..7.
int ConsoleToAnsi(int colour);

// How a cell is drawn: terminal colour numbers (-1 = the terminal's default)
// and attributes.
struct CellLook {
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool hidden = false;  // drawn as a blank
  bool operator==(const CellLook&) const = default;
};

CellLook LookOf(const Cell& cell, ColourMode mode);

}  // namespace tw
