// The terminal benchmark: runs the real program in a pseudo-terminal of
// 80 x 25 (TERM=xterm-256color, UTF-8), presses keys as a terminal sends
// them, and prints per action the bytes the program wrote, the floor for
// that change of screen, their ratio, the latency from key to last byte,
// the CPU per key, and the wake-ups while idle at the menu. It measures; it
// checks nothing.
//
//   termbench [--program PATH] [--data DIR] [--reps N] [--quiet MS]
//             [--idle SECONDS] [--bytes] [--log FILE] [--compare PATH]
//             [--option OPTION]...
//
// --option passes OPTION to the program (--screen-reader, say).
// --compare runs PATH (bench/plainmenu, a plain ncurses menu) the same way
// with the same bar-move and menu-switch keys, and prints a second table
// and its idle wake-ups, to set the program's figures beside.
// --log keeps everything the program wrote in its second run (the one from
// the menu on) in FILE, as it arrived.
// --bytes adds, for the first time each action ran, what the program wrote
// (escapes shown as \e) and the screen after it.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Emulator.h"
#include "Floor.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using bench::Emulator;
using bench::Screen;

constexpr int kRows = 25, kCols = 80;

struct Options {
  fs::path program = "build/tradewise";
  fs::path data = "data";
  int reps = 40;
  int quietMs = 150;
  int idleSeconds = 10;
  bool showBytes = false;
  fs::path log;      // where to keep all the program wrote, if anywhere
  fs::path compare;  // a plain menu to measure the same way, if any
  std::vector<std::string> programOptions;  // given to the program after its own (--screen-reader)
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Tasks(pid_t pid) {
  std::vector<std::string> out;
  std::string dir = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') out.push_back(dir + "/" + e->d_name);
    closedir(d);
  }
  return out;
}

// CPU the process has used, in nanoseconds: the scheduler's count where the
// kernel keeps one, else user + system time in clock ticks.
long long CpuNs(pid_t pid) {
  long long total = 0;
  bool fine = true;
  for (const std::string& task : Tasks(pid)) {
    std::string s = ReadFile(task + "/schedstat");
    if (s.empty()) fine = false;
    else total += std::atoll(s.c_str());
  }
  if (fine && total > 0) return total;
  std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long long ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i)
    if (i >= 14) ticks += std::atoll(field.c_str());
  return ticks * 1'000'000'000LL / sysconf(_SC_CLK_TCK);
}

// Voluntary and involuntary context switches of all threads: each time the
// process stopped running, so each wake-up that followed.
long long ContextSwitches(pid_t pid) {
  long long total = 0;
  for (const std::string& task : Tasks(pid)) {
    std::istringstream status(ReadFile(task + "/status"));
    for (std::string line; std::getline(status, line);)
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        total += std::atoll(line.substr(line.find(':') + 1).c_str());
  }
  return total;
}

std::string Printable(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c == 0x1b) out += "\\e";
    else if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c < 0x20 || c == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else out += static_cast<char>(c);
  }
  return out;
}

// The program's command line: its files, the date, then the options asked for.
std::vector<std::string> Arguments(const Options& o, const fs::path& home) {
  std::vector<std::string> args = {o.program.string(), "--home", home.string(), "--data", o.data.string(),
                                   "--date", "03-15-1990"};
  args.insert(args.end(), o.programOptions.begin(), o.programOptions.end());
  return args;
}

// The program on a pseudo-terminal, and the emulator that reads its output.
class Session {
 public:
  Session(const Options& o, const fs::path& home) : Session(Arguments(o, home)) {}
  explicit Session(const std::vector<std::string>& args) : term_(kRows, kCols) {
    winsize size{};
    size.ws_row = kRows;
    size.ws_col = kCols;
    std::vector<std::string> env = Environment();
    started_ = Clock::now();
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
    if (pid_ == 0) Exec(args, env);
  }
  ~Session() {
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) Pump(20);
    if (waitpid(pid_, nullptr, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  pid_t Pid() const { return pid_; }
  Clock::time_point Started() const { return started_; }
  const Screen& Shown() const { return term_.Shown(); }
  std::size_t Written() const { return output_.size(); }
  const std::string& Output() const { return output_; }

  // A key as an xterm sends it, in the cursor-key mode the program chose.
  std::string Key(const std::string& name) const {
    static const std::map<std::string, std::string> kFixed = {
        {"Enter", "\r"}, {"Esc", "\x1b"}, {"PgDn", "\x1b[6~"}, {"PgUp", "\x1b[5~"}};
    static const std::map<std::string, char> kArrows = {{"Up", 'A'}, {"Down", 'B'}, {"Right", 'C'}, {"Left", 'D'}};
    if (auto f = kFixed.find(name); f != kFixed.end()) return f->second;
    if (auto a = kArrows.find(name); a != kArrows.end())
      return std::string(term_.CursorKeysApplication() ? "\x1bO" : "\x1b[") + a->second;
    return name;
  }

  void Send(const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
      ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) throw std::runtime_error("the program's terminal closed");
      done += static_cast<std::size_t>(n);
    }
  }

  // Reads what arrives within `ms`; false when the program has gone.
  bool Pump(int ms) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, std::max(ms, 0)) <= 0) return true;
    char buffer[65536];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    lastByte_ = Clock::now();
    output_.append(buffer, static_cast<std::size_t>(n));
    term_.Feed(buffer, static_cast<std::size_t>(n));
    if (std::string reply = term_.TakeReplies(); !reply.empty()) Send(reply);
    return true;
  }

  struct Burst {
    std::string bytes;
    double latencyMs = NAN;
  };
  // Everything written after `from` until the output has been quiet for
  // `quietMs`; waits up to `firstMs` for the first byte.
  Burst Settle(Clock::time_point from, int quietMs, int firstMs = 3000) {
    std::size_t mark = output_.size();
    Clock::time_point seen = lastByte_;
    for (;;) {
      bool any = output_.size() > mark;
      Clock::time_point until = any ? lastByte_ + std::chrono::milliseconds(quietMs)
                                    : from + std::chrono::milliseconds(firstMs);
      int left = static_cast<int>(std::ceil(Ms(until - Clock::now())));
      if (left <= 0 || !Pump(left)) break;
    }
    Burst b;
    b.bytes = output_.substr(mark);
    if (lastByte_ != seen) b.latencyMs = Ms(lastByte_ - from);
    return b;
  }

  bool WaitFor(const std::string& text, int limitMs = 15000) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMs);
    while (!term_.Shown().Contains(text))
      if (Clock::now() >= end || !Pump(20)) return term_.Shown().Contains(text);
    return true;
  }

  std::string Picture() const {
    std::string out;
    for (int r = 0; r < kRows; ++r) out += Shown().RowText(r) + "\n";
    return out;
  }

 private:
  static std::vector<std::string> Environment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string v = *e;
      std::string name = v.substr(0, v.find('='));
      if (name == "TERM" || name == "LANG" || name.rfind("LC_", 0) == 0 || name == "NO_COLOR" || name == "COLUMNS" ||
          name == "LINES" || name == "TMUX" || name == "ESCDELAY")
        continue;
      env.push_back(v);
    }
    for (const char* v : {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"}) env.emplace_back(v);
    return env;
  }

  [[noreturn]] static void Exec(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    execve(argv[0], argv.data(), envp.data());
    std::fprintf(stderr, "termbench: cannot run %s: %s\n", argv[0], std::strerror(errno));
    _exit(127);
  }

  Emulator term_;
  pid_t pid_ = -1;
  int master_ = -1;
  Clock::time_point started_, lastByte_;
  std::string output_;
};

struct Sample {
  long bytes = 0, floor = 0;
  double latencyMs = NAN;
  long long cpuNs = 0;
  std::string raw;      // what the program wrote
  std::string picture;  // the screen after it
};

struct Row {
  std::string action;
  std::vector<Sample> samples;
};

class Bench {
 public:
  explicit Bench(const Options& o) : o_(o) {}

  Sample Press(Session& s, const std::string& key) {
    Screen before = s.Shown();
    long long cpu = CpuNs(s.Pid());
    Clock::time_point t0 = Clock::now();
    s.Send(s.Key(key));
    Session::Burst b = s.Settle(t0, o_.quietMs);
    return Finish(s, before, b, cpu);
  }

  Sample FirstFrame(Session& s) {
    Session::Burst b = s.Settle(s.Started(), std::max(o_.quietMs, 300), 10000);
    return Finish(s, Screen(kRows, kCols), b, 0);
  }

  void Add(const std::string& action, const Sample& sample) {
    auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.action == action; });
    if (row == rows_.end()) row = rows_.insert(rows_.end(), Row{action, {}});
    row->samples.push_back(sample);
  }

  void Repeat(Session& s, const std::string& action, const std::vector<std::string>& keys) {
    for (int i = 0; i < o_.reps; ++i) Add(action, Press(s, keys[static_cast<std::size_t>(i) % keys.size()]));
  }

  void Print(const char* heading) const;

 private:
  Sample Finish(Session& s, const Screen& before, const Session::Burst& b, long long cpu) {
    Sample out;
    out.bytes = static_cast<long>(b.bytes.size());
    out.floor = bench::Floor(before, s.Shown());
    out.latencyMs = b.latencyMs;
    out.cpuNs = CpuNs(s.Pid()) - cpu;
    out.raw = b.bytes;
    out.picture = s.Picture();
    return out;
  }

  const Options& o_;
  std::vector<Row> rows_;
};

double Percentile(std::vector<double> v, double p) {
  v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return std::isnan(x); }), v.end());
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  std::size_t rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size())));
  return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

void Bench::Print(const char* heading) const {
  std::printf("%s\n", heading);
  std::printf("%-28s %4s %9s %9s %6s %8s %8s %9s\n", "action", "n", "bytes", "floor", "ratio", "p50 ms", "p99 ms",
              "CPU us");
  for (const Row& r : rows_) {
    double bytes = 0, floor = 0, cpu = 0;
    std::vector<double> latency;
    for (const Sample& s : r.samples) {
      bytes += static_cast<double>(s.bytes);
      floor += static_cast<double>(s.floor);
      cpu += static_cast<double>(s.cpuNs) / 1000.0;
      latency.push_back(s.latencyMs);
    }
    double n = static_cast<double>(r.samples.size());
    std::printf("%-28s %4zu %9.1f %9.1f %6.2f %8.2f %8.2f %9.0f\n", r.action.c_str(), r.samples.size(), bytes / n,
                floor / n, floor > 0 ? bytes / floor : NAN, Percentile(latency, 50), Percentile(latency, 99), cpu / n);
  }
  if (!o_.showBytes) return;
  for (const Row& r : rows_)
    std::printf("\n%s: %ld bytes, floor %ld\n%s\nthe screen after it:\n%s", r.action.c_str(), r.samples[0].bytes,
                r.samples[0].floor, Printable(r.samples[0].raw).c_str(), r.samples[0].picture.c_str());
}

void Expect(Session& s, const std::string& text) {
  if (!s.WaitFor(text)) throw std::runtime_error("\"" + text + "\" did not appear; the screen shows:\n" + s.Picture());
}

// A new home: the configuration question, the state, the title, the menu.
void Install(Bench& b, Session& s, int quietMs) {
  b.Add("start: first frame (setup)", b.FirstFrame(s));
  Expect(s, "Is the current configuration");
  const std::pair<const char*, const char*> steps[] = {
      {"y", "NORTH DAKOTA"}, {"36", nullptr}, {"Enter", "IS THIS CORRECT?"}, {"y", "Press any key"}, {"x", "Enter data about company"}};
  for (const auto& [key, shows] : steps) {
    s.Send(s.Key(key));
    if (shows) Expect(s, shows);
    s.Settle(Clock::now(), quietMs);
  }
}

// Idle at the menu: wake-ups, CPU and bytes written over `seconds`.
void Idle(Session& s, int seconds, const char* where) {
  long long switches = ContextSwitches(s.Pid()), cpu = CpuNs(s.Pid());
  std::size_t written = s.Written();
  Clock::time_point start = Clock::now(), end = start + std::chrono::seconds(seconds);
  bool running = true;
  while (running && Clock::now() < end) running = s.Pump(static_cast<int>(std::ceil(Ms(end - Clock::now()))));
  double wall = Ms(Clock::now() - start) / 1000.0;
  long long woke = ContextSwitches(s.Pid()) - switches;
  std::printf("\nidle %s for %.1f s: %lld wake-ups (%.1f per second), %.0f us of CPU, "
              "%zu bytes written\n",
              where, wall, woke, static_cast<double>(woke) / wall, static_cast<double>(CpuNs(s.Pid()) - cpu) / 1000.0,
              s.Written() - written);
}

void Run(const Options& o, const fs::path& home) {
  Bench b(o);
  {
    Session setup(o, home);
    Install(b, setup, o.quietMs);
  }
  Session s(o, home);
  b.Add("start: first frame (menu)", b.FirstFrame(s));
  Expect(s, "Enter data about company");  // the MAIN menu, in either mode
  b.Repeat(s, "menu bar move (Down/Up)", {"Down", "Up"});
  b.Repeat(s, "menu switch (Right)", {"Right"});
  for (int i = 0; i < 5 && !s.Shown().Contains("MAIN MENU"); ++i) b.Press(s, "Right");
  b.Press(s, "Right");
  Expect(s, "Business Start Up MENU");
  for (int i = 0; i < std::max(1, o.reps / 4); ++i) {
    b.Add("open a topic (Enter)", b.Press(s, "Enter"));
    Expect(s, "TEXT VIEWING WINDOW");
    if (i == 0) {
      b.Repeat(s, "viewer line (Down/Up)", {"Down", "Up"});
      b.Repeat(s, "viewer page (PgDn/PgUp)", {"PgDn", "PgUp"});
    }
    b.Add("viewer Esc: choice box", b.Press(s, "Esc"));
    Expect(s, "PLEASE SELECT ONE");
    b.Add("leave the viewer (Esc)", b.Press(s, "Esc"));
    Expect(s, "Business Start Up MENU");
  }
  b.Press(s, "Left");
  Expect(s, "MAIN MENU");
  b.Print("the program");
  Idle(s, o.idleSeconds, "at the main menu");
  if (!o.log.empty()) std::ofstream(o.log, std::ios::binary) << s.Output();
}

// The plain menu, with the same keys for the actions it has.
void Compare(const Options& o) {
  Bench b(o);
  Session s({o.compare.string()});
  b.Add("start: first frame", b.FirstFrame(s));
  Expect(s, "Back up the books");
  b.Repeat(s, "menu bar move (Down/Up)", {"Down", "Up"});
  b.Repeat(s, "menu switch (Right)", {"Right"});
  std::printf("\n");
  b.Print("plain ncurses menu");
  Idle(s, o.idleSeconds, "in the plain menu");
  s.Send("q");
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
      return argv[++i];
    };
    if (a == "--program") o.program = value();
    else if (a == "--data") o.data = value();
    else if (a == "--reps") o.reps = std::max(2, std::stoi(value()));
    else if (a == "--quiet") o.quietMs = std::max(10, std::stoi(value()));
    else if (a == "--idle") o.idleSeconds = std::max(1, std::stoi(value()));
    else if (a == "--bytes") o.showBytes = true;
    else if (a == "--log") o.log = value();
    else if (a == "--compare") o.compare = fs::absolute(value());
    else if (a == "--option") o.programOptions.push_back(value());
    else throw std::runtime_error("unknown option " + a);
  }
  o.program = fs::absolute(o.program);
  o.data = fs::absolute(o.data);
  if (access(o.program.c_str(), X_OK) != 0) throw std::runtime_error("no program at " + o.program.string());
  if (!fs::is_directory(o.data)) throw std::runtime_error("no data at " + o.data.string());
  if (!o.compare.empty() && access(o.compare.c_str(), X_OK) != 0)
    throw std::runtime_error("no plain menu at " + o.compare.string());
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options o = Parse(argc, argv);
    std::string pattern = (fs::temp_directory_path() / "termbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
    fs::path scratch = pattern;
    fs::create_directories(scratch / "home");
    struct Remove {
      fs::path path;
      ~Remove() { std::error_code ec; fs::remove_all(path, ec); }
    } remove{scratch};
    std::printf("termbench: %s, %d x %d, TERM=xterm-256color, LANG=C.UTF-8, %d repetitions, quiet after %d ms\n\n",
                o.program.c_str(), kCols, kRows, o.reps, o.quietMs);
    Run(o, scratch / "home");
    if (!o.compare.empty()) Compare(o);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "termbench: %s\n", e.what());
    return 2;
  }
  return 0;
}
