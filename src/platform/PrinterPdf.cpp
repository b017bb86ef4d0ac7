// A PDF document as the printer: the job's bytes are laid out as a line
// printer would put them on a page (PdfDocument.h), each form feed starting
// the next page, and every code page 437 character the program prints (the
// shades, the accented letters) drawn and extracted as written. The pages
// are held in memory and the document written when the job ends, through
// a private temporary file renamed over the last one.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Cp437.h"
#include "platform/PdfDocument.h"
#include "platform/Posix.h"
#include "platform/PrinterPorts.h"

#ifndef TRADEWISE_PDF_FONT
#define TRADEWISE_PDF_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
#endif

namespace tw {

namespace {

// A line of code page 437 bytes as UTF-8; control bytes print as blanks.
std::string Utf8(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    auto code = static_cast<unsigned char>(c);
    out += code < 32 || code == 127 ? std::string(" ") : Cp437ToUtf8(code);
  }
  return out;
}

class PdfPort : public PrinterPort {
 public:
  explicit PdfPort(std::string path) : path_(std::move(path)) {}

  bool Open(std::string& error) override;
  bool Write(std::string_view bytes) override;
  bool Close(std::string& error) override;
  bool HoldsLineEndAfterFormFeed() const override { return true; }
  std::string Destination() const override { return path_; }

 private:
  void EndText();
  bool Replace(std::string_view bytes, std::string& error);

  std::string path_;
  std::vector<PdfPage> pages_;
  bool onPage_ = false;  // false until a byte after a form feed begins a page
  int line_ = 1;
  std::string text_;  // the current line since its last carriage return
};

// The font is checked first, so a job that cannot end in a document fails
// before its first page.
bool PdfPort::Open(std::string& error) {
  if (::access(TRADEWISE_PDF_FONT, R_OK) != 0) {
    error = std::string(TRADEWISE_PDF_FONT) + ": " + std::strerror(errno);
    return false;
  }
  pages_.clear();
  onPage_ = false;
  line_ = 1;
  text_.clear();
  return true;
}

// What the current line holds since its carriage return goes on the page
// (over what is there already, as a printer would), from its first mark on.
void PdfPort::EndText() {
  std::size_t first = text_.find_first_not_of(' ');
  if (onPage_ && first != std::string::npos) {
    std::size_t last = text_.find_last_not_of(' ');
    pages_.back().runs.push_back(
        {line_, static_cast<int>(first), Utf8(std::string_view(text_).substr(first, last - first + 1))});
  }
  text_.clear();
}

bool PdfPort::Write(std::string_view bytes) {
  for (char c : bytes) {
    if (!onPage_) {
      pages_.emplace_back();
      onPage_ = true;
      line_ = 1;
    }
    if (c == '\r') {
      EndText();
    } else if (c == '\n') {
      EndText();
      if (++line_ > kPdfLinesPerPage) onPage_ = false;
    } else if (c == '\f') {
      EndText();
      onPage_ = false;
    } else {
      text_ += c;
    }
  }
  return true;
}

bool PdfPort::Close(std::string& error) {
  EndText();
  std::string document;
  std::string fault;
  bool ok = MakePdfDocument(pages_, TRADEWISE_PDF_FONT, document, fault) && Replace(document, error);
  if (!fault.empty()) error = fault;
  pages_.clear();
  return ok;
}

// The new document takes the old one's name only once it is whole on disk.
bool PdfPort::Replace(std::string_view bytes, std::string& error) {
  std::string temp = path_ + ".XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = path_ + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int code = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (ok && ::rename(temp.c_str(), path_.c_str()) != 0) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    (void)::unlink(temp.c_str());
    error = path_ + ": " + std::strerror(code);
  }
  return ok;
}

}  // namespace

std::unique_ptr<PrinterPort> MakePdfPort(const std::string& path) { return std::make_unique<PdfPort>(path); }

}  // namespace tw
