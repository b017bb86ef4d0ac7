// tradewise [--home DIR] [--data DIR] [--date MM-DD-YYYY] [--printer DEST]
//           [--mono] [--no-sound] [--show-cursor] [--no-mouse] [--help]
//           [--version]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/terminal/Terminal.h"
#include "setup/Setup.h"
#include "shell/Shell.h"
#include "ui/Program.h"

namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "usage: tradewise [--home DIR] [--data DIR] [--date MM-DD-YYYY] [--printer DEST]\n"
    "                 [--mono] [--no-sound] [--show-cursor] [--no-mouse]\n"
    "                 [--help] [--version]\n"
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
    "  --show-cursor    keep the cursor visible on what is selected, on every\n"
    "                   screen (for screen readers and braille displays)\n"
    "  --no-mouse       leave the mouse to the terminal (no clicks or wheel)\n";

struct Options {
  fs::path home, data;
  std::string date, printer;
  bool mono = false, sound = true, showCursor = false, mouse = true;
};

bool ValidDate(const std::string& d) {
  if (d.size() != 10 || d[2] != '-' || d[5] != '-') return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(d[static_cast<std::size_t>(i)]))) return false;
  int month = std::stoi(d.substr(0, 2));
  int day = std::stoi(d.substr(3, 2));
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

int UsageError(const std::string& message) {
  std::cerr << "tradewise: " << message << "\n" << kUsage;
  return 2;
}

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

// The home made ready before any screen: created private, a damaged
// configuration reported (and left as it is), what an interrupted save left
// behind removed.
bool PrepareHome(const tw::Files& files) {
  try {
    tw::CreateHome(files.Home());
    tw::CheckDiskConfig(files);
    files.RemoveStaleTemporaries();
    return true;
  } catch (const tw::FileError& error) {
    std::cerr << "tradewise: " << error.what() << "\n";
    return false;
  }
}

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--version") {
      std::cout << "tradewise " << TRADEWISE_VERSION << " (January 1990 edition)\n";
      return 0;
    } else if (a == "--mono") {
      o.mono = true;
    } else if (a == "--no-sound") {
      o.sound = false;
    } else if (a == "--show-cursor") {
      o.showCursor = true;
    } else if (a == "--no-mouse") {
      o.mouse = false;
    } else if (a == "--home" && value(v)) {
      o.home = v;
    } else if (a == "--data" && value(v)) {
      o.data = v;
    } else if (a == "--printer" && value(v)) {
      o.printer = v;
    } else if (a == "--date" && value(v)) {
      if (!ValidDate(v)) return UsageError("bad date '" + v + "', expected MM-DD-YYYY");
      o.date = v;
    } else {
      return UsageError("unknown or incomplete option '" + a + "'");
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;
  if (options.home.empty()) options.home = DefaultHome();
  if (options.data.empty()) options.data = DefaultData();
  tw::Files files(options.home, fs::absolute(options.data));
  if (!PrepareHome(files)) return 1;
  bool ownPrinterFile = options.printer.empty();
  if (ownPrinterFile) options.printer = (options.home / "PRINTER.TXT").string();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::cerr << "tradewise: needs a terminal (run it in a terminal window)\n";
    return 1;
  }
  if (ownPrinterFile) tw::CreatePrivateFile(options.printer);  // private like the rest of the home

  tw::Screen screen;
  tw::Terminal terminal(screen, {options.mono, options.sound, options.showCursor, options.mouse}, options.date);
  tw::Printer printer(tw::MakePrinterPort(options.printer));
  tw::Program program({screen, terminal, terminal, terminal, terminal, files, printer, {}});

  int status = 0;
  std::string report;
  try {
    terminal.Start();
    tw::Run(program);
  } catch (const tw::FileError& error) {
    report = std::string("tradewise: ") + error.what();
    status = 1;
  } catch (const tw::Interrupted& interrupted) {
    status = 128 + interrupted.Signal();
  } catch (const std::exception& error) {
    report = std::string("tradewise: ") + error.what();
    status = 1;
  }
  terminal.Restore();
  if (!terminal.Notice().empty()) std::cerr << "tradewise: " << terminal.Notice() << "\n";
  if (!report.empty()) std::cerr << report << "\n";
  return status;
}
