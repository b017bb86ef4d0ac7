// The text form prints the lines each block keeps for it, as they are.
#include <string>

#include "export/Renderers.h"

namespace tw::exporting {

namespace {

// Control characters never reach the output (every text passed through the
// code page 437 glyphs, but a firm's answers come from a file); blanks at
// the end of a line go.
std::string CleanLine(const std::string& line) {
  std::string clean = line;
  for (char& c : clean) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = ' ';
  }
  clean.erase(clean.find_last_not_of(' ') + 1);
  return clean;
}

}  // namespace

std::string RenderText(const Document& document) {
  std::string out;
  for (const Block& block : document.blocks)
    for (const std::string& line : block.text) out += CleanLine(line) + "\n";
  // The document ends with its last line of text.
  while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\n\n") == 0) out.pop_back();
  if (out == "\n") out.clear();
  return out;
}

}  // namespace tw::exporting
