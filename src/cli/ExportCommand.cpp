#include "cli/ExportCommand.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "cli/Options.h"

namespace tw::cli {

const char* const kExportUsage =
    "usage: tradewise export WHAT [--format text|markdown|html] [--output FILE]\n"
    "                        [--state CODE] [--template]\n"
    "                        [--home DIR] [--data DIR] [--date MM-DD-YYYY]\n"
    "       tradewise export --list\n"
    "\n"
    "  WHAT             a topic by its menu code (MONY) or file name (F211); index;\n"
    "                   checklist; plan, mark or hire (the saved worksheet); selftest;\n"
    "                   library (every topic for the state, with contents)\n"
    "  --format FORMAT  text (the default), markdown (CommonMark) or html (one page)\n"
    "  --output FILE    save to FILE (private, 0600) instead of standard output\n"
    "  --state CODE     the state's rules instead of the configured state: a code\n"
    "                   (CA, NE or NB, WI or WS) or a name (\"New York\")\n"
    "  --template       with plan, mark or hire: the blank worksheet\n"
    "  --list           what can be exported\n"
    "\n"
    "Exit status: 0 done, 1 failure, 2 bad usage. More: man tradewise.\n";

namespace {

const char* const kHint = "Try 'tradewise export --help' or 'tradewise export --list'.\n";

ExportParsed Refuse(const std::string& message) {
  ExportParsed p;
  p.exitStatus = kExitUsage;
  p.output = "tradewise: export: " + message + "\n" + kHint;
  return p;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

using Setter = std::function<std::optional<std::string>(ExportOptions&, const std::string&)>;

std::optional<std::string> Keep(std::string& field, const std::string& value) {
  field = value;
  return std::nullopt;
}

const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> options = {
      {"--format",
       [](ExportOptions& o, const std::string& v) -> std::optional<std::string> {
         if (v != "text" && v != "markdown" && v != "html")
           return "unknown format '" + v + "': give text, markdown or html";
         return Keep(o.format, v);
       }},
      {"--output", [](ExportOptions& o, const std::string& v) { return Keep(o.output, v == "-" ? "" : v); }},
      {"--state", [](ExportOptions& o, const std::string& v) { return Keep(o.state, v); }},
      {"--home", [](ExportOptions& o, const std::string& v) { return Keep(o.home, v); }},
      {"--data", [](ExportOptions& o, const std::string& v) { return Keep(o.data, v); }},
      {"--date",
       [](ExportOptions& o, const std::string& v) -> std::optional<std::string> {
         if (!IsCalendarDate(v)) return "bad date '" + v + "': expected a date on the calendar as MM-DD-YYYY";
         return Keep(o.date, v);
       }},
  };
  return options;
}

// What the options mean together, once all are read.
std::optional<std::string> CheckTogether(const ExportOptions& o, bool givenFormat) {
  if (o.list) {
    if (!o.what.empty()) return "--list takes no WHAT";
    if (o.blankTemplate || !o.state.empty() || !o.output.empty() || givenFormat)
      return "--list goes alone (with --home and --data at most)";
    return std::nullopt;
  }
  if (o.what.empty()) return "what to export? give WHAT (a topic code such as MONY, or index, checklist, ...)";
  std::string what = Lower(o.what);
  if (o.blankTemplate && what != "plan" && what != "mark" && what != "hire")
    return "--template goes with plan, mark or hire";
  return std::nullopt;
}

// One option that takes a value, at args[i] ("--x v" or "--x=v"); i moves
// past its value. Returns the fault, if any.
std::optional<std::string> TakeValueOption(const std::vector<std::string>& args, std::size_t& i, ExportOptions& o) {
  const std::string& arg = args[i];
  std::size_t equals = arg.find('=');
  std::string name = arg.substr(0, equals);
  if (name == "--list" || name == "--template") return "option " + name + " takes no value";
  auto option = ValueOptions().find(name);
  if (option == ValueOptions().end()) return "unknown option '" + arg + "'";
  std::string value;
  if (equals != std::string::npos) value = arg.substr(equals + 1);
  else if (i + 1 < args.size()) value = args[++i];
  if (value.empty()) return "option " + name + " needs a value";
  return option->second(o, value);
}

}  // namespace

bool IsExportCommand(const std::vector<std::string>& args) { return !args.empty() && args[0] == "export"; }

ExportParsed ParseExportCommand(const std::vector<std::string>& args) {
  ExportParsed parsed;
  ExportOptions& o = parsed.options;
  bool givenFormat = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      parsed.exitStatus = kExitOk;
      parsed.output = kExportUsage;
      return parsed;
    }
    if (arg == "--list" || arg == "--template") {
      (arg == "--list" ? o.list : o.blankTemplate) = true;
      continue;
    }
    if (arg.empty() || arg[0] != '-') {
      if (!o.what.empty()) return Refuse("one WHAT at a time ('" + o.what + "', then '" + arg + "')");
      o.what = arg;
      continue;
    }
    givenFormat = givenFormat || arg.rfind("--format", 0) == 0;
    if (auto error = TakeValueOption(args, i, o)) return Refuse(*error);
  }
  if (auto error = CheckTogether(o, givenFormat)) return Refuse(*error);
  return parsed;
}

}  // namespace tw::cli
