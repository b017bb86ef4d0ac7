#pragma once
// The command line: what the user asked for, or why it cannot be run. Pure,
// so that every option is checked before the program needs a terminal.
#include <optional>
#include <string>
#include <vector>

namespace tw::cli {

struct Options {
  std::string home, data, date, printer;
  bool mono = false;
  bool sound = true;
  bool mouse = true;
  bool showCursor = false;
  // Every screen drawn for a screen reader and a braille display; implies
  // showCursor.
  bool screenReader = false;
};

// The environment variable a screen-reader user sets once, and whether its
// value turns the mode on ("1", "yes", "on" or "true", in any case).
inline constexpr const char* kScreenReaderVariable = "TRADEWISE_SCREEN_READER";
bool TurnsOn(const std::string& value);

// The options as the program runs with them: the environment's screen-reader
// setting added (`screenReaderVariable` is its value, or null when unset),
// and the cursor shown for a screen reader.
Options Effective(Options options, const char* screenReaderVariable);

// Exit statuses, as the manual page gives them.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct Parsed {
  Options options;
  // Set when the program ends here: --help or --version (status 0, the
  // text for standard output) or a bad option (status 2, the text for
  // standard error).
  std::optional<int> exitStatus;
  std::string output;
};

// The arguments after the program name. Options take their value as
// "--home DIR" or "--home=DIR"; -h and -V stand for --help and --version.
Parsed ParseOptions(const std::vector<std::string>& args, const std::string& version);

// A date in MM-DD-YYYY form that is on the calendar.
bool IsCalendarDate(const std::string& date);

extern const char* const kUsage;

}  // namespace tw::cli
