// The topic text format: the header line, the state passages (@CODE:), the
// markers, the cross-references of F117 and each line as the viewer shows it.
#include <sstream>

#include "tools/content/Checking.h"

namespace tw::content {

namespace {

constexpr unsigned char kXrefOpen = 228;   // Σ
constexpr unsigned char kXrefClose = 232;  // Φ

enum class Mode { Common, StateIn, StateSkip, Stop };

// One reading of a file for one state, by the section rules of the reader.
struct Pass {
  std::vector<std::size_t> stored;  // field indexes of the lines stored
  // (section line, the line that opened the passage still running) where
  // the state reads on into a passage that does not list it.
  std::vector<std::pair<std::size_t, std::size_t>> leaks;
};

// Where the reader stands while it reads a file for one state.
struct ReaderState {
  Mode mode = Mode::Common;
  bool matched = false;      // a passage listing the state has been opened
  std::size_t openedAt = 0;  // the section line that opened it
};

// The section line at field i, as the reader takes it for `code`.
void TakeSectionLine(ReaderState& r, Pass& pass, const std::string& f, std::size_t i, const std::string& code) {
  std::string tag = Mid(f, 7, 2);
  if (f.find(" " + code) != std::string::npos) {
    r.matched = true;
    r.mode = Mode::StateIn;
    r.openedAt = i;
  } else if (tag == "OF") {
    r.mode = Mode::Common;
  } else if (tag == "EN") {
    r.mode = r.matched ? Mode::Stop : Mode::Common;
  } else {
    if (r.mode == Mode::StateIn) pass.leaks.emplace_back(i, r.openedAt);
    if (r.mode == Mode::Common) r.mode = Mode::StateSkip;
    if (tag == "NF" && r.mode == Mode::StateSkip) r.mode = Mode::Stop;
  }
}

Pass Simulate(const std::vector<Field>& fields, const std::string& code) {
  Pass pass;
  ReaderState reader;
  for (std::size_t i = 0; i < fields.size() && reader.mode != Mode::Stop; ++i) {
    const std::string& f = fields[i].text;
    if (IsHeaderField(f)) continue;
    if (IsSectionField(f))
      TakeSectionLine(reader, pass, f, i, code);
    else if (reader.mode != Mode::StateSkip)
      pass.stored.push_back(i);
  }
  return pass;
}

bool IsTextLine(const Field& f) { return !IsHeaderField(f.text) && !IsSectionField(f.text); }

// The codes after @CODE:OF, EN or NF; false when the line is reported.
bool TaggedCodes(Context& c, const std::string& file, const Field& f, const std::string& tag,
                 const std::string& rest, std::string& codes) {
  codes = rest.substr(2);
  if (!codes.empty() && codes[0] != ' ') {
    c.Add(file, f.line, Severity::Error,
          "section line \"" + f.text + "\": the tag " + tag + " must be followed by a blank");
    return false;
  }
  if (tag != "NF" && !IsBlank(codes)) {
    c.Add(file, f.line, Severity::Error,
          "codes after @CODE:" + tag + " are matched as a list of states, so for them the line opens a passage");
    return false;
  }
  if (tag == "NF" && IsBlank(codes)) {
    c.Add(file, f.line, Severity::Error, "@CODE:NF without codes ends the file for every state");
    return false;
  }
  return true;
}

// The codes of a line that opens a passage; false when the line is reported.
bool PassageCodes(Context& c, const std::string& file, const Field& f, const std::string& rest, std::string& codes) {
  if (IsBlank(rest)) {
    c.Add(file, f.line, Severity::Error, "section line without codes: the passage after it is shown to no state");
    return false;
  }
  if (rest[0] != ' ') {
    c.Add(file, f.line, Severity::Error,
          "section line \"" + f.text + "\": the first code needs a blank before it (\"@CODE: " + RightTrim(rest) +
              "\"); the reader matches a blank and the state code");
    return false;
  }
  codes = rest;
  return true;
}

void CheckSectionLine(Context& c, const std::string& file, const Field& f) {
  std::string rest = f.text.substr(6);
  std::string tag = rest.substr(0, std::min<std::size_t>(2, rest.size()));
  std::string codes;
  bool tagged = tag == "OF" || tag == "EN" || tag == "NF";
  if (!(tagged ? TaggedCodes(c, file, f, tag, rest, codes) : PassageCodes(c, file, f, rest, codes))) return;
  std::istringstream words(codes);
  std::set<std::string> seen;
  for (std::string code; words >> code;) {
    if (code == "NE")
      c.Add(file, f.line, Severity::Error, "state code NE: the program's code for Nebraska is NB");
    else if (code == "WI")
      c.Add(file, f.line, Severity::Error, "state code WI: the program's code for Wisconsin is WS");
    else if (!c.knownCodes.contains(code))
      c.Add(file, f.line, Severity::Error, "\"" + code + "\" is not one of the state codes of STATENAM.QDX");
    else if (!seen.insert(code).second)
      c.Add(file, f.line, Severity::Warning, "state code " + code + " is listed twice");
  }
}

void CheckMarkers(Context& c, const std::string& file, const Field& f) {
  const std::string& s = f.text;
  int names = 0;
  int states = 0;
  for (std::size_t at = s.find('@'); at != std::string::npos; at = s.find('@', at + 1)) {
    auto letterAt = [&](std::size_t i) { return i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])); };
    std::size_t length = 0;
    if (s.compare(at, 5, "@NAME") == 0) {
      ++names;
      length = 5;
    } else if (s.compare(at, 6, "@STATE") == 0) {
      ++states;
      length = 6;
    }
    if (length && !letterAt(at + length)) continue;
    if (letterAt(at + 1)) {
      std::size_t end = at + 1;
      while (letterAt(end) || (end < s.size() && s[end] == ':')) ++end;
      std::string word = s.substr(at, end - at);
      std::string message = "misspelt marker \"" + word + "\": only @NAME and @STATE are replaced";
      if (word.rfind("@CODE", 0) == 0) message += "; a section line begins with \"@CODE:\" in column 1";
      c.Add(file, f.line, Severity::Error, message);
    } else {
      c.Add(file, f.line, Severity::Warning, "a stray \"@\" (markers are @NAME and @STATE)");
    }
  }
  if (names > 1) c.Add(file, f.line, Severity::Error, "only the first @NAME of a line is replaced");
  if (states > 1) c.Add(file, f.line, Severity::Error, "only the first @STATE of a line is replaced");
}

// The chapter a header line ends with.
void CheckChapter(Context& c, const std::string& file, const Field& f) {
  std::string chapter = f.text.size() >= 2 ? f.text.substr(f.text.size() - 2) : f.text;
  int number = IsDigits(chapter) ? std::stoi(chapter) : 0;
  if (number < 1 || number > 18)
    c.Add(file, f.line, Severity::Error,
          "header \"" + f.text + "\": the last two characters \"" + chapter +
              "\" must be a chapter of the state guide book, 01 to 18");
}

// The header line: only the first field may be one, and only where allowed.
void CheckHeader(Context& c, const std::string& file, const std::vector<Field>& fields, const TextRules& rules,
                 TextResult& result) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    if (!IsHeaderField(f.text)) continue;
    if (i > 0 || !rules.headerAllowed) {
      c.Add(file, f.line, Severity::Error,
            "\"" + f.text + "\" is read as a header line (\"@\" and a number) and is not shown");
      continue;
    }
    result.hasHeader = true;
    result.headerCount = static_cast<int>(LeadingValue(Mid(f.text, 2, 3)));
    CheckChapter(c, file, f);
  }
  if (rules.headerRequired && !result.hasHeader)
    c.Add(file, fields.empty() ? 0 : fields[0].line, Severity::Error,
          "the first line must be the header: \"@\", the line count, the chapter (for example \"@085 CH07\")");
}

// Every section line; true when the file has any.
bool CheckSections(Context& c, const std::string& file, const std::vector<Field>& fields) {
  bool sections = false;
  int endLine = 0;
  for (const Field& f : fields) {
    if (!IsSectionField(f.text)) continue;
    sections = true;
    if (endLine)
      c.Add(file, f.line, Severity::Warning,
            "section line after the @CODE:EN of line " + std::to_string(endLine) +
                ": the states listed before the EN stop there and never read on");
    CheckSectionLine(c, file, f);
    if (Mid(f.text, 7, 2) == "EN" && !endLine) endLine = f.line;
  }
  return sections;
}

// What the readings for every state found, field by field.
struct Readings {
  explicit Readings(std::size_t n) : longestName(n, 0), longestState(n), storedAny(n, false) {}

  // The lines one state stores, read with the state name `name`.
  void Take(const Pass& pass, const std::string& code, const std::string& name) {
    for (std::size_t i : pass.stored) {
      storedAny[i] = true;
      if (name.size() > longestName[i]) {
        longestName[i] = name.size();
        longestState[i] = name;
      }
    }
    for (const auto& [at, opened] : pass.leaks) {
      leaks[at].first = opened;
      leaks[at].second.insert(code);
    }
  }

  std::vector<std::size_t> longestName;  // the longest state name that stores the line
  std::vector<std::string> longestState;
  std::vector<bool> storedAny;  // some state stores the line
  // section line -> (the line that opened the passage, the states that read on)
  std::map<std::size_t, std::pair<std::size_t, std::set<std::string>>> leaks;
  std::string maxState;  // the state that stores the most lines
};

// The state name a reading stands for. Without passages one reading stands
// for every state and its names.
std::string ReadingName(const Context& c, std::size_t k, bool sections) {
  std::string name = c.states[k].second;
  if (!sections)
    for (const auto& s : c.states)
      if (s.second.size() > name.size()) name = s.second;
  return name;
}

// Which states store which line.
Readings ReadForEachState(const Context& c, const std::vector<Field>& fields, bool sections, TextResult& result) {
  std::vector<std::string> codes;
  for (const auto& s : c.states) codes.push_back(s.first);
  if (!sections && codes.size() > 1) codes.resize(1);  // every state reads the same
  Readings readings(fields.size());
  for (std::size_t k = 0; k < codes.size(); ++k) {
    Pass pass = Simulate(fields, codes[k]);
    if (k == 0) result.stored = pass.stored;
    else if (pass.stored.size() != result.stored.size()) result.countsDiffer = true;
    if (k == 0 || static_cast<int>(pass.stored.size()) > result.maxStored) {
      result.maxStored = static_cast<int>(pass.stored.size());
      readings.maxState = codes[k];
    }
    readings.Take(pass, codes[k], ReadingName(c, k, sections));
  }
  return readings;
}

void ReportLeaks(Context& c, const std::string& file, const std::vector<Field>& fields, const Readings& readings) {
  for (const auto& [at, leak] : readings.leaks) {
    std::string who;
    for (const std::string& code : leak.second) who += (who.empty() ? "" : " ") + code;
    c.Add(file, fields[at].line, Severity::Warning,
          "the passage opened at line " + std::to_string(fields[leak.first].line) + " is still open here, so " +
              who + " also read" + (leak.second.size() == 1 ? "s" : "") +
              " this passage: put @CODE:OF before this line");
  }
}

// A line holds a reference list after the 71 visible columns.
bool HasReferenceTail(const std::string& s) { return s.size() > kVisible && s[kVisible] == '\\'; }

// A cross-reference of F117 between the marks at `open` and `close`.
void CheckLink(Context& c, const std::string& file, const Field& f, std::size_t open, std::size_t close) {
  const std::string& s = f.text;
  std::vector<std::string> numbers;
  if (close == open + 1) c.Add(file, f.line, Severity::Error, "cross-reference without a name between its marks");
  if (!HasReferenceTail(s)) {
    c.Add(file, f.line, Severity::Error,
          "cross-reference without its reference list starting at column 72 (after the 71 visible columns)");
  } else if (!ParseReferenceList(s.substr(kVisible), numbers)) {
    c.Add(file, f.line, Severity::Error,
          "the text after column 71 is not a reference list of \\ and three digits: \"" + s.substr(kVisible) + "\"");
  } else {
    c.Use(s.substr(kVisible), "cross-reference at " + file + ":" + std::to_string(f.line), file, f.line);
  }
  if (s.substr(0, kVisible).find('\\') != std::string::npos)
    c.Add(file, f.line, Severity::Error,
          "a backslash in the visible part: the viewer opens the topic from the line's first backslash");
  if (s.find(static_cast<char>(kXrefOpen), close) != std::string::npos)
    c.Add(file, f.line, Severity::Warning, "only the first cross-reference of a line is highlighted and opened");
  if (s.find("@STATE") != std::string::npos)
    c.Add(file, f.line, Severity::Error, "@STATE cuts the line at column 71, so the reference list is lost");
}

// The cross-reference marks of a line; true when the viewer takes the line
// for a cross-reference.
bool CheckCrossReference(Context& c, const std::string& file, const Field& f, const TextRules& rules) {
  const std::string& s = f.text;
  std::size_t open = s.find(static_cast<char>(kXrefOpen));
  std::size_t close = s.find(static_cast<char>(kXrefClose));
  bool isXref = false;
  if (open != std::string::npos && close != std::string::npos && open < close) {
    if (!rules.inViewer) {
      // Not painted by the viewer: the marks are only characters.
    } else if (!rules.crossReferences) {
      c.Add(file, f.line, Severity::Error,
            "cross-reference outside F117: leaving its target always reopens F117, so a link here strands the "
            "reader");
    } else {
      isXref = true;
      CheckLink(c, file, f, open, close);
    }
  } else if (rules.inViewer && (open != std::string::npos || close != std::string::npos)) {
    c.Add(file, f.line, Severity::Warning,
          "a cross-reference mark (byte 228 or 232) without its partner is shown as it is");
  }
  if (rules.crossReferences && HasReferenceTail(s) && !isXref)
    c.Add(file, f.line, Severity::Error, "a reference list after column 71 without a cross-reference name");
  return isXref;
}

// The state name takes the marker's place and the line is cut at 71.
void CheckStateMarker(Context& c, const std::string& file, const Field& f, std::size_t longestName,
                      const std::string& longestState) {
  const std::string& s = f.text;
  if (s.find("@STATE") == std::string::npos) return;
  std::size_t expanded = RightTrim(s).size() - 6 + longestName;
  if (expanded > kVisible)
    c.Add(file, f.line, Severity::Warning,
          "with @STATE replaced by " + longestState + " the line needs " + Str(expanded) +
              " columns and loses its last " + Str(expanded - kVisible));
}

// The firm name (up to 28 characters) is written over what follows @NAME.
void CheckNameMarker(Context& c, const std::string& file, const Field& f) {
  const std::string& s = f.text;
  std::size_t marker = s.find("@NAME");
  if (marker == std::string::npos) return;
  std::string padded = s.size() < kVisible ? s + std::string(kVisible - s.size(), ' ') : s;
  std::string covered = padded.substr(marker + 5, std::min<std::size_t>(23, padded.size() - marker - 5));
  if (!IsBlank(covered))
    c.Add(file, f.line, Severity::Warning,
          "a firm name longer than five characters is written over the text after @NAME: leave 23 blanks after it");
  else if (marker + 28 > std::max(s.size(), kVisible))
    c.Add(file, f.line, Severity::Warning, "a firm name of 28 characters would be cut at column 71");
}

// One text line (field i): its markers, its cross-reference, its width.
void CheckTextLine(Context& c, const std::string& file, const Field& f, std::size_t i, const TextRules& rules,
                   const Readings& readings) {
  const std::string& s = f.text;
  CheckMarkers(c, file, f);
  bool isXref = CheckCrossReference(c, file, f, rules);
  std::size_t width =
      isXref && HasReferenceTail(s) ? RightTrim(s.substr(0, kVisible)).size() : RightTrim(s).size();
  if (width > rules.width)
    c.Add(file, f.line, Severity::Error,
          "line is " + Str(width) + " columns wide; at most " + Str(rules.width) + " are shown");
  if (readings.storedAny[i] && !isXref)
    CheckStateMarker(c, file, f, readings.longestName[i], readings.longestState[i]);
  CheckNameMarker(c, file, f);
}

// The section line before field i is an @CODE:EN.
bool FollowsEnd(const std::vector<Field>& fields, std::size_t i) {
  std::size_t before = i;
  while (before > 0 && !IsSectionField(fields[before].text)) --before;
  return IsSectionField(fields[before].text) && Mid(fields[before].text, 7, 2) == "EN";
}

// Lines that no state ever reads, a run of them at a time.
void ReportUnreadLines(Context& c, const std::string& file, const std::vector<Field>& fields,
                       const std::vector<bool>& storedAny) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (storedAny[i] || !IsTextLine(fields[i])) continue;
    std::size_t j = i;
    while (j + 1 < fields.size() && !storedAny[j + 1] && IsTextLine(fields[j + 1])) ++j;
    // Right after an EN that means every state was listed before it.
    bool afterEnd = FollowsEnd(fields, i);
    c.Add(file, fields[i].line, Severity::Warning,
          (i == j ? std::string("this line is")
                  : "lines " + std::to_string(fields[i].line) + " to " + std::to_string(fields[j].line) + " are") +
              " shown to no state" +
              (afterEnd ? " (every state is listed in a passage before the @CODE:EN, and stops there)" : ""));
    i = j;
  }
}

}  // namespace

std::vector<std::size_t> StoredFor(const std::vector<Field>& fields, const std::string& code) {
  return Simulate(fields, code).stored;
}

TextResult CheckText(Context& c, const std::string& file, const std::vector<Field>& fields, const TextRules& rules) {
  TextResult result;
  CheckHeader(c, file, fields, rules, result);
  bool sections = CheckSections(c, file, fields);
  Readings readings = ReadForEachState(c, fields, sections, result);
  ReportLeaks(c, file, fields, readings);
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (IsTextLine(fields[i])) CheckTextLine(c, file, fields[i], i, rules, readings);
  if (sections) ReportUnreadLines(c, file, fields, readings.storedAny);
  if (result.hasHeader && result.headerCount < result.maxStored)
    c.Add(file, fields[0].line, Severity::Error,
          "header count " + std::to_string(result.headerCount) + " is smaller than the " +
              std::to_string(result.maxStored) + " lines stored" +
              (sections ? " (for " + readings.maxState + ")" : std::string()) +
              ": the reader's check against line 550 then fails");
  return result;
}

}  // namespace tw::content
