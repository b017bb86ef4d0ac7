#pragma once
// Profiles and generated checklists for the checklist tests.
#include <string>
#include <vector>

#include "checklist/FirmProfileFile.h"
#include "support/Firms.h"

namespace tw::test {

inline const std::string I(10, ' ');  // the indent of every item

// The state name of a code in the delivered state list.
std::string StateNamed(const std::string& code);

// The checklist generated for the profile and state: lines 12 to TextEnd,
// each with its visible part's trailing blanks removed and its codes kept.
std::vector<std::string> ChecklistFor(const FirmProfile& firm, const std::string& code);

// The same lines as the viewer gets them: 71 characters, then the codes.
std::vector<std::string> FormattedChecklistFor(const FirmProfile& firm, const std::string& code);

// The lines from the given one up to the next empty line, the line itself
// not included; empty when the line is not there.
std::vector<std::string> After(const std::vector<std::string>& lines, const std::string& line);
bool HasLine(const std::vector<std::string>& lines, const std::string& line);

}  // namespace tw::test
