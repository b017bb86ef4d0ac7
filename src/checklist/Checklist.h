#pragma once
// The firm questionnaire and the start-up checklist built from it.
#include <string>
#include <vector>

#include "ui/Next.h"
#include "ui/Program.h"

namespace tw {

// DATA (the questionnaire) or STAT (the state confirmation), in the dialog
// window; carrying on means back to the dispatcher.
[[nodiscard]] Handover RunFirmQuestionnaire(Program& p);
// The states with a lie-detector law of their own, to which the checklist
// gives a lie-detector item (F253 gives each law): two-letter codes
// separated by blanks.
extern const char* const kLieDetectorLawStates;
// A state's name as the checklist prints it: "D.C." for the District.
std::string ChecklistStateName(const std::string& code, const std::string& name);
// That item for a state (its code, and its name as the checklist prints
// it): the line, with any continuation line, as the checklist appends it;
// empty for a state without such a law.
std::vector<std::string> LieDetectorLines(const std::string& code, const std::string& name);
// The checklist's intangible-property item for a state, with the lines
// that qualify it; empty where the checklist says nothing of intangibles.
std::vector<std::string> IntangiblesLines(const std::string& code, const std::string& name);

// Builds the checklist into TextLines and hands it to the viewer (or shows
// the guard message when no profile is complete).
[[nodiscard]] Next GenerateChecklist(Program& p);
// Where the checklist stands in TextLines: its title from this line, the
// firm's header lines, then the sections from FirstSectionLine (the header
// has a FRANCHISE line only for a business not started yet).
constexpr int kChecklistFirstLine = 12;
int FirstSectionLine(const FirmProfile& firm);

}  // namespace tw
