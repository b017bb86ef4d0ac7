#include "screenreader/ReaderPane.h"

#include <signal.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/Shell.h"
#include "support/TmuxPane.h"

namespace tw::test::sr {

namespace fs = std::filesystem;

void ReaderPane::Type(const std::string& text) {
  for (char c : text) Tmux().Literal(std::string(1, c));
}

std::optional<Utterance> ReaderPane::WaitSpoken(const std::string& part, std::size_t since,
                                                std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    for (const Utterance& u : SpokenSince(since))
      if (u.text.find(part) != std::string::npos) return u;
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(20ms);
  }
}

bool ReaderPane::WaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  std::size_t count = Mark();
  auto since = std::chrono::steady_clock::now();
  for (;;) {
    std::this_thread::sleep_for(20ms);
    auto now = std::chrono::steady_clock::now();
    if (std::size_t n = Mark(); n != count) {
      count = n;
      since = now;
    } else if (now - since >= quiet) {
      return true;
    }
    if (now >= end) return false;
  }
}

std::string ReaderPane::Row(int row) {
  std::vector<std::string> rows = Screen();
  return row >= 1 && row <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row - 1)] : "";
}

bool ReaderPane::Shows(const std::string& text) {
  for (const std::string& row : Screen())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

bool ReaderPane::WaitScreen(const std::function<bool(const std::vector<std::string>&)>& done,
                            std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (done(Screen())) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(30ms);
  }
}

bool ReaderPane::WaitShows(const std::string& text, std::chrono::milliseconds limit) {
  return WaitScreen(
      [&](const std::vector<std::string>& rows) {
        for (const std::string& row : rows)
          if (row.find(text) != std::string::npos) return true;
        return false;
      },
      limit);
}

std::string ReaderPane::Report(std::size_t mark) {
  std::ostringstream o;
  o << Name() << " screen:\n";
  for (const std::string& row : Screen()) o << "  |" << row << "\n";
  auto [row, col] = Cursor();
  o << "cursor at row " << row << ", column " << col << "\n";
  o << "spoken since " << mark << ": " << Joined(SpokenSince(mark)) << "\n";
  return o.str();
}

std::string ReaderPane::ProgramCommand(const PaneOptions& options) const {
  std::string program = Quote(TRADEWISE_BINARY) + " --home " + Quote(home_.string()) + " --data " +
                        Quote(TRADEWISE_SOURCE_DATA) + " --date " + options.date;
  for (const std::string& o : options.programOptions) program += " " + Quote(o);
  return program;
}

void ReaderPane::MakeHome(const fs::path& scratch, const PaneOptions& options) {
  if (scratch.empty()) throw std::runtime_error("cannot make a temporary directory");
  home_ = scratch / "home";
  fs::create_directories(home_);
  if (options.configured)
    std::ofstream(home_ / "CFIG.QDX", std::ios::binary)
        << "\"Y\",\"OHIO\",\"OH\",\"CC\",\"" << options.date << "\",\"Y\",0\r\n";
}

std::string ReaderPane::NotInstalled(std::initializer_list<const char*> tools) {
  std::string missing;
  for (const char* tool : tools)
    if (!Installed(tool)) missing += (missing.empty() ? "" : " ") + std::string(tool);
  return missing;
}

void ReaderPane::StopProgram() {
  int panePid = Tmux().PanePid();
  if (panePid <= 0) return;
  int program = pane::DescendantNamed(panePid, "tradewise");
  if (program > 0) ::kill(program, SIGKILL);
  ::kill(panePid, SIGKILL);
}

bool ReaderPane::Installed(const std::string& tool) { return !Shell("command -v " + tool).empty(); }

}  // namespace tw::test::sr
