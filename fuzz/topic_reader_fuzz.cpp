// libFuzzer target: any bytes through the field reader and the topic
// reader must give a defined result, never a crash or a read past the
// text array. Build with -DTRADEWISE_FUZZ=ON and clang.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FieldReader.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/headless/Headless.h"
#include "shell/Shell.h"
#include "topics/Topics.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  (void)tw::ReadAllFields("FUZZ.QDX", bytes);

  static const fs::path home = [] {
    char pattern[] = "/tmp/tradewise-fuzz-XXXXXX";
    return fs::path(::mkdtemp(pattern));
  }();
  std::ofstream(home / "F200.QDX", std::ios::binary) << bytes;
  tw::Screen screen;
  tw::HeadlessKeyboard keyboard;
  tw::HeadlessClock clock("07-01-1991");
  tw::HeadlessSpeaker speaker;
  tw::HeadlessDisplay display;
  tw::Files files(home, {});
  tw::Printer printer(tw::MakePrinterPort("/dev/null"));
  tw::Program p({screen, keyboard, clock, speaker, display, files, printer, {}});
  p.StateCode = "CA";
  p.StateName = "CALIFORNIA";
  p.BookTitle = "QUILLSTART IN CALIFORNIA";
  p.EditionOld = -1;
  p.Firm.FirmName = "ACME TOOLS";
  p.TextLines[1] = "\\200\\200\\200";
  p.WindowBottom = 1;
  if (tw::OpenTopic(p, tw::TopicEntry::FromViewer) == tw::Next::StartViewer) tw::PaintWindow(p);
  return 0;
}
