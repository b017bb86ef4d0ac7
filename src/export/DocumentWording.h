#pragma once
// What the texts tell a user on the screen (which key to press, where on
// the screen to look) said as a document says it. The topic files and the
// screens keep their words; only an exported document is reworded.
#include <string>

namespace tw::exporting {

// The running text with each screen instruction reworded for a reader of
// a document, or left out where it carries nothing for one ("" when
// nothing is left).
std::string ForDocument(const std::string& runningText);

}  // namespace tw::exporting
