#pragma once
// What the checks of every file kind share: the fields of a data file with
// their lines, the run's report and what one kind of file tells the checks
// of another (the states, the topics' lengths, the reference lists), and the
// topic text format that topics, the self-test, the ratings and the title
// page are written in.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Basic.h"
#include "tools/content/Finding.h"

namespace tw::content {

constexpr std::size_t kVisible = 71;  // the text viewing window

// The code words of the 45 menu items, by item number.
inline constexpr const char* kItemWords[46] = {
    "",     "DATA", "STATE", "INDX", "KEY",  "TAXES", "TEST", "SCRN", "CFIG", "END",
    "MONY", "ENTY", "PLAN",  "MARK", "HIRE", "BUY",   "TRAP", "FRAN", "NEG",  "CLOS",
    "INTX", "WITH", "FICA",  "UNEM", "S/E",  "EXC",   "SALE", "PROP", "INFO", "LIC",
    "NAME", "COMP", "WAGE",  "OSHA", "EBP",  "FAIR",  "IMMI", "SEC",  "LEND", "LEASE",
    "ACQ",  "EVAL", "START", "CTRL", "FLOW", "INDEP"};

// One field of a data file and the line it stands on.
struct Field {
  std::string text;
  int line = 0;
};

// A reference list and where it is used.
struct Usage {
  std::string list, where, file;
  int line;
};

// One run of the checker over a data directory.
struct Context {
  std::filesystem::path dir;
  Report report;
  std::vector<std::pair<std::string, std::string>> states;  // code, name, as the program reads them
  std::set<std::string> knownCodes;
  std::map<std::string, int> topicLines;  // topic number -> header count (or lines stored)
  std::vector<Usage> uses;

  void Add(const std::string& file, int line, Severity severity, std::string message) {
    report.Add(file, line, severity, std::move(message));
  }
  void Use(const std::string& list, const std::string& where, const std::string& file, int line) {
    uses.push_back({list, where, file, line});
  }
};

inline std::string RightTrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

inline bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

inline std::string Str(std::size_t n) { return std::to_string(n); }

// A field the reader takes for a header line: "@" and a count above 0.
inline bool IsHeaderField(const std::string& s) {
  return !s.empty() && s[0] == '@' && LeadingValue(Mid(s, 2, 3)) > 0;
}

inline bool IsSectionField(const std::string& s) { return s.rfind("@CODE:", 0) == 0; }

inline bool IsDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "\211\230" into its numbers; false when the text is not only references.
bool ParseReferenceList(const std::string& list, std::vector<std::string>& numbers);

// Reads a data file field by field, one field per line, and reports what
// the reader makes of its bytes, line ends and quotes. False when the file
// is not there.
bool Load(Context& c, const std::string& file, std::vector<Field>& fields, bool textFormat);

// How a file of the topic text format is judged.
struct TextRules {
  std::size_t width = kVisible;
  bool headerRequired = false;
  bool headerAllowed = false;
  bool crossReferences = false;  // F117 only
  bool inViewer = true;          // shown in the text viewing window
};

struct TextResult {
  bool hasHeader = false;
  int headerCount = 0;
  int maxStored = 0;
  bool countsDiffer = false;         // the stored lines depend on the state
  std::vector<std::size_t> stored;  // for the first state of the list
};

// The header, the state passages and every line of a text, read for each
// state as the reader stores it.
TextResult CheckText(Context& c, const std::string& file, const std::vector<Field>& fields, const TextRules& rules);

// The checks of each kind of delivered file.
void CheckStateList(Context& c);      // STATENAM.QDX; learns the states
void CheckBusinessTypes(Context& c);  // BUSTYPE.QDX
void CheckHelp(Context& c, int number, int first, int last);  // HELPn.QDX for items first to last
void CheckSelfTest(Context& c);       // SELFTEST.QDX
void CheckRatings(Context& c);        // RATINGS.QDX
void CheckTitle(Context& c);          // KVOTITLE.QDX
void CheckTopic(Context& c, const std::string& number);  // Fnnn.QDX
// F253 against the checklist's lie-detector item: the passages each state
// reads, and the words of its own item.
void CheckLieDetectorStates(Context& c, const std::string& file, const std::vector<Field>& fields);
// F266 against the checklist's intangible-property item: the words of the
// lines that qualify it, and the county tax it must name.
void CheckIntangiblesStates(Context& c, const std::string& file, const std::vector<Field>& fields);
// The fields the reader stores for a state, by their indexes.
std::vector<std::size_t> StoredFor(const std::vector<Field>& fields, const std::string& code);
// Every reference list of the menu, the index, the checklist, the
// worksheets and the cross-references, against the topic files read.
void CheckReferences(Context& c);

// Worksheets are composed of topic files: an introduction, the shared
// instructions (F213) and a template.
bool IsComposedIntoWorksheet(const std::string& number);  // may go without a header
void CheckWorksheetPart(Context& c, const std::string& number, const std::string& file,
                        const std::vector<Field>& fields, const TextResult& r);
void UseWorksheetLists(Context& c);

}  // namespace tw::content
