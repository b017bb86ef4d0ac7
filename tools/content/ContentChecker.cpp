// The content checker. Every text file is read field by field with the
// program's own field reader, one field per line, and the lines are then
// judged by the rules the reader, the viewer and the other readers apply.
// Each kind of delivered file has its own checks; the state list comes
// first, since every topic is read by its states, and the reference lists
// last, once every topic file has been read.
#include "tools/content/ContentChecker.h"

#include "tools/content/Checking.h"

namespace fs = std::filesystem;

namespace tw::content {

namespace {

// The files the program cannot run without; STATENAM.QDX has its own message.
const char* const kRequired[] = {"BUSTYPE.QDX",  "CFIG.QDX",    "HELP1.QDX",   "HELP2.QDX",
                                 "HELP3.QDX",    "KVOTITLE.QDX", "RATINGS.QDX", "SELFTEST.QDX"};

// The files of the data directory, sorted by name.
std::vector<std::string> FileNames(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Capitals and digits, at most eight of them, and .QDX.
bool IsDataFileName(const std::string& name) {
  return name.size() > 4 && name.size() <= 12 && name.compare(name.size() - 4, 4, ".QDX") == 0 &&
         std::all_of(name.begin(), name.end() - 4,
                     [](unsigned char ch) { return std::isupper(ch) || std::isdigit(ch); });
}

// One file of the data directory, by the checks of its kind.
void CheckFile(Context& c, const std::string& name) {
  if (!IsDataFileName(name)) {
    c.Add(name, 0, Severity::Warning, "not a data file name (capitals, at most eight characters, .QDX)");
    return;
  }
  std::string stem = name.substr(0, name.size() - 4);
  std::vector<Field> fields;
  if (stem.size() == 4 && stem[0] == 'F' && IsDigits(stem.substr(1))) CheckTopic(c, stem.substr(1));
  else if (stem == "HELP1") CheckHelp(c, 1, 1, 14);
  else if (stem == "HELP2") CheckHelp(c, 2, 15, 29);
  else if (stem == "HELP3") CheckHelp(c, 3, 30, 45);
  else if (stem == "BUSTYPE") CheckBusinessTypes(c);
  else if (stem == "SELFTEST") CheckSelfTest(c);
  else if (stem == "RATINGS") CheckRatings(c);
  else if (stem == "KVOTITLE") CheckTitle(c);
  else if (stem == "CFIG") Load(c, name, fields, false);
  else if (stem != "STATENAM") c.Add(name, 0, Severity::Warning, "not a file the program reads from its data");
}

std::vector<Finding> Run(Context& c) {
  CheckStateList(c);
  std::vector<std::string> names = FileNames(c.dir);
  for (const std::string& name : names) CheckFile(c, name);
  for (const char* name : kRequired)
    if (!std::binary_search(names.begin(), names.end(), name))
      c.Add(name, 0, Severity::Error, "missing: the program cannot run without it");
  CheckReferences(c);
  return c.report.Sorted();
}

}  // namespace

std::vector<Finding> CheckContent(const fs::path& dataDir) {
  Context c;
  c.dir = dataDir;
  return Run(c);
}

}  // namespace tw::content
