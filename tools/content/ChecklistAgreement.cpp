// Topics that explain a checklist item agree with it.
//   F253 and the lie-detector item: every state the checklist gives the
//   item reads, in F253, the summary of the states with laws of their own,
//   not the passage for states without one, and the words of its own item;
//   no other state reads that summary.
//   F266 and the intangible-property item: a state whose item is qualified
//   by lines of their own reads their words in F266, and a state that F266
//   tells of a county personal property tax finds it named in its item.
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
// The local tax on intangibles that F266 and the checklist both name.
const char* const kCountyTax = "county personal property tax";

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

// What the checklist's lines say: the item without the state's name that
// opens it and without its reference codes, and the continuation lines
// under it as one text, without their parentheses.
std::vector<std::string> Wordings(const std::vector<std::string>& lines, const std::string& name) {
  std::vector<std::string> words;
  bool continuing = false;
  for (const std::string& line : lines) {
    const std::string text = line.substr(0, line.find('\\'));
    const bool continuation = !text.empty() && text[0] == ' ';
    if (continuation && continuing) words.back() += " " + text;
    else words.push_back(text);
    continuing = continuation;
  }
  for (std::string& w : words) {
    w = Collapsed(w);
    const std::string opening = ". " + name + " ";
    if (w.rfind(opening, 0) == 0) w.erase(0, opening.size());
    if (w.rfind(". ", 0) == 0) w.erase(0, 2);
    if (w.size() >= 2 && w.front() == '(' && w.back() == ')') w = w.substr(1, w.size() - 2);
  }
  return words;
}

// Every wording of the checklist's lines that the state's reading of the
// topic lacks.
void RequireWordings(Context& c, const std::string& file, const std::string& code, const std::string& reading,
                     const std::vector<std::string>& lines, const std::string& name) {
  for (const std::string& w : Wordings(lines, name)) {
    if (reading.find(w) != std::string::npos) continue;
    std::string why = "the checklist tells " + code;
    why += " `" + w + "', but ";
    why += file;
    why += " as " + code;
    why += " reads it does not say so";
    c.Add(file, 0, Severity::Error, why);
  }
}

}  // namespace

void CheckLieDetectorStates(Context& c, const std::string& file, const std::vector<Field>& fields) {
  for (const auto& [code, name] : c.states) {
    const std::vector<std::string> lines = LieDetectorLines(code, ChecklistStateName(code, name));
    const std::string reading = Reading(fields, code);
    const bool summary = reading.find(kSummary) != std::string::npos;
    if (!lines.empty()) {
      if (!summary || reading.find(kNoBan) != std::string::npos) {
        std::string why = "the checklist gives " + code;
        why += " a lie-detector line, but " + code;
        why += summary ? " also reads the passage of states without a ban"
                       : " does not read the passage of states with laws of their own";
        c.Add(file, 0, Severity::Error, why);
      }
      RequireWordings(c, file, code, reading, lines, ChecklistStateName(code, name));
    } else if (summary) {
      c.Add(file, 0, Severity::Error,
            code + " reads the passage of states with lie-detector laws of their own, but the checklist does "
                   "not name its law");
    }
  }
}

void CheckIntangiblesStates(Context& c, const std::string& file, const std::vector<Field>& fields) {
  for (const auto& [code, name] : c.states) {
    const std::string printed = ChecklistStateName(code, name);
    const std::vector<std::string> lines = IntangiblesLines(code, printed);
    std::vector<std::string> qualifying;
    std::string item;
    for (const std::string& line : lines) {
      if (line.rfind(". ", 0) != 0) qualifying.push_back(line);
      item += line;
      item += ' ';
    }
    const std::string reading = Reading(fields, code);
    RequireWordings(c, file, code, reading, qualifying, printed);
    if (reading.find(kCountyTax) != std::string::npos && Collapsed(item).find(kCountyTax) == std::string::npos) {
      std::string why = file;
      why += " tells " + code;
      why += std::string(" of the ") + kCountyTax;
      why += " on intangibles, but the checklist's intangible-property item does not name it";
      c.Add(file, 0, Severity::Error, why);
    }
  }
}

}  // namespace tw::content
