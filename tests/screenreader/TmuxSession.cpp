#include "screenreader/TmuxSession.h"

#include <dirent.h>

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

namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ProcessEntry {
  int pid, ppid;
  std::string name;
};

std::vector<ProcessEntry> AllProcesses() {
  std::vector<ProcessEntry> all;
  DIR* proc = opendir("/proc");
  while (dirent* e = proc ? readdir(proc) : nullptr) {
    int pid = std::atoi(e->d_name);
    if (pid <= 0) continue;
    std::string stat = ReadAll(fs::path("/proc") / e->d_name / "stat");
    std::size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 2 >= stat.size()) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    int ppid = 0;
    rest >> state >> ppid;
    all.push_back({pid, ppid, stat.substr(open + 1, close - open - 1)});
  }
  if (proc) closedir(proc);
  return all;
}

}  // namespace

int DescendantNamed(int ancestor, const std::string& name) {
  std::vector<ProcessEntry> all = AllProcesses();
  std::vector<int> below{ancestor};
  for (std::size_t i = 0; i < below.size(); ++i)
    for (const ProcessEntry& e : all)
      if (e.ppid == below[i]) {
        if (e.name == name) return e.pid;
        below.push_back(e.pid);
      }
  return 0;
}

}  // namespace tw::test::sr
