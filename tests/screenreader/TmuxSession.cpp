#include "screenreader/TmuxSession.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "support/Shell.h"

namespace tw::test::sr {

namespace fs = std::filesystem;

TmuxSession::TmuxSession(fs::path dir) : socket_(std::move(dir) / "tmux.sock") {}

TmuxSession::~TmuxSession() { Kill(); }

// The server runs with a UTF-8 locale of its own so that captures come back
// as UTF-8 whatever the pane's locale.
std::string TmuxSession::Run(const std::string& args) {
  return Shell("env -u TMUX SHELL=/bin/sh LC_ALL=C.UTF-8 tmux -S " + Quote(socket_.string()) + " -f /dev/null " +
               args + " 2>/dev/null");
}

void TmuxSession::Start(const std::string& command, int cols, int lines) {
  Run("new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(lines) + " " + Quote(command));
  started_ = true;
}

void TmuxSession::PipeOutputTo(const fs::path& file) {
  Run("pipe-pane -o " + Quote("cat >> " + Quote(file.string())));
}

void TmuxSession::Key(const std::string& name) { Run("send-keys " + Quote(name)); }

void TmuxSession::Literal(const std::string& text) { Run("send-keys -l " + Quote(text)); }

std::vector<std::string> TmuxSession::Rows() {
  std::vector<std::string> rows;
  std::stringstream s(Run("capture-pane -p"));
  for (std::string line; std::getline(s, line);) rows.push_back(line);
  return rows;
}

std::pair<int, int> TmuxSession::Cursor() {
  std::istringstream s(Format("#{cursor_y} #{cursor_x}"));
  int y = -1, x = -1;
  s >> y >> x;
  return {y + 1, x + 1};
}

int TmuxSession::PanePid() { return std::atoi(Format("#{pane_pid}").c_str()); }

void TmuxSession::Kill() {
  if (started_) Run("kill-server");
  started_ = false;
}

std::string TmuxSession::Format(const std::string& format) {
  std::string out = Run("display-message -p " + Quote(format));
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

}  // namespace tw::test::sr
