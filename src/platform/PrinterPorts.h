#pragma once
// The printer's destinations, each behind PrinterPort (Printer.h).
#include <memory>
#include <string>

#include "platform/Printer.h"

namespace tw {

// A file or device; each job is appended.
std::unique_ptr<PrinterPort> MakeFilePort(const std::string& path);
// A command run by /bin/sh that reads the job on its standard input.
std::unique_ptr<PrinterPort> MakeCommandPort(const std::string& command);
// A PDF document, written whole when the job ends, in place of the last.
std::unique_ptr<PrinterPort> MakePdfPort(const std::string& path);

}  // namespace tw
