// The program: the command line, the home made ready, then the terminal and
// the run. Every option and the configuration are checked before a terminal
// is needed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/ExportCommand.h"
#include "cli/Options.h"
#include "export/Export.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/terminal/Clock.h"
#include "platform/terminal/Terminal.h"
#include "setup/Setup.h"
#include "shell/Shell.h"
#include "ui/Program.h"

namespace fs = std::filesystem;

namespace {

fs::path DefaultHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return fs::path(xdg) / "tradewise";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "tradewise";
}

// The data installed beside the program, or the source tree's when the
// program runs from its build directory.
fs::path DefaultData() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path installed = exe.parent_path().parent_path() / "share" / "tradewise";
    if (fs::exists(installed / "CFIG.QDX", ec)) return installed;
  }
  if (fs::exists(fs::path(TRADEWISE_INSTALLED_DATA) / "CFIG.QDX", ec)) return TRADEWISE_INSTALLED_DATA;
  return TRADEWISE_SOURCE_DATA;
}

// The home made ready before any screen: the delivered data found first, so
// that nothing is made for a run that cannot start; then the home created
// private, a damaged configuration reported (and left as it is), what an
// interrupted save left behind removed.
bool PrepareHome(const tw::Files& files) {
  try {
    tw::CheckDataDirectory(files.Data());
    tw::CreateHome(files.Home());
    tw::CheckDiskConfig(files);
    files.RemoveStaleTemporaries();
    return true;
  } catch (const tw::FileError& error) {
    std::cerr << "tradewise: " << error.what() << "\n";
    return false;
  }
}

// The menu an item stands in.
int MenuOfItem(int item) {
  int menu = 1;
  while (menu < 5 && item > tw::LayoutOf(menu).offset + tw::LayoutOf(menu).items) ++menu;
  return menu;
}

// The menus' topic items, in menu order, for the export.
std::vector<tw::exporting::MenuTopic> MenuTopics() {
  std::vector<tw::exporting::MenuTopic> topics;
  for (int item = 1; item <= tw::kMenuItems; ++item) {
    const tw::MenuEntry& entry = tw::MenuEntryOf(item);
    if (entry.command != tw::Command::Topic && entry.command != tw::Command::IncomeTaxTopic) continue;
    std::string text = entry.text;
    std::size_t space = text.find(' ');
    std::size_t description = text.find_first_not_of(' ', space);
    std::size_t end = text.find_last_not_of(' ');
    topics.push_back({text.substr(0, space), text.substr(description, end - description + 1), entry.topics,
                      entry.sCorporationTopics, tw::MenuTitleOf(MenuOfItem(item))});
  }
  return topics;
}

// `tradewise export ...`: no terminal, and nothing made or changed in the
// home or the data: a home that is not there reads as empty.
int Export(const std::vector<std::string>& args) {
  tw::cli::ExportParsed parsed = tw::cli::ParseExportCommand(tw::cli::ExportArguments(args));
  if (parsed.exitStatus) {
    (*parsed.exitStatus == tw::cli::kExitOk ? std::cout : std::cerr) << parsed.output;
    return *parsed.exitStatus;
  }
  const tw::cli::ExportOptions& o = parsed.options;
  fs::path home = o.home.empty() ? DefaultHome() : fs::path(o.home);
  fs::path data = o.data.empty() ? DefaultData() : fs::path(o.data);
  tw::Files files(home, fs::absolute(data));
  try {
    tw::CheckDataDirectory(files.Data());
  } catch (const tw::FileError& error) {
    std::cerr << "tradewise: " << error.what() << "\n";
    return tw::cli::kExitFailure;
  }
  tw::exporting::Format format = o.format == "markdown" ? tw::exporting::Format::Markdown
                                 : o.format == "html"   ? tw::exporting::Format::Html
                                                        : tw::exporting::Format::Text;
  tw::exporting::Request request{o.what, format, o.output, o.state, o.blankTemplate, o.list, o.withTopics};
  return tw::exporting::RunExport(request, {files, MenuTopics(), o.date.empty() ? tw::SystemDate() : o.date});
}

}  // namespace

int main(int argc, char** argv) {
  if (std::vector<std::string> args(argv + 1, argv + argc); tw::cli::IsExportCommand(args)) return Export(args);
  tw::cli::Parsed parsed = tw::cli::ParseOptions({argv + 1, argv + argc}, TRADEWISE_VERSION);
  if (parsed.exitStatus) {
    (*parsed.exitStatus == tw::cli::kExitOk ? std::cout : std::cerr) << parsed.output;
    return *parsed.exitStatus;
  }
  tw::cli::Options options = tw::cli::Effective(parsed.options, std::getenv(tw::cli::kScreenReaderVariable));
  fs::path home = options.home.empty() ? DefaultHome() : fs::path(options.home);
  fs::path data = options.data.empty() ? DefaultData() : fs::path(options.data);
  tw::Files files(home, fs::absolute(data));
  if (!PrepareHome(files)) return tw::cli::kExitFailure;
  // The default printer file is made, private, by the first printout.
  if (options.printer.empty()) options.printer = (home / "PRINTER.TXT").string();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::cerr << "tradewise: needs a terminal (run it in a terminal window)\n";
    return tw::cli::kExitFailure;
  }

  tw::Screen screen;
  tw::Terminal terminal(screen, {options.mono, options.sound, options.showCursor, options.mouse, options.screenReader},
                        options.date);
  tw::Printer printer(tw::MakePrinterPort(options.printer));
  tw::Program program({screen, terminal, terminal, terminal, terminal, files, printer, {}});

  int status = 0;
  std::string report;
  try {
    terminal.Start();
    tw::Run(program);
  } catch (const tw::FileError& error) {
    report = std::string("tradewise: ") + error.what();
    status = tw::cli::kExitFailure;
  } catch (const tw::Interrupted& interrupted) {
    status = 128 + interrupted.Signal();
  } catch (const std::exception& error) {
    report = std::string("tradewise: ") + error.what();
    status = tw::cli::kExitFailure;
  }
  terminal.Restore();
  if (!terminal.Notice().empty()) std::cerr << "tradewise: " << terminal.Notice() << "\n";
  if (!report.empty()) std::cerr << report << "\n";
  if (!program.closingNote.empty()) std::cout << program.closingNote << "\n";
  return status;
}
