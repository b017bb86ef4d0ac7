// The topic files (Fnnn.QDX) and the reference lists that open them: the
// menu's, the index's, the startup checklist's, the worksheets' and the
// cross-references of F117.
#include <memory>

#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"
#include "tools/content/Checking.h"
#include "ui/Program.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace tw::content {

namespace {

constexpr int kTextLines = 550;

// The menu's topic items (INTX has two lists: the S corporation one too).
const struct {
  int item;
  const char* list;
} kMenuTopics[] = {
    {10, "\\211"},      {11, "\\117"},      {15, "\\215"},      {16, "\\216"},
    {17, "\\217\\218"}, {18, "\\219"},      {19, "\\220"},      {20, "\\246\\231"},
    {20, "\\246\\234"}, {21, "\\247\\230"}, {22, "\\258"},      {23, "\\260\\261"},
    {24, "\\262"},      {25, "\\263\\264"}, {26, "\\265\\264"}, {27, "\\266\\270"},
    {28, "\\267"},      {29, "\\254"},      {30, "\\209\\208\\207"}, {31, "\\239"},
    {32, "\\251\\226\\253"}, {33, "\\249"}, {34, "\\252"},      {35, "\\248"},
    {36, "\\255"},      {37, "\\168"},      {38, "\\101"},      {39, "\\256"},
    {40, "\\257"},      {41, "\\218"},      {43, "\\203"},      {44, "\\225"},
    {45, "\\259"},
};

// The detail references of the startup checklist's rules.
const char* const kChecklistLists[] = {
    "\\100", "\\101", "\\103", "\\109", "\\110", "\\111", "\\112", "\\116", "\\143", "\\168",
    "\\169", "\\204", "\\205\\206", "\\205\\231", "\\207", "\\217\\218", "\\226", "\\230",
    "\\231", "\\232", "\\233", "\\234", "\\236\\237\\238\\202", "\\239", "\\240", "\\241",
    "\\245", "\\246", "\\246\\231", "\\247", "\\247\\230", "\\248", "\\249", "\\250", "\\251",
    "\\252", "\\253", "\\254", "\\255", "\\259", "\\260\\261", "\\263\\264", "\\265\\264",
    "\\266", "\\267", "\\270",
};

// A printer port that prints nothing: the checker's program never prints.
class NullPort : public PrinterPort {
 public:
  bool Open(std::string& /*error*/) override { return true; }
  bool Write(std::string_view /*bytes*/) override { return true; }
  bool Close(std::string& /*error*/) override { return true; }
};

// The built-in topic index as (name, reference list), read through the
// program's data list.
std::vector<std::pair<std::string, std::string>> IndexEntries(const fs::path& dataDir) {
  Screen screen;
  HeadlessKeyboard keyboard;
  HeadlessClock clock("01-15-1990");
  HeadlessSpeaker speaker;
  HeadlessDisplay display;
  Files files(dataDir, dataDir);
  Printer printer(std::make_unique<NullPort>());
  Program p({screen, keyboard, clock, speaker, display, files, printer, {}});
  std::vector<std::pair<std::string, std::string>> entries;
  SetDataListPosition(p, 10);  // items 1 to 9 are the disclaimer box
  for (int item = 10; item <= DataListSize(); ++item) {
    std::string text = ReadDataItem(p);
    if (text.size() > 28 && text[28] == '\\') entries.emplace_back(RightTrim(text.substr(0, 28)), text.substr(28));
  }
  return entries;
}

// Topic number -> where it is referenced, each place once.
using UsedBy = std::map<std::string, std::vector<std::string>>;

// The program's own reference lists, after the cross-references met in the
// topic files.
void UseProgramLists(Context& c) {
  for (const auto& m : kMenuTopics)
    c.Use(m.list, "menu item " + std::to_string(m.item) + " " + kItemWords[m.item], "", 0);
  for (const auto& [name, list] : IndexEntries(c.dir)) c.Use(list, "index entry " + name, "", 0);
  for (const char* list : kChecklistLists) c.Use(list, "the startup checklist", "", 0);
  UseWorksheetLists(c);
}

// One use of a reference list: its form, and whether its topics fit the
// reader's text store together.
void CheckUse(Context& c, const Usage& u, UsedBy& usedBy, std::set<std::string>& seenUse) {
  std::vector<std::string> numbers;
  if (!ParseReferenceList(u.list, numbers)) {
    c.Add(u.file.empty() ? "(program)" : u.file, u.line, Severity::Error,
          "\"" + u.list + "\" (" + u.where + ") is not a reference list");
    return;
  }
  int lines = 13 + 10;
  std::string sum;
  for (const std::string& n : numbers) {
    auto& users = usedBy[n];
    if (std::find(users.begin(), users.end(), u.where) == users.end()) users.push_back(u.where);
    auto known = c.topicLines.find(n);
    if (known == c.topicLines.end()) continue;
    lines += known->second + 4;
    sum += " + (" + std::to_string(known->second) + " + 4)";
  }
  if (lines > kTextLines && seenUse.insert(u.list + u.where).second)
    c.Add(u.file.empty() ? "F" + numbers[0] + ".QDX" : u.file, u.line, Severity::Warning,
          "reference list " + u.list + " (" + u.where + ") needs 13" + sum + " + 10 = " + std::to_string(lines) +
              " lines, more than 550: the reader refuses what does not fit");
}

}  // namespace

bool ParseReferenceList(const std::string& list, std::vector<std::string>& numbers) {
  numbers.clear();
  std::string s = RightTrim(list);
  if (s.empty()) return false;
  for (std::size_t i = 0; i < s.size(); i += 4) {
    if (s[i] != '\\' || i + 4 > s.size() || !IsDigits(s.substr(i + 1, 3))) return false;
    numbers.push_back(s.substr(i + 1, 3));
  }
  return true;
}

void CheckTopic(Context& c, const std::string& number) {
  const std::string file = "F" + number + ".QDX";
  std::vector<Field> fields;
  Load(c, file, fields, true);
  TextRules rules;
  rules.headerAllowed = true;
  rules.headerRequired = !IsComposedIntoWorksheet(number);
  rules.crossReferences = number == "117";
  TextResult r = CheckText(c, file, fields, rules);
  c.topicLines[number] = r.hasHeader ? std::max(r.headerCount, 0) : r.maxStored;
  CheckWorksheetPart(c, number, file, fields, r);
  if (number == "253") CheckLieDetectorStates(c, file, fields);
  if (number == "266") CheckIntangiblesStates(c, file, fields);
}

void CheckReferences(Context& c) {
  UseProgramLists(c);
  UsedBy usedBy;
  std::set<std::string> seenUse;
  for (const Usage& u : c.uses) CheckUse(c, u, usedBy, seenUse);
  for (const auto& [number, users] : usedBy) {
    if (c.topicLines.contains(number)) continue;
    std::string who;
    for (const std::string& w : users) who += (who.empty() ? "" : "; ") + w;
    c.Add("F" + number + ".QDX", 0, Severity::MissingTopic, "missing topic file, referenced by " + who);
  }
  for (const auto& [number, lines] : c.topicLines)
    if (!usedBy.contains(number))
      c.Add("F" + number + ".QDX", 0, Severity::Warning,
            "no menu item, index entry, checklist line, cross-reference or worksheet opens this file");
}

}  // namespace tw::content
