#include "cli/Options.h"

#include <cctype>
#include <functional>
#include <map>

namespace tw::cli {

const char* const kUsage =
    "usage: tradewise [--home DIR] [--data DIR] [--date MM-DD-YYYY] [--printer DEST]\n"
    "                 [--mono] [--no-sound] [--no-mouse] [--show-cursor]\n"
    "                 [--screen-reader]\n"
    "       tradewise -h | --help\n"
    "       tradewise -V | --version\n"
    "       tradewise export WHAT|--list [--format F] [--output FILE] [--state CODE]\n"
    "\n"
    "  --home DIR       where the program keeps its files\n"
    "                   (default $XDG_DATA_HOME/tradewise or ~/.local/share/tradewise)\n"
    "  --data DIR       the delivered data (topics, help, states, title)\n"
    "  --date DATE      run as if today were DATE (MM-DD-YYYY)\n"
    "  --printer DEST   print to the file DEST (appended) or, as |COMMAND, to a\n"
    "                   command such as |lp; a DEST ending in .pdf is a PDF that\n"
    "                   each job replaces (default PRINTER.TXT in the home)\n"
    "  --mono           show the screen as a monochrome display would\n"
    "  --no-sound       no bell for the program's tones\n"
    "  --no-mouse       do not ask the terminal for mouse events\n"
    "  --show-cursor    keep the cursor visible on what is selected, on every\n"
    "                   screen (for screen readers and braille displays)\n"
    "  --screen-reader  draw every screen for a screen reader and a braille\n"
    "                   display: no decoration, ASCII only, the selection\n"
    "                   marked, the position in words on the last row\n"
    "                   (also TRADEWISE_SCREEN_READER=1); implies --show-cursor\n"
    "  -h, --help       this text\n"
    "  -V, --version    the version\n"
    "  export WHAT      a topic, the index, the checklist, a worksheet, the self-test\n"
    "                   or the library as text, markdown or html (export --help)\n"
    "\n"
    "Options take their value as --home DIR or --home=DIR. Exit status: 0 normal,\n"
    "1 failure, 2 bad usage, 128 + N after signal N (130 for Ctrl-C).\n"
    "Keys, files and more: man tradewise.\n";

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// A usage error: the fault in one line and where to read more, so that
// the fault stays in view.
Parsed Refuse(const std::string& message) {
  Parsed p;
  p.exitStatus = kExitUsage;
  p.output = "tradewise: " + message + "\nTry 'tradewise --help'.\n";
  return p;
}

Parsed Finish(const std::string& text) {
  Parsed p;
  p.exitStatus = kExitOk;
  p.output = text;
  return p;
}

using Setter = std::function<std::optional<std::string>(Options&, const std::string&)>;

// The options that take a value; each returns an error or nothing.
const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> options = {
      {"--home", [](Options& o, const std::string& v) { o.home = v; return std::optional<std::string>(); }},
      {"--data", [](Options& o, const std::string& v) { o.data = v; return std::optional<std::string>(); }},
      {"--printer", [](Options& o, const std::string& v) { o.printer = v; return std::optional<std::string>(); }},
      {"--date",
       [](Options& o, const std::string& v) -> std::optional<std::string> {
         if (!IsCalendarDate(v)) return "bad date '" + v + "': expected a date on the calendar as MM-DD-YYYY";
         o.date = v;
         return std::nullopt;
       }},
  };
  return options;
}

const std::map<std::string, std::function<void(Options&)>>& FlagOptions() {
  static const std::map<std::string, std::function<void(Options&)>> flags = {
      {"--mono", [](Options& o) { o.mono = true; }},
      {"--no-sound", [](Options& o) { o.sound = false; }},
      {"--no-mouse", [](Options& o) { o.mouse = false; }},
      {"--show-cursor", [](Options& o) { o.showCursor = true; }},
      {"--screen-reader", [](Options& o) { o.screenReader = true; }},
  };
  return flags;
}

}  // namespace

bool IsCalendarDate(const std::string& d) {
  if (d.size() != 10 || d[2] != '-' || d[5] != '-') return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (std::isdigit(static_cast<unsigned char>(d[i])) == 0) return false;
  int month = std::stoi(d.substr(0, 2));
  int day = std::stoi(d.substr(3, 2));
  int year = std::stoi(d.substr(6, 4));
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysIn(month, year);
}

bool TurnsOn(const std::string& value) {
  std::string lower;
  for (char c : value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "1" || lower == "yes" || lower == "on" || lower == "true";
}

Options Effective(Options options, const char* screenReaderVariable) {
  if (screenReaderVariable != nullptr && TurnsOn(screenReaderVariable)) options.screenReader = true;
  if (options.screenReader) options.showCursor = true;
  return options;
}

Parsed ParseOptions(const std::vector<std::string>& args, const std::string& version) {
  Parsed parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") return Finish(kUsage);
    if (arg == "-V" || arg == "--version") return Finish("tradewise " + version + " (January 1990 edition)\n");
    std::size_t equals = arg.find('=');
    std::string name = arg.substr(0, equals);
    if (auto flag = FlagOptions().find(name); flag != FlagOptions().end()) {
      if (equals != std::string::npos) return Refuse("option " + name + " takes no value");
      flag->second(parsed.options);
      continue;
    }
    auto option = ValueOptions().find(name);
    if (option == ValueOptions().end()) return Refuse("unknown option '" + arg + "'");
    std::string value;
    if (equals != std::string::npos) value = arg.substr(equals + 1);
    else if (i + 1 < args.size()) value = args[++i];
    else return Refuse("option " + name + " needs a value");
    if (value.empty()) return Refuse("option " + name + " needs a value");
    if (auto error = option->second(parsed.options, value)) return Refuse(*error);
  }
  return parsed;
}

}  // namespace tw::cli
