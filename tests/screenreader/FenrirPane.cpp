#include "screenreader/FenrirPane.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/Shell.h"
#include "support/TmuxPane.h"

namespace tw::test::sr {

namespace fs = std::filesystem;

namespace {

// The settings the package gives its terminal-emulation mode.
const char* const kPackageSettings = "/etc/fenrirscreenreader/settings/settings-pty.conf";

// Sets `key` in `[section]` of a settings text; the package's file has
// every key we set, each on a line of its own.
std::string WithSetting(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value) {
  std::istringstream in(text);
  std::string out, line, current;
  bool set = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') current = line.substr(1, line.find(']') - 1);
    const std::size_t eq = line.find('=');
    if (!set && current == section && eq != std::string::npos && line.substr(0, line.find_first_of(" =")) == key) {
      line = key + "=" + value;
      set = true;
    }
    out += line + "\n";
  }
  if (!set) throw std::runtime_error("no " + key + " in [" + section + "] of " + kPackageSettings);
  return out;
}

// shlex's quoting, which Fenrir splits its commands with.
std::string ShellWord(const std::string& word) { return "'" + word + "'"; }

}  // namespace

std::string FenrirPane::MissingTools() {
  std::string missing = NotInstalled({"fenrir", "tmux"});
  if (!fs::exists(kPackageSettings)) missing += (missing.empty() ? "" : " ") + std::string(kPackageSettings);
  return missing;
}

FenrirPane::FenrirPane(PaneOptions options) : options_(std::move(options)), tmux_(scratch_.path()) {
  MakeHome(scratch_.path(), options_);
  log_ = scratch_.path() / "spoken.log";
  const fs::path settings = WriteSettings();
  std::string env = "LANG=" + options_.locale + " LC_ALL=" + options_.locale;
  tmux_.Start("exec env -u NO_COLOR " + env + " fenrir -e -s " + Quote(settings.string()), 80, 25);
}

FenrirPane::~FenrirPane() {
  StopProgram();
  tmux_.Kill();
}

fs::path FenrirPane::WriteSettings() const {
  std::string text = pane::ReadFile(kPackageSettings);
  if (text.empty()) throw std::runtime_error(std::string("cannot read ") + kPackageSettings);
  const std::string speak =
      ShellWord(TRADEWISE_FENRIR_SPEECH_LOG) + " " + ShellWord(log_.string()) + " fenrirText";
  text = WithSetting(text, "speech", "driver", "genericDriver");
  text = WithSetting(text, "speech", "genericSpeechCommand", speak);
  text = WithSetting(text, "sound", "enabled", "False");
  text = WithSetting(text, "remote", "enable", "False");
  text = WithSetting(text, "general", "autoSpellCheck", "False");
  text = WithSetting(text, "general", "debugFile", (scratch_.path() / "fenrir.log").string());
  // The program in place of a shell: Fenrir splits the line into words and
  // runs it; the program's locale is the pane's.
  text = WithSetting(text, "general", "shell", ProgramCommand(options_));
  const fs::path settings = scratch_.path() / "settings.conf";
  std::ofstream(settings, std::ios::binary) << text;
  return settings;
}

// Fenrir's pass-through key (Alt-:), then Esc on its own: each must reach
// it as a burst of its own.
void FenrirPane::Esc() {
  tmux_.Key("M-:");
  std::this_thread::sleep_for(150ms);
  tmux_.Key("Escape");
  std::this_thread::sleep_for(150ms);
}

void FenrirPane::SayLine() { tmux_.Key("M-Down"); }

Utterances FenrirPane::Read() const {
  Utterances spoken;
  const std::string text = pane::ReadFile(log_);
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\x1e', from)) != std::string::npos; from = end + 1)
    spoken.push_back({UtteranceKind::Text, text.substr(from, end - from)});
  return spoken;
}

Utterances FenrirPane::SpokenSince(std::size_t mark) const {
  Utterances all = Read();
  if (mark >= all.size()) return {};
  return Utterances(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
}

}  // namespace tw::test::sr
