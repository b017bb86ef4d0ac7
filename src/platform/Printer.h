#pragma once
// The printer: text lines ended by CR LF, a move to a column of the current
// line, and the form feed. A job goes to a file (appended) or, for a
// destination "|command", to that command's standard input.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual bool Open(std::string& error) = 0;
  virtual bool Write(std::string_view bytes) = 0;
  virtual bool Close(std::string& error) = 0;
};

std::unique_ptr<PrinterPort> MakePrinterPort(const std::string& destination);

class Printer {
 public:
  explicit Printer(std::unique_ptr<PrinterPort> port) : port_(std::move(port)) {}

  // Starts a job; false (with Error()) when the destination cannot be opened.
  bool Begin();
  void Line(std::string_view text = {});
  void Column(int column);
  void FormFeed();
  // Ends the job; false when anything failed on the way.
  bool End();
  const std::string& Error() const { return error_; }

 private:
  void Send(std::string_view bytes);

  std::unique_ptr<PrinterPort> port_;
  std::string error_;
  int column_ = 1;
  bool open_ = false;
  bool failed_ = false;
};

}  // namespace tw
