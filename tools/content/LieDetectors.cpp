// F253 and the startup checklist agree on lie-detector laws: every state
// the checklist says forbids the tests reads, in F253, the summary of the
// states with laws of their own and not the passage for states without
// one; and no other state reads that summary.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checklist/Checklist.h"
#include "tools/content/Checking.h"

namespace tw::content {

namespace {

// The opening words of the two passages, as F253 writes them.
const char* const kSummary = "has a lie-detector law of its own";
const char* const kNoBan = "No general state ban";

// Whether the text the state reads holds the words.
bool Reads(const std::vector<Field>& fields, const std::vector<std::size_t>& stored, const std::string& words) {
  return std::ranges::any_of(stored, [&](std::size_t i) { return fields[i].text.find(words) != std::string::npos; });
}

// Why a state the checklist names reads F253 wrongly.
std::string Disagreement(const std::string& code, bool readsSummary) {
  std::string why = "the checklist says " + code + " forbids lie-detector tests for hiring, but " + code;
  why += readsSummary ? " also reads the passage of states without a ban"
                      : " does not read the passage of states with laws of their own";
  return why;
}

}  // namespace

void CheckLieDetectorStates(Context& c, const std::string& file, const std::vector<Field>& fields) {
  std::istringstream listed(kLieDetectorLawStates);
  std::set<std::string> withLaw;
  for (std::string code; listed >> code;) withLaw.insert(code);
  for (const auto& [code, name] : c.states) {
    std::vector<std::size_t> stored = StoredFor(fields, code);
    const bool summary = Reads(fields, stored, kSummary);
    if (withLaw.contains(code) && (!summary || Reads(fields, stored, kNoBan)))
      c.Add(file, 0, Severity::Error, Disagreement(code, summary));
    else if (!withLaw.contains(code) && summary)
      c.Add(file, 0, Severity::Error,
            code + " reads the passage of states with lie-detector laws of their own, but the checklist does "
                   "not name its law");
  }
}

}  // namespace tw::content
