#include "platform/terminal/Capabilities.h"

#include <cctype>

namespace tw {

bool IsUtf8Codeset(std::string_view codeset) {
  std::string squeezed;
  for (char c : codeset)
    if (c != '-' && c != '_') squeezed.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return squeezed == "utf8";
}

Capabilities DetectCapabilities(const TerminalFacts& facts) {
  Capabilities caps;
  caps.utf8 = IsUtf8Codeset(facts.codeset);
  // Fewer than 64 pairs cannot hold the combinations of one screen.
  bool colour = facts.hasColours && facts.colours >= 8 && facts.pairs >= 64 &&
                facts.noColor.empty() && !facts.monoOption;
  if (colour) caps.colour = facts.colours >= 16 ? ColourMode::Sixteen : ColourMode::Eight;
  return caps;
}

int ConsoleToAnsi(int colour) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[colour & 7];
}

CellLook LookOf(const Cell& cell, ColourMode mode) {
  CellLook look;
  look.blink = cell.blink;
  bool bright = cell.fg >= 8;
  switch (mode) {
    case ColourMode::Sixteen:
      look.fg = ConsoleToAnsi(cell.fg) + (bright ? 8 : 0);
      look.bg = ConsoleToAnsi(cell.bg);
      break;
    case ColourMode::Eight:
      look.fg = ConsoleToAnsi(cell.fg);
      look.bg = ConsoleToAnsi(cell.bg);
      look.bold = bright;
      break;
    case ColourMode::Monochrome:
      // As a monochrome adapter shows attributes: a light background is
      // reverse video, black on black is invisible, bright is intense.
      look.reverse = (cell.bg & 7) == 7;
      look.hidden = cell.fg == 0 && (cell.bg & 7) == 0;
      look.bold = bright;
      break;
  }
  return look;
}

}  // namespace tw
