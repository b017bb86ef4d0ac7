#pragma once
// The printer: text lines ended by CR LF, a move to a column of the current
// line, and the form feed. A job goes to a file (appended), to a PDF
// document (a name ending in ".pdf", replaced by each job) or, for a
// destination "|command", to that command's standard input.
#include <memory>
#include <string>
#include <string_view>

namespace tw {

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual bool Open(std::string& error) = 0;
  virtual bool Write(std::string_view bytes) = 0;
  // Hands what is held so far on to the destination (at each page end).
  virtual bool Flush() { return true; }
  virtual bool Close(std::string& error) = 0;

  // A command or a document has no use for the line end that follows the
  // last form feed: it would only start an empty page. Such a port gets
  // that line end only when the next page begins.
  virtual bool HoldsLineEndAfterFormFeed() const { return false; }
  // A job that ran a program beside ours may have disturbed the terminal.
  virtual bool RanACommand() const { return false; }
  // Where a job goes, as the user named it: a path or a command.
  virtual std::string Destination() const { return {}; }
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
  // A form feed and its line end, then everything sent so far goes on to
  // the destination: the page is out before the program asks for the next.
  void EndPage();
  // False once anything on the way has failed; the job is not worth going on.
  bool Ok() const { return open_ && !failed_; }
  // Ends the job; false when anything failed on the way.
  bool End();
  const std::string& Error() const { return error_; }

  std::string Destination() const { return port_ ? port_->Destination() : std::string(); }
  bool RanACommand() const { return port_ && port_->RanACommand(); }

 private:
  void Send(std::string_view bytes);
  void Raw(std::string_view bytes);

  std::unique_ptr<PrinterPort> port_;
  std::string error_;
  int column_ = 1;
  bool open_ = false;
  bool failed_ = false;
  bool heldLineEnd_ = false;
};

}  // namespace tw
