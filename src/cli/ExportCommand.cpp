#include "cli/ExportCommand.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "cli/Options.h"

namespace tw::cli {

const char* const kExportUsage =
    "usage: tradewise export WHAT [--format text|markdown|html] [--output FILE]\n"
    "                        [--state CODE] [--template] [--with-topics]\n"
    "                        [--home DIR] [--data DIR] [--date MM-DD-YYYY]\n"
    "       tradewise export --list\n"
    "\n"
    "  WHAT             a topic by its menu code (MONY) or file name (F211); index;\n"
    "                   checklist; plan, mark or hire (the saved worksheet); selftest;\n"
    "                   library (every topic for the state, with contents)\n"
    "  --format FORMAT  text (the default), markdown (CommonMark) or html (one page),\n"
    "                   in any case; without it, the output file's ending says\n"
    "                   (.txt, .md or .markdown, .html or .htm)\n"
    "  --output FILE    save to FILE instead of standard output: a new file is\n"
    "                   private (0600), one already there keeps its mode, and a\n"
    "                   symbolic link is written through\n"
    "  --state CODE     the state's rules instead of the configured state: a code\n"
    "                   (CA, NE or NB, WI or WS) or a name (\"New York\")\n"
    "  --template       with plan, mark or hire: the blank worksheet\n"
    "  --with-topics    with checklist: the topics its items name follow it, each\n"
    "                   once, and the items link to them\n"
    "  --list           what can be exported\n"
    "  --home, --data and --date may stand before export too; export reads the\n"
    "  home and the data and changes nothing in them.\n"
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

const std::map<std::string, bool ExportOptions::*>& Flags() {
  static const std::map<std::string, bool ExportOptions::*> flags = {
      {"--list", &ExportOptions::list}, {"--template", &ExportOptions::blankTemplate},
      {"--with-topics", &ExportOptions::withTopics}};
  return flags;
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
         std::string format = Lower(v);
         if (format != "text" && format != "markdown" && format != "html")
           return "unknown format '" + v + "': give text, markdown or html";
         return Keep(o.format, format);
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

// The format an output file's name asks for by its ending, or "".
std::string FormatOfFileName(const std::string& file) {
  std::size_t dot = file.rfind('.');
  std::size_t slash = file.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  static const std::map<std::string, std::string> kEndings = {
      {".txt", "text"}, {".md", "markdown"}, {".markdown", "markdown"}, {".html", "html"}, {".htm", "html"}};
  auto found = kEndings.find(Lower(file.substr(dot)));
  return found == kEndings.end() ? "" : found->second;
}

// --format, or else the output file's ending; a format that the file's
// name contradicts is a fault.
std::optional<std::string> SettleFormat(ExportOptions& o, bool givenFormat) {
  std::string named = FormatOfFileName(o.output);
  if (named.empty()) return std::nullopt;
  if (!givenFormat) {
    o.format = named;
    return std::nullopt;
  }
  if (named == o.format) return std::nullopt;
  return "--format " + o.format + " but the output file '" + o.output + "' is named as " + named;
}

// What the options mean together, once all are read.
std::optional<std::string> CheckTogether(const ExportOptions& o, bool givenFormat) {
  if (o.list) {
    if (!o.what.empty()) return "--list takes no WHAT";
    if (o.blankTemplate || o.withTopics || !o.state.empty() || !o.output.empty() || givenFormat)
      return "--list goes alone (with --home and --data at most)";
    return std::nullopt;
  }
  if (o.what.empty()) return "what to export? give WHAT (a topic code such as MONY, or index, checklist, ...)";
  std::string what = Lower(o.what);
  if (o.blankTemplate && what != "plan" && what != "mark" && what != "hire")
    return "--template goes with plan, mark or hire";
  if (o.withTopics && what != "checklist") return "--with-topics goes with checklist";
  return std::nullopt;
}

// One option that takes a value, at args[i] ("--x v" or "--x=v"); i moves
// past its value. Returns the fault, if any.
std::optional<std::string> TakeValueOption(const std::vector<std::string>& args, std::size_t& i, ExportOptions& o) {
  const std::string& arg = args[i];
  std::size_t equals = arg.find('=');
  std::string name = arg.substr(0, equals);
  if (Flags().contains(name)) return "option " + name + " takes no value";
  auto option = ValueOptions().find(name);
  if (option == ValueOptions().end()) return "unknown option '" + arg + "'";
  std::string value;
  if (equals != std::string::npos) value = arg.substr(equals + 1);
  else if (i + 1 < args.size()) value = args[++i];
  if (value.empty()) return "option " + name + " needs a value";
  return option->second(o, value);
}

}  // namespace

namespace {

// Where "export" stands after the shared options, or args.size().
std::size_t ExportWordAt(const std::vector<std::string>& args) {
  std::size_t i = 0;
  while (i < args.size()) {
    const std::string& arg = args[i];
    std::string name = arg.substr(0, arg.find('='));
    if (name != "--home" && name != "--data" && name != "--date") break;
    i += arg.find('=') == std::string::npos ? 2 : 1;
  }
  return i < args.size() && args[i] == "export" ? i : args.size();
}

}  // namespace

bool IsExportCommand(const std::vector<std::string>& args) { return ExportWordAt(args) < args.size(); }

std::vector<std::string> ExportArguments(const std::vector<std::string>& args) {
  std::size_t at = ExportWordAt(args);
  std::vector<std::string> own(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(at));
  if (at < args.size()) own.insert(own.end(), args.begin() + static_cast<std::ptrdiff_t>(at) + 1, args.end());
  return own;
}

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
    if (auto flag = Flags().find(arg); flag != Flags().end()) {
      o.*(flag->second) = true;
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
  if (auto error = SettleFormat(o, givenFormat)) return Refuse(*error);
  return parsed;
}

}  // namespace tw::cli
