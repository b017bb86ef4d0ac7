#pragma once
// The export command's line: `tradewise export WHAT [options]`. Pure, like
// the options, so that every fault is named before anything is read.
#include <optional>
#include <string>
#include <vector>

namespace tw::cli {

struct ExportOptions {
  std::string what;            // a topic's menu code or file name, or a document's name
  std::string format = "text";  // text, markdown or html: --format's, else the output file's ending
  std::string output;          // the file to save; "" for standard output
  std::string state;           // a state's code or name; "" the configured one
  bool blankTemplate = false;  // --template
  bool list = false;           // --list
  bool withTopics = false;     // --with-topics
  std::string home, data, date;
};

struct ExportParsed {
  ExportOptions options;
  // Set when the command ends here: --help (status 0, the text for
  // standard output) or bad usage (status 2, one line and a hint for
  // standard error).
  std::optional<int> exitStatus;
  std::string output;
};

// Whether the arguments after the program name are the export command:
// "export", after the options the export shares with a run (--home, --data
// and --date) if any.
bool IsExportCommand(const std::vector<std::string>& args);
// The export command's own arguments: those shared options given before
// "export", then the ones after it (which win when given twice).
std::vector<std::string> ExportArguments(const std::vector<std::string>& args);
// The export command's own arguments, checked.
ExportParsed ParseExportCommand(const std::vector<std::string>& args);

extern const char* const kExportUsage;

}  // namespace tw::cli
