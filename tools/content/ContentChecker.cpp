// The content checker. Every text file is read field by field with the
// program's own field reader, one field per line, and the lines are then
// judged by the rules the reader, the viewer and the other readers apply.
#include "tools/content/ContentChecker.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "index/Index.h"
#include "platform/Basic.h"
#include "platform/FieldReader.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"
#include "ui/Program.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace tw::content {

namespace {

constexpr std::size_t kVisible = 71;     // the text viewing window
constexpr std::size_t kHelpWidth = 29;   // the dialog window
constexpr std::size_t kTitleWidth = 78;  // a title row
constexpr std::size_t kRatingWidth = 70;
constexpr std::size_t kFieldLimit = 255;
constexpr int kTextLines = 550;
constexpr int kSelfTestLines = 156;
constexpr unsigned char kXrefOpen = 228;   // Σ
constexpr unsigned char kXrefClose = 232;  // Φ

// The program's state codes: postal usage except NB and WS.
const std::set<std::string> kStateCodes = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID",
    "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO",
    "MT", "NB", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA",
    "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WS", "WY"};

// The code words of the 45 menu items, by item number.
const char* const kItemWords[46] = {
    "",     "DATA", "STATE", "INDX", "KEY",  "TAXES", "TEST", "SCRN", "CFIG", "END",
    "MONY", "ENTY", "PLAN",  "MARK", "HIRE", "BUY",   "TRAP", "FRAN", "NEG",  "CLOS",
    "INTX", "WITH", "FICA",  "UNEM", "S/E",  "EXC",   "SALE", "PROP", "INFO", "LIC",
    "NAME", "COMP", "WAGE",  "OSHA", "EBP",  "FAIR",  "IMMI", "SEC",  "LEND", "LEASE",
    "ACQ",  "EVAL", "START", "CTRL", "FLOW", "INDEP"};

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

// Each worksheet: its introduction, the shared instructions, its template.
const struct {
  const char* code;
  const char* list;
} kWorksheets[] = {
    {"MARK", "\\212\\213\\214"}, {"HIRE", "\\221\\213\\222"}, {"PLAN", "\\223\\213\\224"}};

const std::set<std::string> kTemplates = {"214", "222", "224"};
const std::set<std::string> kIntroductions = {"212", "221", "223"};

struct Field {
  std::string text;
  int line = 0;
};

std::string RightTrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string Str(std::size_t n) { return std::to_string(n); }

// A field the reader takes for a header line: "@" and a count above 0.
bool IsHeaderField(const std::string& s) {
  return !s.empty() && s[0] == '@' && LeadingValue(Mid(s, 2, 3)) > 0;
}

bool IsSectionField(const std::string& s) { return s.rfind("@CODE:", 0) == 0; }

bool IsDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "\211\230" into its numbers; false when the text is not only references.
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

// Bytes that look like text saved as UTF-8 rather than code page 437.
bool LooksLikeUtf8(const std::string& s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    auto b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]);
    bool cont1 = (b1 & 0xC0) == 0x80;
    if ((b0 == 0xC2 && b1 >= 0xA0 && b1 <= 0xBF) || (b0 == 0xC3 && cont1)) return true;
    if (i + 2 < s.size() && b0 == 0xE2 && b1 >= 0x80 && b1 <= 0x9F &&
        (static_cast<unsigned char>(s[i + 2]) & 0xC0) == 0x80)
      return true;
  }
  return false;
}

// A printer port that prints nothing: the checker's program never prints.
class NullPort : public PrinterPort {
 public:
  bool Open(std::string&) override { return true; }
  bool Write(std::string_view) override { return true; }
  bool Close(std::string&) override { return true; }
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
    if (text.size() > 28 && text[28] == '\\') entries.push_back({RightTrim(text.substr(0, 28)), text.substr(28)});
  }
  return entries;
}

enum class Mode { Common, StateIn, StateSkip, Stop };

// One reading of a file for one state, by the section rules of the reader.
struct Pass {
  std::vector<std::size_t> stored;  // field indexes of the lines stored
  // (section line, the line that opened the passage still running) where
  // the state reads on into a passage that does not list it.
  std::vector<std::pair<std::size_t, std::size_t>> leaks;
};

Pass Simulate(const std::vector<Field>& fields, const std::string& code) {
  Pass pass;
  Mode mode = Mode::Common;
  bool matched = false;
  std::size_t openedAt = 0;
  for (std::size_t i = 0; i < fields.size() && mode != Mode::Stop; ++i) {
    const std::string& f = fields[i].text;
    if (IsHeaderField(f)) continue;
    if (IsSectionField(f)) {
      std::string tag = Mid(f, 7, 2);
      if (f.find(" " + code) != std::string::npos) {
        matched = true;
        mode = Mode::StateIn;
        openedAt = i;
      } else if (tag == "OF") {
        mode = Mode::Common;
      } else if (tag == "EN") {
        mode = matched ? Mode::Stop : Mode::Common;
      } else {
        if (mode == Mode::StateIn) pass.leaks.push_back({i, openedAt});
        if (mode == Mode::Common) mode = Mode::StateSkip;
        if (tag == "NF" && mode == Mode::StateSkip) mode = Mode::Stop;
      }
      continue;
    }
    if (mode != Mode::StateSkip) pass.stored.push_back(i);
  }
  return pass;
}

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

class Checker {
 public:
  explicit Checker(fs::path dir) : dir_(std::move(dir)) {}
  std::vector<Finding> Run();

 private:
  void Add(const std::string& file, int line, Severity severity, std::string message) {
    findings_.push_back({file, line, severity, std::move(message)});
  }
  bool Load(const std::string& file, std::vector<Field>& fields, bool textFormat);
  void CheckRawLine(const std::string& file, int line, const std::string& raw, bool textFormat);
  TextResult CheckText(const std::string& file, const std::vector<Field>& fields, const TextRules& rules);
  void CheckSectionLine(const std::string& file, const Field& f);
  void CheckMarkers(const std::string& file, const Field& f);
  void CheckStateList();
  void CheckBusinessTypes();
  void CheckHelp(int number, int first, int last);
  void CheckSelfTest();
  void CheckRatings();
  void CheckTitle();
  void CheckTopic(const std::string& number);
  void CheckReferences();
  void Use(const std::string& list, const std::string& where, const std::string& file, int line) {
    uses_.push_back({list, where, file, line});
  }

  fs::path dir_;
  std::vector<Finding> findings_;
  std::vector<std::pair<std::string, std::string>> states_;  // code, name, as the program reads them
  std::set<std::string> knownCodes_;
  std::map<std::string, int> topicLines_;  // topic number -> header count (or lines stored)
  struct Usage {
    std::string list, where, file;
    int line;
  };
  std::vector<Usage> uses_;
};

bool Checker::Load(const std::string& file, std::vector<Field>& fields, bool textFormat) {
  fields.clear();
  fs::path path = dir_ / file;
  if (!fs::is_regular_file(path)) return false;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string bytes = buffer.str();

  // The reader ends a text at a Ctrl-Z.
  std::size_t eof = bytes.find('\x1a');
  if (eof != std::string::npos) {
    if (eof + 1 < bytes.size())
      Add(file, static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(eof), '\n')) + 1,
          Severity::Warning, "text after the end-of-file mark (Ctrl-Z) is never read");
    bytes.resize(eof);
  }
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
    Add(file, 1, Severity::Error, "begins with a UTF-8 byte order mark: files are code page 437 bytes");

  // Lines split where the reader ends a field at a line end.
  struct RawLine {
    std::string text;
    int number;
  };
  std::vector<RawLine> lines;
  int lfOnly = 0, crOnly = 0, firstLf = 0, firstCr = 0;
  bool unterminated = false;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    int number = static_cast<int>(lines.size()) + 1;
    if (end == std::string::npos) {
      lines.push_back({bytes.substr(pos), number});
      unterminated = true;
      break;
    }
    lines.push_back({bytes.substr(pos, end - pos), number});
    if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') {
      pos = end + 2;
    } else {
      if (bytes[end] == '\n' && !lfOnly++) firstLf = number;
      if (bytes[end] == '\r' && !crOnly++) firstCr = number;
      pos = end + 1;
    }
  }
  if (lfOnly)
    Add(file, firstLf, Severity::Error,
        "line ends with LF alone (" + Str(lfOnly) + " lines in the file): data files end lines with CR LF");
  if (crOnly)
    Add(file, firstCr, Severity::Error,
        "line ends with CR alone (" + Str(crOnly) + " lines in the file): data files end lines with CR LF");
  if (unterminated) Add(file, lines.back().number, Severity::Warning, "the last line has no CR LF");

  for (const RawLine& l : lines) CheckRawLine(file, l.number, l.text, textFormat);

  // The fields of each line, as the reader gives them.
  for (const RawLine& l : lines)
    for (std::string& f : ReadAllFields(file, l.text + "\r\n")) fields.push_back({std::move(f), l.number});
  std::vector<std::string> whole = ReadAllFields(file, bytes);
  bool same = whole.size() == fields.size();
  for (std::size_t i = 0; same && i < whole.size(); ++i) same = whole[i] == fields[i].text;
  if (!same) {
    Add(file, 0, Severity::Warning, "its fields could not be matched to its lines; line numbers are left out");
    fields.clear();
    for (std::string& f : whole) fields.push_back({std::move(f), 0});
  }
  return true;
}

void Checker::CheckRawLine(const std::string& file, int line, const std::string& raw, bool textFormat) {
  for (unsigned char c : raw) {
    if (c == '\t') {
      Add(file, line, Severity::Error, "holds a tab: the reader keeps it and the screen shows its glyph");
      break;
    }
  }
  for (unsigned char c : raw) {
    if (c < 32 && c != '\t' && c != 16) {
      Add(file, line, Severity::Warning, "holds the control byte " + Str(c));
      break;
    }
  }
  if (LooksLikeUtf8(raw))
    Add(file, line, Severity::Warning, "looks like UTF-8 text: files are code page 437 bytes");
  if (!textFormat) return;

  std::size_t start = raw.find_first_not_of(' ');
  if (start == std::string::npos) return;
  std::size_t length = raw.size() - start;
  if (raw[start] == '"') {
    std::size_t close = raw.find('"', start + 1);
    if (close == std::string::npos) {
      Add(file, line, Severity::Warning, "the double quote that opens the line is never closed");
      length = raw.size() - start - 1;
    } else {
      length = close - start - 1;
      std::string rest = raw.substr(close + 1);
      if (!rest.empty() && rest[0] == ',')
        Add(file, line, Severity::Error, "a comma after the closing quote makes the rest another line");
      else if (!IsBlank(rest))
        Add(file, line, Severity::Error, "text after the closing quote is dropped: \"" + rest + "\"");
    }
  } else {
    if (raw.find(',') != std::string::npos) {
      std::size_t parts = ReadAllFields(file, raw + "\r\n").size();
      Add(file, line, Severity::Error,
          "holds a comma outside double quotes: the reader splits it into " + Str(parts) +
              " lines (enclose the line in double quotes)");
    }
    if (start > 0)
      Add(file, line, Severity::Warning,
          "starts with blanks that the reader skips: enclose the line in double quotes to keep them");
    if (raw.find('"') != std::string::npos)
      Add(file, line, Severity::Warning, "holds a double quote, which the text format cannot carry");
  }
  if (length > kFieldLimit)
    Add(file, line, Severity::Error,
        "is " + Str(length) + " characters: the reader stops a field at 255 and shows the rest as another line");
}

void Checker::CheckSectionLine(const std::string& file, const Field& f) {
  std::string rest = f.text.substr(6);
  std::string tag = rest.substr(0, std::min<std::size_t>(2, rest.size()));
  std::string codes;
  if (tag == "OF" || tag == "EN" || tag == "NF") {
    codes = rest.substr(2);
    if (!codes.empty() && codes[0] != ' ') {
      Add(file, f.line, Severity::Error, "section line \"" + f.text + "\": the tag " + tag + " must be followed by a blank");
      return;
    }
    if (tag != "NF" && !IsBlank(codes)) {
      Add(file, f.line, Severity::Error,
          "codes after @CODE:" + tag + " are matched as a list of states, so for them the line opens a passage");
      return;
    }
    if (tag == "NF" && IsBlank(codes)) {
      Add(file, f.line, Severity::Error, "@CODE:NF without codes ends the file for every state");
      return;
    }
  } else {
    if (IsBlank(rest)) {
      Add(file, f.line, Severity::Error, "section line without codes: the passage after it is shown to no state");
      return;
    }
    if (rest[0] != ' ') {
      Add(file, f.line, Severity::Error,
          "section line \"" + f.text + "\": the first code needs a blank before it (\"@CODE: " + RightTrim(rest) +
              "\"); the reader matches a blank and the state code");
      return;
    }
    codes = rest;
  }
  std::istringstream words(codes);
  std::set<std::string> seen;
  for (std::string code; words >> code;) {
    if (code == "NE")
      Add(file, f.line, Severity::Error, "state code NE: the program's code for Nebraska is NB");
    else if (code == "WI")
      Add(file, f.line, Severity::Error, "state code WI: the program's code for Wisconsin is WS");
    else if (!knownCodes_.count(code))
      Add(file, f.line, Severity::Error, "\"" + code + "\" is not one of the state codes of STATENAM.QDX");
    else if (!seen.insert(code).second)
      Add(file, f.line, Severity::Warning, "state code " + code + " is listed twice");
  }
}

void Checker::CheckMarkers(const std::string& file, const Field& f) {
  const std::string& s = f.text;
  int names = 0, states = 0;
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
      std::string hint = word.rfind("@CODE", 0) == 0 ? "; a section line begins with \"@CODE:\" in column 1" : "";
      Add(file, f.line, Severity::Error,
          "misspelt marker \"" + word + "\": only @NAME and @STATE are replaced" + hint);
    } else {
      Add(file, f.line, Severity::Warning, "a stray \"@\" (markers are @NAME and @STATE)");
    }
  }
  if (names > 1) Add(file, f.line, Severity::Error, "only the first @NAME of a line is replaced");
  if (states > 1) Add(file, f.line, Severity::Error, "only the first @STATE of a line is replaced");
}

TextResult Checker::CheckText(const std::string& file, const std::vector<Field>& fields, const TextRules& rules) {
  TextResult result;

  // The header line.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    if (!IsHeaderField(f.text)) continue;
    if (i > 0 || !rules.headerAllowed) {
      Add(file, f.line, Severity::Error,
          "\"" + f.text + "\" is read as a header line (\"@\" and a number) and is not shown");
      continue;
    }
    result.hasHeader = true;
    result.headerCount = static_cast<int>(LeadingValue(Mid(f.text, 2, 3)));
    std::string chapter = f.text.size() >= 2 ? f.text.substr(f.text.size() - 2) : f.text;
    int number = IsDigits(chapter) ? std::stoi(chapter) : 0;
    if (number < 1 || number > 18)
      Add(file, f.line, Severity::Error,
          "header \"" + f.text + "\": the last two characters \"" + chapter +
              "\" must be a chapter of the state guide book, 01 to 18");
  }
  if (rules.headerRequired && !result.hasHeader)
    Add(file, fields.empty() ? 0 : fields[0].line, Severity::Error,
        "the first line must be the header: \"@\", the line count, the chapter (for example \"@085 CH07\")");

  // Section lines.
  bool sections = false;
  int endLine = 0;
  for (const Field& f : fields) {
    if (!IsSectionField(f.text)) continue;
    sections = true;
    if (endLine)
      Add(file, f.line, Severity::Warning,
          "section line after the @CODE:EN of line " + std::to_string(endLine) +
              ": the states listed before the EN stop there and never read on");
    CheckSectionLine(file, f);
    if (Mid(f.text, 7, 2) == "EN" && !endLine) endLine = f.line;
  }

  // Which states store which line.
  std::vector<std::string> codes;
  for (const auto& s : states_) codes.push_back(s.first);
  if (!sections && codes.size() > 1) codes.resize(1);  // every state reads the same
  std::vector<std::size_t> longestName(fields.size(), 0);
  std::vector<std::string> longestState(fields.size());
  std::vector<bool> storedAny(fields.size(), false);
  std::map<std::size_t, std::pair<std::size_t, std::set<std::string>>> leaks;
  std::string maxState;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    Pass pass = Simulate(fields, codes[k]);
    if (k == 0) result.stored = pass.stored;
    else if (pass.stored.size() != result.stored.size()) result.countsDiffer = true;
    if (k == 0 || static_cast<int>(pass.stored.size()) > result.maxStored) {
      result.maxStored = static_cast<int>(pass.stored.size());
      maxState = codes[k];
    }
    // Without passages one reading stands for every state and its names.
    std::string name = states_[k].second;
    if (!sections)
      for (const auto& s : states_)
        if (s.second.size() > name.size()) name = s.second;
    for (std::size_t i : pass.stored) {
      storedAny[i] = true;
      if (name.size() > longestName[i]) {
        longestName[i] = name.size();
        longestState[i] = name;
      }
    }
    for (const auto& [at, opened] : pass.leaks) {
      leaks[at].first = opened;
      leaks[at].second.insert(codes[k]);
    }
  }
  for (const auto& [at, leak] : leaks) {
    std::string who;
    for (const std::string& c : leak.second) who += (who.empty() ? "" : " ") + c;
    Add(file, fields[at].line, Severity::Warning,
        "the passage opened at line " + std::to_string(fields[leak.first].line) +
            " is still open here, so " + who + " also read" + (leak.second.size() == 1 ? "s" : "") +
            " this passage: put @CODE:OF before this line");
  }

  // Each text line.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    const std::string& s = f.text;
    if (IsHeaderField(s) || IsSectionField(s)) continue;
    CheckMarkers(file, f);

    std::size_t open = s.find(static_cast<char>(kXrefOpen));
    std::size_t close = s.find(static_cast<char>(kXrefClose));
    bool tail = s.size() > kVisible && s[kVisible] == '\\';
    bool isXref = false;
    if (open != std::string::npos && close != std::string::npos && open < close) {
      if (!rules.inViewer) {
        // Not painted by the viewer: the marks are only characters.
      } else if (!rules.crossReferences) {
        Add(file, f.line, Severity::Error,
            "cross-reference outside F117: leaving its target always reopens F117, so a link here strands the reader");
      } else {
        isXref = true;
        std::vector<std::string> numbers;
        if (close == open + 1) Add(file, f.line, Severity::Error, "cross-reference without a name between its marks");
        if (!tail) {
          Add(file, f.line, Severity::Error,
              "cross-reference without its reference list starting at column 72 (after the 71 visible columns)");
        } else if (!ParseReferenceList(s.substr(kVisible), numbers)) {
          Add(file, f.line, Severity::Error,
              "the text after column 71 is not a reference list of \\ and three digits: \"" + s.substr(kVisible) + "\"");
        } else {
          Use(s.substr(kVisible), "cross-reference at " + file + ":" + std::to_string(f.line), file, f.line);
        }
        if (s.substr(0, kVisible).find('\\') != std::string::npos)
          Add(file, f.line, Severity::Error,
              "a backslash in the visible part: the viewer opens the topic from the line's first backslash");
        if (s.find(static_cast<char>(kXrefOpen), close) != std::string::npos)
          Add(file, f.line, Severity::Warning, "only the first cross-reference of a line is highlighted and opened");
        if (s.find("@STATE") != std::string::npos)
          Add(file, f.line, Severity::Error, "@STATE cuts the line at column 71, so the reference list is lost");
      }
    } else if (rules.inViewer && (open != std::string::npos || close != std::string::npos)) {
      Add(file, f.line, Severity::Warning,
          "a cross-reference mark (byte 228 or 232) without its partner is shown as it is");
    }
    if (rules.crossReferences && tail && !isXref)
      Add(file, f.line, Severity::Error, "a reference list after column 71 without a cross-reference name");

    std::size_t width = isXref && tail ? RightTrim(s.substr(0, kVisible)).size() : RightTrim(s).size();
    if (width > rules.width)
      Add(file, f.line, Severity::Error,
          "line is " + Str(width) + " columns wide; at most " + Str(rules.width) + " are shown");

    // The state name takes the marker's place and the line is cut at 71.
    std::size_t marker = s.find("@STATE");
    if (marker != std::string::npos && storedAny[i] && !isXref) {
      std::size_t expanded = RightTrim(s).size() - 6 + longestName[i];
      if (expanded > kVisible)
        Add(file, f.line, Severity::Warning,
            "with @STATE replaced by " + longestState[i] + " the line needs " + Str(expanded) +
                " columns and loses its last " + Str(expanded - kVisible));
    }
    // The firm name (up to 28 characters) is written over what follows @NAME.
    marker = s.find("@NAME");
    if (marker != std::string::npos) {
      std::string padded = s.size() < kVisible ? s + std::string(kVisible - s.size(), ' ') : s;
      std::string covered = padded.substr(marker + 5, std::min<std::size_t>(23, padded.size() - marker - 5));
      if (!IsBlank(covered))
        Add(file, f.line, Severity::Warning,
            "a firm name longer than five characters is written over the text after @NAME: leave 23 blanks after it");
      else if (marker + 28 > std::max(s.size(), kVisible))
        Add(file, f.line, Severity::Warning, "a firm name of 28 characters would be cut at column 71");
    }
  }

  // Lines that no state ever reads.
  if (sections) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (storedAny[i] || IsHeaderField(fields[i].text) || IsSectionField(fields[i].text)) continue;
      std::size_t j = i;
      while (j + 1 < fields.size() && !storedAny[j + 1] && !IsHeaderField(fields[j + 1].text) &&
             !IsSectionField(fields[j + 1].text))
        ++j;
      // Right after an EN that means every state was listed before it.
      std::size_t before = i;
      while (before > 0 && !IsSectionField(fields[before].text)) --before;
      bool afterEnd = IsSectionField(fields[before].text) && Mid(fields[before].text, 7, 2) == "EN";
      Add(file, fields[i].line, Severity::Warning,
          (i == j ? std::string("this line is")
                  : "lines " + std::to_string(fields[i].line) + " to " + std::to_string(fields[j].line) + " are") +
              " shown to no state" +
              (afterEnd ? " (every state is listed in a passage before the @CODE:EN, and stops there)" : ""));
      i = j;
    }
  }

  if (result.hasHeader && result.headerCount < result.maxStored)
    Add(file, fields[0].line, Severity::Error,
        "header count " + std::to_string(result.headerCount) + " is smaller than the " +
            std::to_string(result.maxStored) + " lines stored" +
            (sections ? " (for " + maxState + ")" : std::string()) +
            ": the reader's check against line 550 then fails");
  return result;
}

void Checker::CheckStateList() {
  const std::string file = "STATENAM.QDX";
  std::vector<Field> fields;
  if (!Load(file, fields, true)) {
    Add(file, 0, Severity::Error, "missing: the state selection reads its 51 entries from it");
  } else {
    if (fields.size() != 51)
      Add(file, 0, Severity::Error,
          "has " + Str(fields.size()) + " entries; the state selection reads exactly 51");
    std::set<std::string> seen;
    std::string previous;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const Field& f = fields[i];
      const std::string& s = f.text;
      auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
      if (s.size() < 4 || !upper(s[0]) || !upper(s[1]) || s[2] != ' ') {
        Add(file, f.line, Severity::Error, "entry \"" + s + "\" is not a two-letter code, a blank and the name");
        continue;
      }
      std::string code = s.substr(0, 2), name = s.substr(3);
      if (code == "NE")
        Add(file, f.line, Severity::Error, "code NE: the program's code for Nebraska is NB");
      else if (code == "WI")
        Add(file, f.line, Severity::Error, "code WI: the program's code for Wisconsin is WS");
      else if (!kStateCodes.count(code))
        Add(file, f.line, Severity::Error, "\"" + code + "\" is not one of the program's state codes");
      if (!seen.insert(code).second) Add(file, f.line, Severity::Error, "code " + code + " appears twice");
      if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::islower(c); }))
        Add(file, f.line, Severity::Error, "state name \"" + name + "\" must be in capitals");
      if (name != RightTrim(name) || name[0] == ' ')
        Add(file, f.line, Severity::Warning, "blanks around the state name become part of it");
      if (!previous.empty() && name < previous)
        Add(file, f.line, Severity::Error, "out of alphabetical order: " + name + " comes after " + previous);
      previous = name;
      if (i < 51) states_.push_back({code, RightTrim(name)});
    }
    for (const std::string& code : kStateCodes)
      if (!seen.count(code)) Add(file, 0, Severity::Error, "no entry for the state code " + code);
  }
  for (const auto& s : states_) knownCodes_.insert(s.first);
  if (states_.empty())  // judge the topics by the program's codes all the same
    for (const std::string& code : kStateCodes) states_.push_back({code, "DISTRICT OF COLUMBIA"});
  knownCodes_.insert(kStateCodes.begin(), kStateCodes.end());
  knownCodes_.erase("NE");
  knownCodes_.erase("WI");
}

void Checker::CheckBusinessTypes() {
  const std::string file = "BUSTYPE.QDX";
  std::vector<Field> fields;
  if (!Load(file, fields, true)) {
    Add(file, 0, Severity::Error, "missing: the questionnaire reads its 24 business categories from it");
    return;
  }
  if (fields.size() != 24)
    Add(file, 0, Severity::Error, "has " + Str(fields.size()) + " categories; the questionnaire reads exactly 24");
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    std::size_t slash = f.text.find('\\');
    if (slash == std::string::npos) {
      Add(file, f.line, Severity::Error, "category " + Str(i + 1) + " has no backslash after its text");
      continue;
    }
    std::string text = f.text.substr(0, slash);
    if (IsBlank(text)) Add(file, f.line, Severity::Error, "category " + Str(i + 1) + " has no text");
    if (text.size() > 28)
      Add(file, f.line, Severity::Error,
          "category text is " + Str(text.size()) + " characters; at most 28 are shown");
  }
}

void Checker::CheckHelp(int number, int first, int last) {
  const std::string file = "HELP" + std::to_string(number) + ".QDX";
  std::vector<Field> fields;
  if (!Load(file, fields, true)) {
    Add(file, 0, Severity::Error, "missing: F1 on items " + std::to_string(first) + " to " + std::to_string(last) + " reads it");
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
      Add(file, entries.back().line, Severity::Error,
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
        Add(file, f.line, Severity::Error, "help marker \"" + s + "\" is not @H and an item number");
      else if (item < first || item > last)
        Add(file, f.line, Severity::Error,
            "help entry for item " + std::to_string(item) + " in the file for items " + std::to_string(first) +
                " to " + std::to_string(last) + ": F1 never finds it here");
      else if (!found.insert(item).second)
        Add(file, f.line, Severity::Warning,
            "a second entry for item " + std::to_string(item) + " is never shown (the first one is)");
      entries.push_back({item, f.line, 0});
      continue;
    }
    if (entries.empty()) {
      if (!reportedStray)
        Add(file, f.line, Severity::Warning, "lines before the first @H marker belong to no entry and are skipped");
      reportedStray = true;
      continue;
    }
    int index = ++entries.back().lines;
    if (index > 10) continue;
    if (RightTrim(s).size() > kHelpWidth)
      Add(file, f.line, Severity::Error,
          "help line is " + Str(RightTrim(s).size()) + " characters; the window shows 29");
    if (index == 10 && !IsBlank(s))
      Add(file, f.line, Severity::Warning, "the tenth line of an entry is hidden by <CONTINUE WHEN READY>");
    std::size_t marker = s.find("@STATE");
    if (marker != std::string::npos && RightTrim(s).substr(s.find_first_not_of(' ')) != "@STATE")
      Add(file, f.line, Severity::Warning,
          "a help line holding @STATE becomes \"is <STATE>....\" as a whole: the rest of its text is lost");
    if (s.find("@NAME") != std::string::npos)
      Add(file, f.line, Severity::Error, "@NAME is not replaced in help texts");
    else if (s.find('@') != std::string::npos && marker == std::string::npos)
      Add(file, f.line, Severity::Error, "misspelt marker: help texts know only @STATE");
  }
  close();
  for (int item = first; item <= last; ++item)
    if (!found.count(item))
      Add(file, 0, Severity::Error,
          "no entry for item " + std::to_string(item) + " " + kItemWords[item] + ": F1 on it stops the program");
}

void Checker::CheckSelfTest() {
  const std::string file = "SELFTEST.QDX";
  std::vector<Field> fields;
  if (!Load(file, fields, true)) {
    Add(file, 0, Severity::Error, "missing: the self-test reads its pages from it");
    return;
  }
  TextResult r = CheckText(file, fields, {});
  if (r.maxStored != kSelfTestLines || r.countsDiffer)
    Add(file, 0, Severity::Error,
        "holds " + std::to_string(r.maxStored) + " lines as read; the self-test is 12 pages of 13 lines, 156");
  for (int page = 2; page <= 11; ++page) {
    std::size_t top = static_cast<std::size_t>(13 * (page - 1));
    if (top + 13 > r.stored.size()) break;
    // The answer prompt covers screen columns 20 to 58: characters 16 to 54.
    const Field& last = fields[r.stored[top + 12]];
    if (!IsBlank(Mid(last.text, 16, 39)))
      Add(file, last.line, Severity::Error,
          "line 13 of question page " + std::to_string(page) +
              " must be blank in screen columns 20 to 58 (characters 16 to 54): the answer prompt covers it");
    for (char answer : {'A', 'B', 'C'}) {
      bool shown = false;
      for (std::size_t k = top; k < top + 13 && !shown; ++k) {
        std::string s = fields[r.stored[k]].text;
        std::size_t at = s.find_first_not_of(' ');
        shown = at != std::string::npos && at + 1 < s.size() && s[at] == answer &&
                (s[at + 1] == '.' || s[at + 1] == ')');
      }
      if (!shown)
        Add(file, fields[r.stored[top]].line, Severity::Warning,
            "question page " + std::to_string(page) + " shows no answer " + std::string(1, answer));
    }
  }
}

void Checker::CheckRatings() {
  const std::string file = "RATINGS.QDX";
  std::vector<Field> fields;
  if (!Load(file, fields, true)) {
    Add(file, 0, Severity::Error, "missing: the self-test reads its eight interpretations from it");
    return;
  }
  TextRules rules;
  rules.width = kRatingWidth;
  rules.inViewer = false;
  TextResult r = CheckText(file, fields, rules);
  if (r.maxStored != 8 || r.countsDiffer)
    Add(file, 0, Severity::Error,
        "holds " + std::to_string(r.maxStored) + " lines as read; one per score band, 8");
}

void Checker::CheckTitle() {
  const std::string file = "KVOTITLE.QDX";
  std::vector<Field> fields;
  if (!Load(file, fields, true)) {
    Add(file, 0, Severity::Error, "missing: the title page reads its 24 rows from it");
    return;
  }
  TextRules rules;
  rules.width = kTitleWidth;
  rules.inViewer = false;
  TextResult r = CheckText(file, fields, rules);
  if (r.maxStored < 24)
    Add(file, 0, Severity::Error, "holds " + std::to_string(r.maxStored) + " rows; the title page draws 24");
  else if (r.maxStored > 24)
    Add(file, fields[r.stored[24]].line, Severity::Warning, "rows after the 24th are never drawn");
  for (std::size_t row = 17; row <= 21 && row <= r.stored.size(); ++row) {
    const Field& f = fields[r.stored[row - 1]];
    if (!IsBlank(Mid(f.text, 3, 75)))
      Add(file, f.line, Severity::Warning,
          "title row " + Str(row) + " is drawn over by the age warning and the update notice: leave columns 3 to 77 blank");
  }
}

void Checker::CheckTopic(const std::string& number) {
  const std::string file = "F" + number + ".QDX";
  std::vector<Field> fields;
  Load(file, fields, true);
  bool isTemplate = kTemplates.count(number) > 0;
  TextRules rules;
  rules.headerAllowed = true;
  // The shared worksheet instructions and the templates are composed into
  // a worksheet and may go without a header.
  rules.headerRequired = number != "213" && !isTemplate;
  rules.crossReferences = number == "117";
  TextResult r = CheckText(file, fields, rules);
  topicLines_[number] = r.hasHeader ? std::max(r.headerCount, 0) : r.maxStored;

  if (isTemplate) {
    if (r.hasHeader)
      Add(file, fields[0].line, Severity::Warning,
          "a template's header line makes the reader append the chapter block to the worksheet itself once the "
          "edition is old");
    int answers = 0, endLine = 0, lastAnswer = 0;
    for (std::size_t i : r.stored) {
      const Field& f = fields[i];
      if (!f.text.empty() && f.text[0] == '>') {
        ++answers;
        lastAnswer = f.line;
      }
      if (!endLine && f.text.find("--END OF") != std::string::npos) endLine = f.line;
    }
    if (!answers) Add(file, 0, Severity::Error, "worksheet template without a \">\" answer line");
    if (!endLine)
      Add(file, 0, Severity::Error, "worksheet template without a line holding \"--END OF\" (printing stops there)");
    else if (lastAnswer > endLine)
      Add(file, endLine, Severity::Warning, "answer lines after \"--END OF\" are never printed");
  } else if (kIntroductions.count(number) || number == "213") {
    for (std::size_t i : r.stored)
      if (!fields[i].text.empty() && fields[i].text[0] == '>') {
        Add(file, fields[i].line, Severity::Warning,
            "a \">\" at the start of a worksheet introduction line marks nothing and is shown as it is");
        break;
      }
  }
}

void Checker::CheckReferences() {
  for (const auto& m : kMenuTopics)
    Use(m.list, "menu item " + std::to_string(m.item) + " " + kItemWords[m.item], "", 0);
  for (const auto& [name, list] : IndexEntries(dir_)) Use(list, "index entry " + name, "", 0);
  for (const char* list : kChecklistLists) Use(list, "the startup checklist", "", 0);
  for (const auto& w : kWorksheets) Use(w.list, std::string("worksheet ") + w.code, "", 0);

  std::map<std::string, std::vector<std::string>> usedBy;
  std::set<std::string> seenUse;
  for (const Usage& u : uses_) {
    std::vector<std::string> numbers;
    if (!ParseReferenceList(u.list, numbers)) {
      Add(u.file.empty() ? "(program)" : u.file, u.line, Severity::Error,
          "\"" + u.list + "\" (" + u.where + ") is not a reference list");
      continue;
    }
    int lines = 13 + 10;
    std::string sum;
    for (const std::string& n : numbers) {
      auto& users = usedBy[n];
      if (std::find(users.begin(), users.end(), u.where) == users.end()) users.push_back(u.where);
      auto known = topicLines_.find(n);
      if (known == topicLines_.end()) continue;
      lines += known->second + 4;
      sum += " + (" + std::to_string(known->second) + " + 4)";
    }
    if (lines > kTextLines && seenUse.insert(u.list + u.where).second)
      Add(u.file.empty() ? "F" + numbers[0] + ".QDX" : u.file, u.line, Severity::Warning,
          "reference list " + u.list + " (" + u.where + ") needs 13" + sum + " + 10 = " + std::to_string(lines) +
              " lines, more than 550: the reader refuses what does not fit");
  }
  for (const auto& [number, users] : usedBy) {
    if (topicLines_.count(number)) continue;
    std::string who;
    for (const std::string& w : users) who += (who.empty() ? "" : "; ") + w;
    Add("F" + number + ".QDX", 0, Severity::MissingTopic, "missing topic file, referenced by " + who);
  }
  for (const auto& [number, lines] : topicLines_)
    if (!usedBy.count(number))
      Add("F" + number + ".QDX", 0, Severity::Warning,
          "no menu item, index entry, checklist line, cross-reference or worksheet opens this file");
}

std::vector<Finding> Checker::Run() {
  CheckStateList();
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir_, ec))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());

  const std::set<std::string> required = {"BUSTYPE.QDX", "CFIG.QDX", "HELP1.QDX", "HELP2.QDX", "HELP3.QDX",
                                          "KVOTITLE.QDX", "RATINGS.QDX", "SELFTEST.QDX", "STATENAM.QDX"};
  for (const std::string& name : names) {
    bool dataName = name.size() > 4 && name.size() <= 12 && name.compare(name.size() - 4, 4, ".QDX") == 0 &&
                    std::all_of(name.begin(), name.end() - 4, [](unsigned char c) {
                      return std::isupper(c) || std::isdigit(c);
                    });
    if (!dataName) {
      Add(name, 0, Severity::Warning, "not a data file name (capitals, at most eight characters, .QDX)");
      continue;
    }
    std::string stem = name.substr(0, name.size() - 4);
    std::vector<Field> fields;
    if (stem.size() == 4 && stem[0] == 'F' && IsDigits(stem.substr(1))) CheckTopic(stem.substr(1));
    else if (stem == "HELP1") CheckHelp(1, 1, 14);
    else if (stem == "HELP2") CheckHelp(2, 15, 29);
    else if (stem == "HELP3") CheckHelp(3, 30, 45);
    else if (stem == "BUSTYPE") CheckBusinessTypes();
    else if (stem == "SELFTEST") CheckSelfTest();
    else if (stem == "RATINGS") CheckRatings();
    else if (stem == "KVOTITLE") CheckTitle();
    else if (stem == "CFIG") Load(name, fields, false);
    else if (stem != "STATENAM") Add(name, 0, Severity::Warning, "not a file the program reads from its data");
  }
  for (const std::string& name : required)
    if (name != "STATENAM.QDX" && !std::binary_search(names.begin(), names.end(), name))
      Add(name, 0, Severity::Error, "missing: the program cannot run without it");
  CheckReferences();

  std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return findings_;
}

}  // namespace

std::vector<Finding> CheckContent(const fs::path& dataDir) { return Checker(dataDir).Run(); }

const char* SeverityName(Severity severity) {
  switch (severity) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::MissingTopic: return "missing topic";
  }
  return "";
}

std::string FormatFinding(const Finding& f) {
  std::string where = f.line > 0 ? f.file + ":" + std::to_string(f.line) : f.file;
  return where + ": " + SeverityName(f.severity) + ": " + f.message;
}

}  // namespace tw::content
