// A print command: the user's own (|lp, |lpr -P desk), run by /bin/sh with
// the job on its standard input. Whatever it says must stay off our screen:
// its standard output goes to /dev/null and its standard error to an
// unlinked temporary file, whose first line explains a failure. It runs in
// a session of its own, without our terminal, our signal mask or our open
// descriptors.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/Posix.h"
#include "platform/PrinterPorts.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX leaves it undeclared

namespace tw {

namespace {

// A scratch file that no name points at: gone when the last descriptor is.
int UnlinkedTempFile() {
  const char* dir = std::getenv("TMPDIR");
  std::string base = dir && *dir ? dir : "/tmp";
  int fd = ::open(base.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string name = base + "/tradewise-print-XXXXXX";
  fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) (void)::unlink(name.c_str());
  return fd;
}

// The first line of what the command wrote there that holds anything but
// blanks, with control bytes shown as '?'.
std::string FirstLine(int fd) {
  char buffer[4096];
  ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
  std::string line;
  for (ssize_t i = 0; i < n; ++i) {
    char c = buffer[i];
    if (c == '\n' && line.find_first_not_of(' ') != std::string::npos) break;
    if (c == '\n') line.clear();
    else if (c != '\r') line += static_cast<unsigned char>(c) < 32 || c == 127 ? (c == '\t' ? ' ' : '?') : c;
  }
  std::size_t first = line.find_first_not_of(' ');
  std::size_t last = line.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

std::string Outcome(int status) {
  if (WIFEXITED(status)) return "the printer command ended with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "the printer command was ended by signal " + std::to_string(WTERMSIG(status));
  return "the printer command failed";
}

// Spawning: the attributes and the descriptor plan of the child.
class SpawnPlan {
 public:
  SpawnPlan(int input, int errors) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
    (void)posix_spawn_file_actions_adddup2(&actions_, input, STDIN_FILENO);
    (void)posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    (void)posix_spawn_file_actions_adddup2(&actions_, errors, STDERR_FILENO);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Descriptors others opened without close-on-exec do not pass either.
    (void)posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
#endif
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    (void)posix_spawnattr_setsigmask(&attributes_, &none);
    (void)posix_spawnattr_setsigdefault(&attributes_, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    flags = static_cast<short>(flags | POSIX_SPAWN_SETSID);
#endif
    (void)posix_spawnattr_setflags(&attributes_, flags);
  }
  ~SpawnPlan() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnPlan(const SpawnPlan&) = delete;
  SpawnPlan& operator=(const SpawnPlan&) = delete;

  // The command's process id, or an errno value as a negative number.
  pid_t Run(const std::string& command) {
    std::string sh = "sh";
    std::string dashC = "-c";
    std::string text = command;
    char* argv[] = {sh.data(), dashC.data(), text.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawn(&pid, "/bin/sh", &actions_, &attributes_, argv, environ);
    return error == 0 ? pid : -error;
  }

 private:
  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
};

// Writes with SIGPIPE held back, so a command that has stopped reading
// makes a failed write (EPIPE), not the end of the program.
bool WriteHoldingPipe(int fd, std::string_view bytes) {
  sigset_t pipe;
  sigset_t old;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  (void)pthread_sigmask(SIG_BLOCK, &pipe, &old);
  bool ok = WriteAll(fd, bytes);
  if (!ok && errno == EPIPE) {
    const timespec now{};
    siginfo_t info;
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) == 1 && sigismember(&old, SIGPIPE) == 0)
      (void)sigtimedwait(&pipe, &info, &now);
  }
  (void)pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return ok;
}

class CommandPort : public PrinterPort {
 public:
  explicit CommandPort(std::string command) : command_(std::move(command)) {}
  ~CommandPort() override {
    std::string ignored;
    if (pid_ > 0) (void)Close(ignored);
  }
  CommandPort(const CommandPort&) = delete;
  CommandPort& operator=(const CommandPort&) = delete;

  bool Open(std::string& error) override;
  bool Write(std::string_view bytes) override { return WriteHoldingPipe(input_, bytes); }
  bool Close(std::string& error) override;
  bool HoldsLineEndAfterFormFeed() const override { return true; }
  bool RanACommand() const override { return true; }
  std::string Destination() const override { return "|" + command_; }

 private:
  std::string command_;
  pid_t pid_ = -1;
  int input_ = -1;
  int errors_ = -1;
};

bool CommandPort::Open(std::string& error) {
  int ends[2];
  errors_ = UnlinkedTempFile();
  if (errors_ < 0 || ::pipe2(ends, O_CLOEXEC) != 0) {
    error = std::string("cannot start the printer command: ") + std::strerror(errno);
    if (errors_ >= 0) (void)::close(errors_);
    errors_ = -1;
    return false;
  }
  pid_t pid = SpawnPlan(ends[0], errors_).Run(command_);
  (void)::close(ends[0]);
  if (pid < 0) {
    error = command_ + ": " + std::strerror(static_cast<int>(-pid));
    (void)::close(ends[1]);
    (void)::close(errors_);
    errors_ = -1;
    return false;
  }
  pid_ = pid;
  input_ = ends[1];
  return true;
}

bool CommandPort::Close(std::string& error) {
  (void)::close(input_);
  input_ = -1;
  int status = 0;
  pid_t waited = 0;
  while ((waited = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  bool ok = waited > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!ok) {
    std::string said = FirstLine(errors_);
    error = !said.empty() ? said : waited > 0 ? Outcome(status) : "the printer command was lost";
  }
  (void)::close(errors_);
  errors_ = -1;
  return ok;
}

}  // namespace

std::unique_ptr<PrinterPort> MakeCommandPort(const std::string& command) {
  return std::make_unique<CommandPort>(command);
}

}  // namespace tw
