// Topics that explain a checklist item agree with it. F253 and the
// lie-detector item: every state the checklist gives the item reads, in
// F253, the summary of the states with laws of their own, not the passage
// for states without one, and the words of its own item; no other state
// reads that summary.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "checklist/Checklist.h"
#include "tools/content/Checking.h"

namespace tw::content {

namespace {

// The opening words of the two passages, as F253 writes them.
const char* const kSummary = "has a lie-detector law of its own";
const char* const kNoBan = "No general state ban";

// The text with every run of blanks made one blank, trimmed.
std::string Collapsed(const std::string& text) {
  std::string out;
  for (unsigned char ch : text) {
    if (std::isspace(ch)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += static_cast<char>(ch);
    }
  }
  return RightTrim(out);
}

// The text a state reads, one line after another, as running text: a
// phrase may be broken over two lines.
std::string Reading(const std::vector<Field>& fields, const std::string& code) {
  std::string text;
  for (std::size_t i : StoredFor(fields, code)) text += fields[i].text + " ";
  return Collapsed(text);
}

// What the checklist's lines say, each without the state's name that
// opens an item, its reference codes and the parentheses around a
// continuation.
std::vector<std::string> Wordings(const std::vector<std::string>& lines, const std::string& name) {
  std::vector<std::string> words;
  for (const std::string& line : lines) {
    std::string w = Collapsed(line.substr(0, line.find('\\')));
    const std::string opening = ". " + name + " ";
    if (w.rfind(opening, 0) == 0) w.erase(0, opening.size());
    if (w.rfind(". ", 0) == 0) w.erase(0, 2);
    if (w.size() >= 2 && w.front() == '(' && w.back() == ')') w = w.substr(1, w.size() - 2);
    words.push_back(w);
  }
  return words;
}

// Every wording of the checklist's lines that the state's reading of the
// topic lacks.
void RequireWordings(Context& c, const std::string& file, const std::string& code, const std::string& reading,
                     const std::vector<std::string>& lines, const std::string& name) {
  for (const std::string& w : Wordings(lines, name))
    if (reading.find(w) == std::string::npos)
      c.Add(file, 0, Severity::Error,
            "the checklist tells " + code + " `" + w + "', but " + file + " as " + code +
                " reads it does not say so");
}

}  // namespace

void CheckLieDetectorStates(Context& c, const std::string& file, const std::vector<Field>& fields) {
  for (const auto& [code, name] : c.states) {
    const std::vector<std::string> lines = LieDetectorLines(code, ChecklistStateName(code, name));
    const std::string reading = Reading(fields, code);
    const bool summary = reading.find(kSummary) != std::string::npos;
    if (!lines.empty()) {
      if (!summary || reading.find(kNoBan) != std::string::npos)
        c.Add(file, 0, Severity::Error,
              "the checklist gives " + code + " a lie-detector line, but " + code +
                  (summary ? " also reads the passage of states without a ban"
                           : " does not read the passage of states with laws of their own"));
      RequireWordings(c, file, code, reading, lines, ChecklistStateName(code, name));
    } else if (summary) {
      c.Add(file, 0, Severity::Error,
            code + " reads the passage of states with lie-detector laws of their own, but the checklist does "
                   "not name its law");
    }
  }
}

}  // namespace tw::content
