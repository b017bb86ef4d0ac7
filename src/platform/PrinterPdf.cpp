// A PDF document as the printer: the job's bytes are laid out as a line
// printer would put them on letter paper (66 lines of 12 points, 10
// characters an inch), in an embedded monospaced TrueType font reached
// through the UTF-8 encoder, so every code page 437 character the program
// prints (the shades, the accented letters) is drawn and extracts as
// written. The document is built in memory and written when the job ends,
// through a temporary file renamed over the last one.
#include <fcntl.h>
#include <hpdf.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Cp437.h"
#include "platform/Posix.h"
#include "platform/PrinterPorts.h"

#ifndef TRADEWISE_PDF_FONT
#define TRADEWISE_PDF_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
#endif

namespace tw {

namespace {

constexpr float kPageHeight = 792;
constexpr float kLineHeight = 12;   // six lines an inch
constexpr int kLinesPerPage = 66;   // eleven inches
constexpr float kFontSize = 12;
constexpr float kAdvance = 0.602F;  // of the font's em: 7.2 points, ten an inch
constexpr float kLeftEdge = 18;     // where a printer's first column falls

void RecordError(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
  auto* first = static_cast<std::string*>(data);
  if (first->empty()) {
    char text[64];
    (void)std::snprintf(text, sizeof text, "PDF library error %04X (%u)", static_cast<unsigned>(error),
                        static_cast<unsigned>(detail));
    *first = text;
  }
}

// A line of code page 437 bytes as UTF-8; control bytes print as blanks.
std::string Utf8(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    auto code = static_cast<unsigned char>(c);
    out += code < 32 || code == 127 ? std::string(" ") : Cp437ToUtf8(code);
  }
  return out;
}

bool WriteFile(int fd, const std::vector<HPDF_BYTE>& bytes) {
  std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return WriteAll(fd, view) && ::fsync(fd) == 0;
}

class PdfPort : public PrinterPort {
 public:
  explicit PdfPort(std::string path) : path_(std::move(path)) {}
  ~PdfPort() override { Discard(); }
  PdfPort(const PdfPort&) = delete;
  PdfPort& operator=(const PdfPort&) = delete;

  bool Open(std::string& error) override;
  bool Write(std::string_view bytes) override;
  bool Close(std::string& error) override;
  bool HoldsLineEndAfterFormFeed() const override { return true; }
  std::string Destination() const override { return path_; }

 private:
  void StartPage();
  void DrawText();
  bool Save(std::string& error);
  bool Replace(const std::vector<HPDF_BYTE>& bytes, std::string& error);
  void Discard();

  std::string path_;
  std::string fault_;  // the library's first error of this job
  HPDF_Doc doc_ = nullptr;
  HPDF_Font font_ = nullptr;
  HPDF_Page page_ = nullptr;
  int line_ = 1;
  std::string text_;  // the current line since its last carriage return
};

bool PdfPort::Open(std::string& error) {
  Discard();
  fault_.clear();
  if (::access(TRADEWISE_PDF_FONT, R_OK) != 0) {
    error = std::string(TRADEWISE_PDF_FONT) + ": " + std::strerror(errno);
    return false;
  }
  doc_ = HPDF_New(RecordError, &fault_);
  if (doc_) {
    (void)HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
    (void)HPDF_UseUTFEncodings(doc_);
    (void)HPDF_SetInfoAttr(doc_, HPDF_INFO_CREATOR, "tradewise");
    const char* name = HPDF_LoadTTFontFromFile(doc_, TRADEWISE_PDF_FONT, HPDF_TRUE);
    font_ = name ? HPDF_GetFont(doc_, name, "UTF-8") : nullptr;
  }
  if (!doc_ || !font_) {
    error = path_ + ": " + (fault_.empty() ? std::string("cannot start a PDF document") : fault_);
    Discard();
    return false;
  }
  page_ = nullptr;
  line_ = 1;
  text_.clear();
  return true;
}

void PdfPort::StartPage() {
  page_ = HPDF_AddPage(doc_);
  (void)HPDF_Page_SetSize(page_, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_PORTRAIT);
  line_ = 1;
}

// Draws what the current line holds since its carriage return (over what
// is there already, as a printer would), from its first mark on.
void PdfPort::DrawText() {
  std::size_t first = text_.find_first_not_of(' ');
  if (page_ && first != std::string::npos) {
    std::size_t last = text_.find_last_not_of(' ');
    float x = kLeftEdge + static_cast<float>(first) * kFontSize * kAdvance;
    float y = kPageHeight - kLineHeight * static_cast<float>(line_);
    (void)HPDF_Page_BeginText(page_);
    (void)HPDF_Page_SetFontAndSize(page_, font_, kFontSize);
    (void)HPDF_Page_TextOut(page_, x, y, Utf8(std::string_view(text_).substr(first, last - first + 1)).c_str());
    (void)HPDF_Page_EndText(page_);
  }
  text_.clear();
}

bool PdfPort::Write(std::string_view bytes) {
  for (char c : bytes) {
    if (!page_) StartPage();
    if (c == '\r') {
      DrawText();
    } else if (c == '\n') {
      DrawText();
      if (++line_ > kLinesPerPage) page_ = nullptr;
    } else if (c == '\f') {
      DrawText();
      page_ = nullptr;
    } else {
      text_ += c;
    }
  }
  return fault_.empty();
}

bool PdfPort::Close(std::string& error) {
  DrawText();
  bool ok = fault_.empty() ? Save(error) : false;
  if (!ok && error.empty()) error = path_ + ": " + (fault_.empty() ? "cannot write the document" : fault_);
  Discard();
  return ok;
}

bool PdfPort::Save(std::string& error) {
  if (HPDF_SaveToStream(doc_) != HPDF_OK) return false;
  std::vector<HPDF_BYTE> bytes(HPDF_GetStreamSize(doc_));
  auto size = static_cast<HPDF_UINT32>(bytes.size());
  HPDF_STATUS read = HPDF_ReadFromStream(doc_, bytes.data(), &size);
  if (read != HPDF_OK && read != HPDF_STREAM_EOF) return false;
  bytes.resize(size);
  return Replace(bytes, error);
}

// The new document takes the old one's name only once it is whole.
bool PdfPort::Replace(const std::vector<HPDF_BYTE>& bytes, std::string& error) {
  std::string temp = path_ + ".XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = path_ + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteFile(fd, bytes);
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

void PdfPort::Discard() {
  if (doc_) HPDF_Free(doc_);
  doc_ = nullptr;
  font_ = nullptr;
  page_ = nullptr;
}

}  // namespace

std::unique_ptr<PrinterPort> MakePdfPort(const std::string& path) { return std::make_unique<PdfPort>(path); }

}  // namespace tw
