#include "screenreader/YasrPane.h"

#include <fstream>
#include <regex>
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

}  // namespace

std::string YasrPane::MissingTools() { return NotInstalled({"yasr", "tmux"}); }

YasrPane::YasrPane(PaneOptions options) : options_(std::move(options)), tmux_(scratch_.path()) {
  MakeHome(scratch_.path(), options_);
  output_ = scratch_.path() / "output.bin";
  fs::path config = WriteConfig(scratch_.path(), speech_.Port());
  // The pane waits for the go file, so that the pipe holds the first byte.
  fs::path go = scratch_.path() / "go";
  tmux_.Start(Command(config, go), 80, 25);
  tmux_.PipeOutputTo(output_);
  std::ofstream{go};
}

YasrPane::~YasrPane() {
  StopProgram();
  tmux_.Kill();
}

std::string YasrPane::Command(const fs::path& config, const fs::path& go) const {
  std::string env = "LANG=" + options_.locale + " LC_ALL=" + options_.locale + " TERM=" + options_.term;
  return "while [ ! -e " + Quote(go.string()) + " ]; do sleep 0.01; done; exec env -u NO_COLOR " + env +
         " yasr -C " + Quote(config.string()) + " -- " + ProgramCommand(options_);
}

void YasrPane::Esc() {
  tmux_.Key("Escape");
  std::this_thread::sleep_for(150ms);
}

void YasrPane::SayLine() { tmux_.Key("M-l"); }

std::string YasrPane::Output() const { return pane::ReadFile(output_); }

}  // namespace tw::test::sr
