#include "platform/Printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Posix.h"
#include "platform/PrinterPorts.h"

namespace tw {

namespace {

// Printouts hold the firm's own figures: a printer file we create is the
// user's alone. The job is held in memory and written at each page end.
class FilePort : public PrinterPort {
 public:
  explicit FilePort(std::string path) : path_(std::move(path)) {}
  ~FilePort() override {
    if (fd_ >= 0) (void)::close(fd_);
  }
  FilePort(const FilePort&) = delete;
  FilePort& operator=(const FilePort&) = delete;

  bool Open(std::string& error) override {
    pending_.clear();
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd_ < 0) error = path_ + ": " + std::strerror(errno);
    return fd_ >= 0;
  }
  bool Write(std::string_view bytes) override {
    pending_.append(bytes);
    return true;
  }
  bool Flush() override {
    if (!pending_.empty()) {
      if (!WriteAll(fd_, pending_)) {
        writeError_ = errno;
        return false;
      }
      pending_.clear();
    }
    return true;
  }
  bool Close(std::string& error) override {
    bool ok = Flush();
    int code = ok ? 0 : writeError_;
    if (::close(fd_) != 0 && ok) {
      ok = false;
      code = errno;
    }
    fd_ = -1;
    if (!ok) error = path_ + ": " + std::strerror(code);
    return ok;
  }
  std::string Destination() const override { return path_; }

 private:
  std::string path_;
  std::string pending_;
  int fd_ = -1;
  int writeError_ = 0;
};

bool EndsWithPdf(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".pdf";
}

}  // namespace

std::unique_ptr<PrinterPort> MakeFilePort(const std::string& path) { return std::make_unique<FilePort>(path); }

// A file is named by its whole path, so the user can be told where a
// printout went whatever the directory the program was started in.
std::unique_ptr<PrinterPort> MakePrinterPort(const std::string& destination) {
  if (!destination.empty() && destination[0] == '|') return MakeCommandPort(destination.substr(1));
  std::error_code ec;
  std::filesystem::path whole = destination.empty() ? std::filesystem::path() : std::filesystem::absolute(destination, ec);
  std::string path = ec || whole.empty() ? destination : whole.string();
  if (EndsWithPdf(path)) return MakePdfPort(path);
  return MakeFilePort(path);
}

bool Printer::Begin() {
  error_.clear();
  failed_ = false;
  heldLineEnd_ = false;
  column_ = 1;
  open_ = port_ && port_->Open(error_);
  if (!port_) error_ = "no printer";
  return open_;
}

void Printer::Raw(std::string_view bytes) {
  if (!open_ || failed_ || bytes.empty()) return;
  if (!port_->Write(bytes)) {
    failed_ = true;
    error_ = "printer write failed";
  }
}

// A held line end goes out first: the next page has begun.
void Printer::Send(std::string_view bytes) {
  if (heldLineEnd_) {
    heldLineEnd_ = false;
    Raw("\r\n");
  }
  Raw(bytes);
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

void Printer::EndPage() {
  FormFeed();
  if (port_ && port_->HoldsLineEndAfterFormFeed()) {
    heldLineEnd_ = true;
    column_ = 1;
  } else {
    Line();
  }
  if (Ok() && !port_->Flush()) {
    failed_ = true;
    error_ = "printer write failed";
  }
}

// The port's own report of a failed close names the cause (a command's
// first line of error, a full disk), so it goes before a failed write's.
bool Printer::End() {
  if (!open_) return false;
  open_ = false;
  heldLineEnd_ = false;
  std::string closeError;
  bool closed = port_->Close(closeError);
  if (!closed) error_ = closeError.empty() ? "printer failed" : closeError;
  return closed && !failed_;
}

}  // namespace tw
