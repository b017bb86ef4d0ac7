#pragma once
// The real program in a tmux pane of our own: starting it, typing keys as a
// terminal sends them, reading back the cells the terminal shows (with
// their colours) and what became of the process. For the terminal tests.
#include <dirent.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace tw::test::pane {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline bool TmuxMissing() { return Shell("command -v tmux").empty(); }

// A cell as the terminal shows it: character, colours (terminal numbers,
// -1 = default), attributes, and whether it was drawn from the line set.
struct Look {
  int fg = -1, bg = -1;
  bool bold = false, blink = false, reverse = false;
  bool operator==(const Look&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Look& l) {
  return o << "{fg " << l.fg << " bg " << l.bg << (l.bold ? " bold" : "") << (l.blink ? " blink" : "")
           << (l.reverse ? " reverse" : "") << "}";
}
struct ShownCell {
  char32_t ch = U' ';
  Look look;
  bool lineSet = false;
};
using Grid = std::vector<std::vector<ShownCell>>;

inline void ApplySgr(const std::string& params, Look& look) {
  std::vector<int> p;
  std::stringstream s(params);
  std::string item;
  while (std::getline(s, item, ';')) p.push_back(item.empty() ? 0 : std::stoi(item));
  if (p.empty()) p.push_back(0);
  for (std::size_t i = 0; i < p.size(); ++i) {
    int v = p[i];
    if (v == 0) look = Look{};
    else if (v == 1) look.bold = true;
    else if (v == 5) look.blink = true;
    else if (v == 7) look.reverse = true;
    else if (v == 22) look.bold = false;
    else if (v == 25) look.blink = false;
    else if (v == 27) look.reverse = false;
    else if (v >= 30 && v <= 37) look.fg = v - 30;
    else if (v == 39) look.fg = -1;
    else if (v >= 40 && v <= 47) look.bg = v - 40;
    else if (v == 49) look.bg = -1;
    else if (v >= 90 && v <= 97) look.fg = v - 90 + 8;
    else if (v >= 100 && v <= 107) look.bg = v - 100 + 8;
    else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      (v == 38 ? look.fg : look.bg) = p[i + 2];
      i += 2;
    } else if ((v == 38 || v == 48) && i + 4 < p.size() && p[i + 1] == 2) {
      i += 4;
    }
  }
}

// Parses a capture with escapes; the drawing state runs on across lines.
inline Grid ParseCapture(const std::string& text) {
  Grid grid(1);
  Look look;
  bool lineSet = false;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      grid.emplace_back();
      ++i;
    } else if (c == 0x1b && i + 1 < text.size() && text[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < text.size() && !(text[end] >= 0x40 && text[end] <= 0x7e)) ++end;
      if (end < text.size() && text[end] == 'm') ApplySgr(text.substr(i + 2, end - i - 2), look);
      i = end + 1;
    } else if (c == 0x1b) {
      i += 2;
    } else if (c == 0x0e || c == 0x0f) {
      lineSet = c == 0x0e;
      ++i;
    } else {
      char32_t ch = c;
      int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
      if (extra) ch = c & (0x3f >> extra);
      for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
        ch = (ch << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3f);
      i += static_cast<std::size_t>(extra) + 1;
      grid.back().push_back({ch, look, lineSet});
    }
  }
  return grid;
}

// A process of that name below `ancestor` (shells may sit in between).
inline int DescendantNamed(int ancestor, const std::string& name) {
  struct Entry {
    int pid, ppid;
    std::string comm;
  };
  std::vector<Entry> all;
  DIR* proc = opendir("/proc");
  while (dirent* e = proc ? readdir(proc) : nullptr) {
    int pid = std::atoi(e->d_name);
    if (pid <= 0) continue;
    std::string stat = ReadFile(fs::path("/proc") / e->d_name / "stat");
    std::size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state;
    int ppid = 0;
    rest >> state >> ppid;
    all.push_back({pid, ppid, stat.substr(open + 1, close - open - 1)});
  }
  if (proc) closedir(proc);
  std::vector<int> below{ancestor};
  for (std::size_t i = 0; i < below.size(); ++i)
    for (const Entry& e : all)
      if (e.ppid == below[i]) {
        if (e.comm == name) return e.pid;
        below.push_back(e.pid);
      }
  return 0;
}

inline char ProcessState(int pid) {
  std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  std::size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(30ms);
  }
  return done();
}

// One tmux server of our own with one 80 x 25 pane.
class Tmux {
 public:
  Tmux() {
    if (scratch_.path().empty()) throw std::runtime_error("cannot make a temporary directory");
    dir_ = scratch_.path();
    socket_ = dir_ / "tmux.sock";
  }
  ~Tmux() {
    Cmd("kill-server");
  }
  const fs::path& Dir() const { return dir_; }

  std::string Cmd(const std::string& args) {
    return Shell("env -u TMUX SHELL=/bin/sh tmux -S " + Quote(socket_.string()) + " -f /dev/null " + args +
                 " 2>/dev/null");
  }
  void Start(const std::string& command, int cols = 80, int lines = 25) {
    Cmd("new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(lines) + " " + Quote(command));
  }
  void Keys(const std::string& keys) { Cmd("send-keys " + keys); }
  void Type(const std::string& line) {
    Cmd("send-keys -l " + Quote(line));
    Cmd("send-keys Enter");
  }
  std::vector<std::string> Text() {
    std::vector<std::string> rows;
    std::stringstream s(Cmd("capture-pane -p"));
    for (std::string line; std::getline(s, line);) rows.push_back(line);
    return rows;
  }
  // Row and column 1-based, counted in characters; UTF-8.
  std::string TextAt(int row, int col, int length) {
    Grid g = Cells();
    std::string out;
    if (row < 1 || row > static_cast<int>(g.size())) return out;
    const auto& r = g[static_cast<std::size_t>(row - 1)];
    for (int c = col; c < col + length && c <= static_cast<int>(r.size()); ++c) {
      char32_t ch = r[static_cast<std::size_t>(c - 1)].ch;
      if (ch < 0x80) {
        out += static_cast<char>(ch);
      } else if (ch < 0x800) {
        out += static_cast<char>(0xc0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3f));
      } else {
        out += static_cast<char>(0xe0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (ch & 0x3f));
      }
    }
    return out;
  }
  Grid Cells() { return ParseCapture(Cmd("capture-pane -p -e -N")); }
  std::string Format(const std::string& format) {
    std::string out = Cmd("display-message -p " + Quote(format));
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
  }
  int PanePid() { return std::atoi(Format("#{pane_pid}").c_str()); }

 private:
  // Short: the socket path inside it must fit in a socket address.
  tw::test::TempDir scratch_{"tw-term", 90};
  fs::path dir_;
  fs::path socket_;
};

inline const ShownCell& At(const Grid& g, int row, int col) {
  static const ShownCell none{U'?', Look{-2, -2}, false};
  if (row < 1 || row > static_cast<int>(g.size())) return none;
  const auto& r = g[static_cast<std::size_t>(row - 1)];
  return col >= 1 && col <= static_cast<int>(r.size()) ? r[static_cast<std::size_t>(col - 1)] : none;
}

inline constexpr const char* kUtf8Env = "LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=tmux-256color";

// A home whose configuration was confirmed today, so the program goes
// straight to the main screen in texture "Y".
inline void ConfiguredHome(const fs::path& home) {
  fs::create_directories(home);
  std::ofstream(home / "CFIG.QDX", std::ios::binary) << "\"Y\",\"OHIO\",\"OH\",\"CC\",\"03-15-1990\",\"Y\",0\r\n";
}

// The program, then what the pane's terminal looks like after it.
inline std::string ProgramCommand(const Tmux& t, const std::string& env, const std::string& date,
                           const std::string& options = "") {
  fs::path home = t.Dir() / "home";
  return "env -u NO_COLOR " + env + " " + Quote(TRADEWISE_BINARY) + " --home " + Quote(home.string()) +
         " --data " + Quote(TRADEWISE_SOURCE_DATA) + " --date " + date + " " + options + "; echo $? > " +
         Quote((t.Dir() / "rc").string()) + "; stty -a > " + Quote((t.Dir() / "stty").string()) +
         "; exec sleep 600";
}

inline bool OnMainScreen(Tmux& t) { return t.TextAt(25, 3, 7) == "F1-HELP"; }

// Without tmux the runs are skipped on a developer's machine, but CI
// installs it (make deps), so there its absence is a failure.
#define REQUIRE_TMUX()                                                   \
  if (::tw::test::pane::TmuxMissing()) {                                 \
    if (std::getenv("CI") != nullptr) FAIL() << "tmux is not installed"; \
    GTEST_SKIP() << "tmux is not installed";                             \
  }

}  // namespace tw::test::pane
