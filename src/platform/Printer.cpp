#include "platform/Printer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>

namespace tw {

namespace {

class FilePort : public PrinterPort {
 public:
  explicit FilePort(std::filesystem::path path) : path_(std::move(path)) {}
  ~FilePort() override {
    if (file_) (void)std::fclose(file_);
  }
  bool Open(std::string& error) override {
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) error = path_.string() + ": " + std::strerror(errno);
    return file_ != nullptr;
  }
  bool Write(std::string_view bytes) override {
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  }
  bool Close(std::string& error) override {
    bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!ok) error = path_.string() + ": " + std::strerror(errno);
    return ok;
  }

 private:
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

// The command is the user's own printer command, given on the command line.
class PipePort : public PrinterPort {
 public:
  explicit PipePort(std::string command) : command_(std::move(command)) {}
  ~PipePort() override {
    if (pipe_) (void)pclose(pipe_);
  }
  bool Open(std::string& error) override {
    (void)std::fflush(nullptr);
    // NOLINTNEXTLINE(cert-env33-c): running the user's own print command is the job
    pipe_ = popen(command_.c_str(), "w");
    if (!pipe_) error = command_ + ": " + std::strerror(errno);
    return pipe_ != nullptr;
  }
  bool Write(std::string_view bytes) override {
    // A command that exits early must not kill the program with SIGPIPE.
    auto old = std::signal(SIGPIPE, SIG_IGN);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), pipe_) == bytes.size();
    (void)std::signal(SIGPIPE, old);
    return ok;
  }
  bool Close(std::string& error) override {
    auto old = std::signal(SIGPIPE, SIG_IGN);
    int status = pclose(pipe_);
    (void)std::signal(SIGPIPE, old);
    pipe_ = nullptr;
    bool ok = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok) error = command_ + ": printer command failed";
    return ok;
  }

 private:
  std::string command_;
  std::FILE* pipe_ = nullptr;
};

}  // namespace

std::unique_ptr<PrinterPort> MakePrinterPort(const std::string& destination) {
  if (!destination.empty() && destination[0] == '|')
    return std::make_unique<PipePort>(destination.substr(1));
  return std::make_unique<FilePort>(destination);
}

bool Printer::Begin() {
  error_.clear();
  failed_ = false;
  column_ = 1;
  open_ = port_ && port_->Open(error_);
  if (!port_) error_ = "no printer";
  return open_;
}

void Printer::Send(std::string_view bytes) {
  if (!open_ || failed_ || bytes.empty()) return;
  if (!port_->Write(bytes)) {
    failed_ = true;
    error_ = "printer write failed";
  }
}

void Printer::Line(std::string_view text) {
  Send(text);
  Send("\r\n");
  column_ = 1;
}

void Printer::Column(int column) {
  if (column > column_) Send(std::string(static_cast<std::size_t>(column - column_), ' '));
  if (column > column_) column_ = column;
}

void Printer::FormFeed() { Send("\f"); }

bool Printer::End() {
  if (!open_) return false;
  open_ = false;
  std::string closeError;
  bool closed = port_->Close(closeError);
  if (!closed && !failed_) error_ = closeError;
  return closed && !failed_;
}

}  // namespace tw
