// The help files (HELP1.QDX to HELP3.QDX): one entry of ten lines for each
// menu item, shown in the dialog window by F1.
#include "tools/content/Checking.h"

namespace tw::content {

namespace {

constexpr std::size_t kHelpWidth = 29;  // the dialog window

}  // namespace

void CheckHelp(Context& c, int number, int first, int last) {
  const std::string file = "HELP" + std::to_string(number) + ".QDX";
  std::vector<Field> fields;
  if (!Load(c, file, fields, true)) {
    c.Add(file, 0, Severity::Error, "missing: F1 on items " + std::to_string(first) + " to " + std::to_string(last) + " reads it");
    return;
  }
  struct Entry {
    int item = 0, line = 0, lines = 0;
  };
  std::vector<Entry> entries;
  std::set<int> found;
  bool reportedStray = false;
  auto close = [&]() {
    if (!entries.empty() && entries.back().lines != 10)
      c.Add(file, entries.back().line, Severity::Error,
            "help entry @H" + std::to_string(entries.back().item) + " has " + std::to_string(entries.back().lines) +
                " lines; every entry has exactly ten (the tenth lies under the continue prompt)");
  };
  for (const Field& f : fields) {
    const std::string& s = f.text;
    if (s.rfind("@H", 0) == 0) {
      close();
      std::string digits = s.substr(2);
      digits.erase(0, digits.find_first_not_of(' '));
      digits = RightTrim(digits);
      int item = IsDigits(digits) && digits.size() <= 2 ? std::stoi(digits) : 0;
      if (item == 0)
        c.Add(file, f.line, Severity::Error, "help marker \"" + s + "\" is not @H and an item number");
      else if (item < first || item > last)
        c.Add(file, f.line, Severity::Error,
              "help entry for item " + std::to_string(item) + " in the file for items " + std::to_string(first) +
                  " to " + std::to_string(last) + ": F1 never finds it here");
      else if (!found.insert(item).second)
        c.Add(file, f.line, Severity::Warning,
              "a second entry for item " + std::to_string(item) + " is never shown (the first one is)");
      entries.push_back({item, f.line, 0});
      continue;
    }
    if (entries.empty()) {
      if (!reportedStray)
        c.Add(file, f.line, Severity::Warning, "lines before the first @H marker belong to no entry and are skipped");
      reportedStray = true;
      continue;
    }
    int index = ++entries.back().lines;
    if (index > 10) continue;
    if (RightTrim(s).size() > kHelpWidth)
      c.Add(file, f.line, Severity::Error,
            "help line is " + Str(RightTrim(s).size()) + " characters; the window shows 29");
    if (index == 10 && !IsBlank(s))
      c.Add(file, f.line, Severity::Warning, "the tenth line of an entry is hidden by <CONTINUE WHEN READY>");
    std::size_t marker = s.find("@STATE");
    if (marker != std::string::npos && RightTrim(s).substr(s.find_first_not_of(' ')) != "@STATE")
      c.Add(file, f.line, Severity::Warning,
            "a help line holding @STATE becomes \"is <STATE>....\" as a whole: the rest of its text is lost");
    if (s.find("@NAME") != std::string::npos)
      c.Add(file, f.line, Severity::Error, "@NAME is not replaced in help texts");
    else if (s.find('@') != std::string::npos && marker == std::string::npos)
      c.Add(file, f.line, Severity::Error, "misspelt marker: help texts know only @STATE");
  }
  close();
  for (int item = first; item <= last; ++item)
    if (!found.count(item))
      c.Add(file, 0, Severity::Error,
            "no entry for item " + std::to_string(item) + " " + kItemWords[item] + ": F1 on it stops the program");
}
}  // namespace tw::content
