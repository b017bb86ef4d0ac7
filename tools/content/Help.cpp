// The help files (HELP1.QDX to HELP3.QDX): one entry of ten lines for each
// menu item, shown in the dialog window by F1.
#include "tools/content/Checking.h"

namespace tw::content {

namespace {

constexpr std::size_t kHelpWidth = 29;  // the dialog window

// The item number of a help marker, "@H" and one or two digits; 0 when it
// is none.
int HelpItem(const std::string& marker) {
  std::string digits = marker.substr(2);
  digits.erase(0, digits.find_first_not_of(' '));
  digits = RightTrim(digits);
  return IsDigits(digits) && digits.size() <= 2 ? std::stoi(digits) : 0;
}

// One help file read entry by entry: each begins with its @H marker.
class HelpFile {
 public:
  HelpFile(Context& c, std::string file, int first, int last)
      : c_(c), file_(std::move(file)), first_(first), last_(last) {}

  void Check(const std::vector<Field>& fields) {
    for (const Field& f : fields) {
      if (f.text.rfind("@H", 0) == 0) {
        Marker(f);
      } else if (!entries_.empty()) {
        EntryLine(f);
      } else if (!reportedStray_) {
        Add(f.line, Severity::Warning, "lines before the first @H marker belong to no entry and are skipped");
        reportedStray_ = true;
      }
    }
    Close();
    for (int item = first_; item <= last_; ++item)
      if (!found_.contains(item))
        Add(0, Severity::Error,
            "no entry for item " + std::to_string(item) + " " + kItemWords[item] + ": F1 on it stops the program");
  }

 private:
  struct Entry {
    int item = 0, line = 0, lines = 0;
  };

  void Add(int line, Severity severity, std::string message) { c_.Add(file_, line, severity, std::move(message)); }

  // The entry before ends: it has ten lines.
  void Close() {
    if (!entries_.empty() && entries_.back().lines != 10)
      Add(entries_.back().line, Severity::Error,
          "help entry @H" + std::to_string(entries_.back().item) + " has " + std::to_string(entries_.back().lines) +
              " lines; every entry has exactly ten (the tenth lies under the continue prompt)");
  }

  void Marker(const Field& f) {
    Close();
    int item = HelpItem(f.text);
    if (item == 0)
      Add(f.line, Severity::Error, "help marker \"" + f.text + "\" is not @H and an item number");
    else if (item < first_ || item > last_)
      Add(f.line, Severity::Error,
          "help entry for item " + std::to_string(item) + " in the file for items " + std::to_string(first_) +
              " to " + std::to_string(last_) + ": F1 never finds it here");
    else if (!found_.insert(item).second)
      Add(f.line, Severity::Warning,
          "a second entry for item " + std::to_string(item) + " is never shown (the first one is)");
    entries_.push_back({item, f.line, 0});
  }

  // A line of the current entry; lines past the tenth are never shown.
  void EntryLine(const Field& f) {
    int index = ++entries_.back().lines;
    if (index > 10) return;
    const std::string& s = f.text;
    if (RightTrim(s).size() > kHelpWidth)
      Add(f.line, Severity::Error, "help line is " + Str(RightTrim(s).size()) + " characters; the window shows 29");
    if (index == 10 && !IsBlank(s))
      Add(f.line, Severity::Warning, "the tenth line of an entry is hidden by <CONTINUE WHEN READY>");
    std::size_t marker = s.find("@STATE");
    if (marker != std::string::npos && RightTrim(s).substr(s.find_first_not_of(' ')) != "@STATE")
      Add(f.line, Severity::Warning,
          "a help line holding @STATE becomes \"is <STATE>....\" as a whole: the rest of its text is lost");
    if (s.find("@NAME") != std::string::npos)
      Add(f.line, Severity::Error, "@NAME is not replaced in help texts");
    else if (s.find('@') != std::string::npos && marker == std::string::npos)
      Add(f.line, Severity::Error, "misspelt marker: help texts know only @STATE");
  }

  Context& c_;
  std::string file_;
  int first_, last_;
  std::vector<Entry> entries_;
  std::set<int> found_;
  bool reportedStray_ = false;
};

}  // namespace

void CheckHelp(Context& c, int number, int first, int last) {
  const std::string file = "HELP" + std::to_string(number) + ".QDX";
  std::vector<Field> fields;
  if (!Load(c, file, fields, true)) {
    c.Add(file, 0, Severity::Error,
          "missing: F1 on items " + std::to_string(first) + " to " + std::to_string(last) + " reads it");
    return;
  }
  HelpFile(c, file, first, last).Check(fields);
}

}  // namespace tw::content
