#include "export/NoTerminal.h"

#include <stdexcept>

namespace tw::exporting {

namespace {

[[noreturn]] void NoKeys() { throw std::logic_error("the export waited for a key"); }

class RefusingPort : public PrinterPort {
 public:
  bool Open(std::string& error) override {
    error = "the export prints nothing";
    return false;
  }
  bool Write(std::string_view /*bytes*/) override { return false; }
  bool Close(std::string& /*error*/) override { return true; }
};

}  // namespace

std::string NoKeyboard::Poll() { NoKeys(); }
std::string NoKeyboard::Wait() { NoKeys(); }
Input NoKeyboard::WaitInput() { NoKeys(); }

std::unique_ptr<PrinterPort> NoPrinterPort() { return std::make_unique<RefusingPort>(); }

}  // namespace tw::exporting
