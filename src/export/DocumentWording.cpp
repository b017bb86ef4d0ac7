#include "export/DocumentWording.h"

#include <array>
#include <utility>

#include "export/ShownText.h"

namespace tw::exporting {

namespace {

// Each sentence as the running text of its lines joins it, and its words
// in a document.
const std::array<std::pair<const char*, const char*>, 3> kReworded = {{
    // The legal entity's comparison: its forms' topics follow their paragraphs.
    {"Below it, each form has its own topic: Enter opens the one named on the bottom line of the screen (the upper "
     "name when two are highlighted). Esc twice brings you back here.",
     "Below it, each form has its own topic, named after its paragraph."},
    // The self-test.
    {"For each one press the key A, B or C of the answer that comes closest to the truth about you.",
     "Answer A, B or C to each question, whichever comes closest to the truth about you."},
    {"Press any key to begin, or <Esc> to return to the menu.", ""},
}};

}  // namespace

std::string ForDocument(const std::string& runningText) {
  std::string text = runningText;
  for (const auto& [screen, document] : kReworded)
    for (std::size_t at = text.find(screen); at != std::string::npos;
         at = text.find(screen, at + std::string(document).size()))
      text.replace(at, std::string(screen).size(), document);
  return Trim(SingleSpaced(text));
}

}  // namespace tw::exporting
