// The state list (STATENAM.QDX), by which every topic's passages are read,
// and the business categories of the questionnaire (BUSTYPE.QDX).
#include "tools/content/Checking.h"

namespace tw::content {

namespace {

// The program's state codes: postal usage except NB and WS.
const std::set<std::string> kStateCodes = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID",
    "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO",
    "MT", "NB", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA",
    "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WS", "WY"};

// The code of one entry of the state list.
void CheckStateCode(Context& c, const std::string& file, const Field& f, const std::string& code,
                    std::set<std::string>& seen) {
  if (code == "NE")
    c.Add(file, f.line, Severity::Error, "code NE: the program's code for Nebraska is NB");
  else if (code == "WI")
    c.Add(file, f.line, Severity::Error, "code WI: the program's code for Wisconsin is WS");
  else if (!kStateCodes.contains(code))
    c.Add(file, f.line, Severity::Error, "\"" + code + "\" is not one of the program's state codes");
  if (!seen.insert(code).second) c.Add(file, f.line, Severity::Error, "code " + code + " appears twice");
}

// The name of one entry; the names stand in alphabetical order.
void CheckStateName(Context& c, const std::string& file, const Field& f, const std::string& name,
                    std::string& previous) {
  if (std::any_of(name.begin(), name.end(), [](unsigned char ch) { return std::islower(ch); }))
    c.Add(file, f.line, Severity::Error, "state name \"" + name + "\" must be in capitals");
  if (name != RightTrim(name) || name[0] == ' ')
    c.Add(file, f.line, Severity::Warning, "blanks around the state name become part of it");
  if (!previous.empty() && name < previous)
    c.Add(file, f.line, Severity::Error, "out of alphabetical order: " + name + " comes after " + previous);
  previous = name;
}

// Every entry, "CC NAME"; the first 51 are the states the program reads.
void CheckStateEntries(Context& c, const std::string& file, const std::vector<Field>& fields) {
  if (fields.size() != 51)
    c.Add(file, 0, Severity::Error, "has " + Str(fields.size()) + " entries; the state selection reads exactly 51");
  std::set<std::string> seen;
  std::string previous;
  auto upper = [](char ch) { return ch >= 'A' && ch <= 'Z'; };
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    const std::string& s = f.text;
    if (s.size() < 4 || !upper(s[0]) || !upper(s[1]) || s[2] != ' ') {
      c.Add(file, f.line, Severity::Error, "entry \"" + s + "\" is not a two-letter code, a blank and the name");
      continue;
    }
    std::string code = s.substr(0, 2);
    std::string name = s.substr(3);
    CheckStateCode(c, file, f, code, seen);
    CheckStateName(c, file, f, name, previous);
    if (i < 51) c.states.emplace_back(code, RightTrim(name));
  }
  for (const std::string& code : kStateCodes)
    if (!seen.contains(code)) c.Add(file, 0, Severity::Error, "no entry for the state code " + code);
}

// The codes the topics' passages may name: the list's and the program's,
// never NE or WI.
void LearnStateCodes(Context& c) {
  for (const auto& s : c.states) c.knownCodes.insert(s.first);
  if (c.states.empty())  // judge the topics by the program's codes all the same
    for (const std::string& code : kStateCodes) c.states.emplace_back(code, "DISTRICT OF COLUMBIA");
  c.knownCodes.insert(kStateCodes.begin(), kStateCodes.end());
  c.knownCodes.erase("NE");
  c.knownCodes.erase("WI");
}

}  // namespace

void CheckStateList(Context& c) {
  const std::string file = "STATENAM.QDX";
  std::vector<Field> fields;
  if (!Load(c, file, fields, true))
    c.Add(file, 0, Severity::Error, "missing: the state selection reads its 51 entries from it");
  else
    CheckStateEntries(c, file, fields);
  LearnStateCodes(c);
}

void CheckBusinessTypes(Context& c) {
  const std::string file = "BUSTYPE.QDX";
  std::vector<Field> fields;
  if (!Load(c, file, fields, true)) {
    c.Add(file, 0, Severity::Error, "missing: the questionnaire reads its 24 business categories from it");
    return;
  }
  if (fields.size() != 24)
    c.Add(file, 0, Severity::Error, "has " + Str(fields.size()) + " categories; the questionnaire reads exactly 24");
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    std::size_t slash = f.text.find('\\');
    if (slash == std::string::npos) {
      c.Add(file, f.line, Severity::Error, "category " + Str(i + 1) + " has no backslash after its text");
      continue;
    }
    std::string text = f.text.substr(0, slash);
    if (IsBlank(text)) c.Add(file, f.line, Severity::Error, "category " + Str(i + 1) + " has no text");
    if (text.size() > 28)
      c.Add(file, f.line, Severity::Error,
            "category text is " + Str(text.size()) + " characters; at most 28 are shown");
  }
}

}  // namespace tw::content
