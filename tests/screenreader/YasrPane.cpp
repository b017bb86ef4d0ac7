#include "screenreader/ScreenReaderPane.h"

#include <signal.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/Shell.h"
#include "support/TmuxPane.h"

namespace tw::test::sr {

namespace fs = std::filesystem;

namespace {

// The committed configuration with the stand-in's port filled in.
fs::path WriteConfig(const fs::path& dir, int port) {
  std::string text = pane::ReadFile(TRADEWISE_YASR_CONF);
  if (text.empty()) throw std::runtime_error("cannot read " + std::string(TRADEWISE_YASR_CONF));
  text = std::regex_replace(text, std::regex("@PORT@"), std::to_string(port));
  fs::path config = dir / "yasr.conf";
  std::ofstream(config, std::ios::binary) << text;
  return config;
}

// A home whose installation was confirmed on the day of the run, in
// texture "Y": the program opens on the main screen.
void ConfigureHome(const fs::path& home, const std::string& date) {
  std::ofstream(home / "CFIG.QDX", std::ios::binary) << "\"Y\",\"OHIO\",\"OH\",\"CC\",\"" << date << "\",\"Y\",0\r\n";
}

bool Installed(const std::string& tool) { return !Shell("command -v " + tool).empty(); }

}  // namespace

std::string ScreenReaderPane::MissingTools() {
  std::string missing;
  for (const char* tool : {"yasr", "tmux"})
    if (!Installed(tool)) missing += (missing.empty() ? "" : " ") + std::string(tool);
  return missing;
}

ScreenReaderPane::ScreenReaderPane(PaneOptions options) : options_(std::move(options)), tmux_(scratch_.path()) {
  if (scratch_.path().empty()) throw std::runtime_error("cannot make a temporary directory");
  home_ = scratch_.path() / "home";
  output_ = scratch_.path() / "output.bin";
  fs::create_directories(home_);
  if (options_.configured) ConfigureHome(home_, options_.date);
  fs::path config = WriteConfig(scratch_.path(), speech_.Port());
  // The pane waits for the go file, so that the pipe holds the first byte.
  fs::path go = scratch_.path() / "go";
  tmux_.Start(Command(config, go), 80, 25);
  tmux_.PipeOutputTo(output_);
  std::ofstream{go};
}

ScreenReaderPane::~ScreenReaderPane() {
  StopProgram();
  tmux_.Kill();
}

std::string ScreenReaderPane::Command(const fs::path& config, const fs::path& go) const {
  std::string program = Quote(TRADEWISE_BINARY) + " --home " + Quote(home_.string()) + " --data " +
                        Quote(TRADEWISE_SOURCE_DATA) + " --date " + options_.date;
  for (const std::string& o : options_.programOptions) program += " " + Quote(o);
  std::string env = "LANG=" + options_.locale + " LC_ALL=" + options_.locale + " TERM=" + options_.term;
  return "while [ ! -e " + Quote(go.string()) + " ]; do sleep 0.01; done; exec env -u NO_COLOR " + env +
         " yasr -C " + Quote(config.string()) + " -- " + program;
}

// The program holds the pseudo-terminal's master and the speech socket that
// it inherited from yasr, so it outlives the tmux server unless ended here.
void ScreenReaderPane::StopProgram() {
  int panePid = tmux_.PanePid();
  if (panePid <= 0) return;
  int program = pane::DescendantNamed(panePid, "tradewise");
  if (program > 0) ::kill(program, SIGKILL);
  ::kill(panePid, SIGKILL);
}

void ScreenReaderPane::Key(const std::string& name) { tmux_.Key(name); }

void ScreenReaderPane::Esc() {
  tmux_.Key("Escape");
  std::this_thread::sleep_for(150ms);
}

void ScreenReaderPane::Type(const std::string& text) {
  for (char c : text) tmux_.Literal(std::string(1, c));
}

void ScreenReaderPane::SayLine() { tmux_.Key("M-l"); }

std::optional<Utterance> ScreenReaderPane::WaitSpoken(const std::string& part, std::size_t since,
                                                      std::chrono::milliseconds limit) {
  std::optional<std::size_t> at = speech_.WaitForText(part, since, limit);
  if (!at) return std::nullopt;
  return speech_.Spoken(*at).front();
}

bool ScreenReaderPane::Settle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
  return speech_.WaitQuiet(quiet, limit);
}

std::string ScreenReaderPane::Row(int row) {
  std::vector<std::string> rows = Screen();
  return row >= 1 && row <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row - 1)] : "";
}

bool ScreenReaderPane::Shows(const std::string& text) {
  for (const std::string& row : Screen())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

bool ScreenReaderPane::WaitScreen(const std::function<bool(const std::vector<std::string>&)>& done,
                                  std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (done(Screen())) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(30ms);
  }
}

bool ScreenReaderPane::WaitShows(const std::string& text, std::chrono::milliseconds limit) {
  return WaitScreen(
      [&](const std::vector<std::string>& rows) {
        for (const std::string& row : rows)
          if (row.find(text) != std::string::npos) return true;
        return false;
      },
      limit);
}

std::string ScreenReaderPane::Output() const { return pane::ReadFile(output_); }

std::string ScreenReaderPane::Report(std::size_t mark) {
  std::ostringstream o;
  o << "screen:\n";
  for (const std::string& row : Screen()) o << "  |" << row << "\n";
  auto [row, col] = Cursor();
  o << "cursor at row " << row << ", column " << col << "\n";
  o << "spoken since " << mark << ": " << Joined(SpokenSince(mark)) << "\n";
  return o.str();
}

}  // namespace tw::test::sr
